#!/usr/bin/env bash
# The checks that drive real windows by X input pass on a machine whose every core is
# busy: smoke, accessibility and the Windows walk, three times each, beside a busy loop on
# every core that this check starts and always ends.
set -euo pipefail
here=$(dirname "$0")
busy=()
stop_busy() {
  local pid
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_busy EXIT
for _ in $(seq "$(nproc)"); do
  bash -c 'while :; do :; done' &
  busy+=($!)
done

for check in smoke accessibility windows; do
  for run in 1 2 3; do
    echo "under_load: $check, run $run of 3"
    # A run's output is shown only when it fails.
    if ! output=$(bash "$here/$check.sh" 2>&1); then
      echo "$output" >&2
      echo "under_load: $check failed in run $run of 3 with every core busy" >&2
      exit 1
    fi
  done
done
echo "under_load: smoke, accessibility and the walk pass three times each with every core busy"
