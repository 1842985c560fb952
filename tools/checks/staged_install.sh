# Shared by the checks of the installed programs: a build tree whose install prefix is a
# staging folder, and a fresh install into it.
#   stage_install    sets $stage to the staging folder, filled afresh
stage_install() {
  local dir=$PROJECT_BUILD/install
  stage=$dir/stage
  cmake -S "$PROJECT_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON \
    -DCMAKE_INSTALL_PREFIX="$stage" >/dev/null
  cmake --build "$dir" --parallel --target kviron vantrel >/dev/null
  rm -rf "$stage"
  cmake --install "$dir" >/dev/null
}
