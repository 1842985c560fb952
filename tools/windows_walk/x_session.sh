# An X server of its own for one side of the walk, on a free display, with openbox.

. "$(dirname "${BASH_SOURCE[0]}")/../x_display.sh"

start_x_session() {
  start_x_display
  start_window_manager
}

# Ends what the session started, also when a step failed.
stop_x_session() {
  if [ -n "${program_pid:-}" ]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_x_display
}

# Runs COMMAND... until it succeeds, for at most ten seconds. A step that never comes
# about is recorded as a row of the step being taken, so that the walk goes on and the
# table shows where the builds parted; once a side has parted, it waits a second at most.
wait_until() {
  local tries=100
  [ -n "${parted:-}" ] && tries=10
  until "$@" >/dev/null 2>&1; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
      parted=yes
      echo "$side_dir: timed out waiting for: $*" >&2
      printf '%s\t%s\t%s\n' "${step_name:-launch}" "then timed out on" "$*" >>"$side_dir/record.tsv"
      return 0
    fi
    sleep 0.1
  done
}

# The program leaves by Alt+X on the result screen; one that does not is ended.
finish_program() {
  local tries=100
  while kill -0 "$program_pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
    sleep 0.1
    tries=$((tries - 1))
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "$side: the program did not end on Alt+X" >&2
    kill "$program_pid" 2>/dev/null || true
  fi
  wait "$program_pid" 2>/dev/null || true
}
