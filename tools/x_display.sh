# Shared by the scripts that run the programs on an X server of their own: the checks,
# the Windows walk and the benchmarks. Source it, then:
#   start_x_display        Xvfb on a free display; exports DISPLAY
#   start_window_manager   openbox, once it manages windows, for a desktop's behaviour
#   stop_x_display         ends both, where they were started
# and wait_for (tools/wait_for.sh).
. "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

start_x_display() {
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  x_display_pid=$!
  if ! wait_for 60 "Xvfb to name its display" test -s "$number_file"; then
    rm -f "$number_file"
    return 1
  fi
  export DISPLAY=:$(head -n 1 "$number_file")
  rm -f "$number_file"
}

# A window mapped before openbox manages windows is never shown; openbox runs its startup
# command once it does.
start_window_manager() {
  local ready
  ready=$(mktemp -u)
  openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
  window_manager_pid=$!
  wait_for 60 "openbox to manage windows" test -e "$ready" || return 1
  rm -f "$ready"
}

stop_x_display() {
  local pid
  for pid in ${window_manager_pid:-} ${x_display_pid:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  window_manager_pid=
  x_display_pid=
}
