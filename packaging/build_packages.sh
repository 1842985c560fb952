#!/usr/bin/env bash
# Builds the Debian packages kviron and vantrel into build/package/packages, as a
# distribution builds them: Debian's hardening flags, position-independent executables,
# installed under /usr. Prints the path of each package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${PROJECT_BUILD:-$root/build}/package
cd "$root"

# Every hardening feature that dpkg-buildflags knows, -z now included. CMake does not
# read CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go in with the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$dir" --parallel --target kviron vantrel >/dev/null
rm -rf "$dir/packages"
if ! output=$(cd "$dir" && cpack -G DEB 2>&1); then
  echo "$output" >&2
  exit 1
fi
ls "$dir"/packages/*.deb
