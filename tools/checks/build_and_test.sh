# Shared by the checks: configure a build tree of its own under build/, build it and run
# its tests on the offscreen platform.
#   build_and_test NAME [cmake options...]
build_and_test() {
  local dir=$PROJECT_BUILD/$1
  shift
  cmake -S "$PROJECT_ROOT" -B "$dir" -G Ninja -DWARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "$dir" --parallel
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
}
