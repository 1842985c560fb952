# An X server of its own for one side of the walk, on a free display, with openbox.

. "$(dirname "${BASH_SOURCE[0]}")/../x_display.sh"

# Wine reads the keyboard's layouts when it starts; with the Russian one among them, Alt with
# a Cyrillic letter gives the character that the program's menus take as a mnemonic.
start_x_session() {
  start_x_display
  setxkbmap -layout us,ru
  start_window_manager
}

# Ends what the session started, also when a step failed.
stop_x_session() {
  if [ -n "${program_pid:-}" ]; then kill "$program_pid" 2>/dev/null || true; fi
  stop_x_display
}

# Runs COMMAND... until it succeeds, for at most a minute, which a slow machine under load
# needs for a window to be mapped and managed. A step that never comes about ends the
# side's walk, recorded as a row of the step being taken with a screenshot, and the walk fails.
wait_until() {
  local deadline=$((SECONDS + 60))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "$side_dir: timed out waiting for: $*" >&2
      printf '%s\t%s\t%s\n' "${step_name:-launch}" "then timed out on" "$*" >>"$side_dir/record.tsv"
      import -window root "$side_dir/timed_out.png"
      exit 1
    fi
    sleep 0.1
  done
}

# Runs COMMAND... until it succeeds, for at most SECONDS; false when it never did.
succeeds_within() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

program_ended() {
  ! kill -0 "$program_pid" 2>/dev/null
}

# The program leaves by Alt+X on the result screen; one that does not fails the walk.
finish_program() {
  wait_until program_ended
  wait "$program_pid" 2>/dev/null || true
}
