# Shared by the checks and the test command: configure a build tree of its own under
# build/, build it and run its tests on the offscreen platform.
#   build_and_test NAME [cmake options...]
#   run_unit_tests DIR     the tests of a built tree, each within PROJECT_TEST_TIMEOUT seconds
build_and_test() {
  local dir=$PROJECT_BUILD/$1
  shift
  cmake -S "$PROJECT_ROOT" -B "$dir" -G Ninja -DWARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "$dir" --parallel
  run_unit_tests "$dir"
}

run_unit_tests() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure --parallel "$(nproc)" \
    --timeout "${PROJECT_TEST_TIMEOUT:-300}"
}
