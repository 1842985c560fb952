#!/usr/bin/env bash
# The build with clang: the questionnaire and the intelligence test's platform layer with
# their tests (the intelligence test's program needs GCC's execution character set).
set -euo pipefail
. "$(dirname "$0")/build_and_test.sh"
build_and_test clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14
