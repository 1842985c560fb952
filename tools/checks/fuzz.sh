#!/usr/bin/env bash
# The libFuzzer harnesses of tools/fuzz, built with clang, each run for a short while
# from its seed corpus. A crash, a broken rule, a leak or a hang fails the check, and
# the input that caused it is kept under build/fuzz/artifacts/.
#   FUZZ_SECONDS=3600 bash tools/checks/fuzz.sh    a long run, an hour for each harness
set -euo pipefail
root=${PROJECT_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
dir=${PROJECT_BUILD:-$root/build}/fuzz
seconds=${FUZZ_SECONDS:-25}
harnesses=(description_reader win32_text)

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DFUZZ=ON -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$dir" --parallel --target "${harnesses[@]/%/_fuzz}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/tools/sanitize/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
mkdir -p "$dir/artifacts"
for name in "${harnesses[@]}"; do
  # What a run finds beyond the seeds is kept in the build tree, so that a later run
  # goes on from there; the seeds in the repository are only read.
  mkdir -p "$dir/corpus/$name"
  echo "fuzzing $name for ${seconds}s"
  set +e
  "$dir/tools/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/${name}-" "$dir/corpus/$name" "$root/tools/fuzz/corpus/$name" 2>&1 |
    grep -Ev '^#[0-9]|# Uses: [0-9]+$|^######'
  status=${PIPESTATUS[0]}
  set -e
  [ "$status" -eq 0 ] || { echo "fuzz: $name failed; the input is in $dir/artifacts/" >&2; exit 1; }
done
