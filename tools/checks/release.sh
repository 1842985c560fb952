#!/usr/bin/env bash
# A Release build, as a distribution builds it (-O3), with its tests.
set -euo pipefail
. "$(dirname "$0")/build_and_test.sh"
build_and_test release -DCMAKE_BUILD_TYPE=Release
