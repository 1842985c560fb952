#!/usr/bin/env bash
# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (GCC, so
# that the intelligence test's program is built as well). Any report fails its test.
# Leaks that belong to the libraries under the programs are suppressed by name in
# tools/sanitize/lsan.supp; nothing of the project's own code is.
set -euo pipefail
. "$(dirname "$0")/build_and_test.sh"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
export LSAN_OPTIONS=suppressions=$PROJECT_ROOT/tools/sanitize/lsan.supp:print_suppressions=0
build_and_test sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON
