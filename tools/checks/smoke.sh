#!/usr/bin/env bash
# Each installed program, started as its menu entry starts it (Exec, in Path), maps its
# window with its title on an X server of its own and ends when the window is closed.
# The questionnaire is walked to a type, and its box must show that type's installed
# description file.
set -euo pipefail
. "$(dirname "$0")/staged_install.sh"
. "$(dirname "$0")/../x_display.sh"
stage_install

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_x_display
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "smoke: $*" >&2
  cat "$work"/*.log >&2 2>/dev/null || true
  exit 1
}

# The first shown window of the program whose title is $1, other than $2. The title is
# read from _NET_WM_NAME, which Qt writes in UTF-8 whatever the program's locale.
program_window() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
    [ "$window" = "${2:-}" ] && continue
    [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && { echo "$window"; return 0; }
  done
  return 1
}

# Does the action $2 and waits for the condition after it, failing with "no $1". An action
# that the program was not ready for is lost, so it is done again; but only after a while,
# since a slow one must not be doubled.
act_until() {
  local description=$1 action=$2
  shift 2
  for _ in 1 2 3 4 5 6; do
    $action
    wait_for 10 "$description" "$@" 2>/dev/null && return 0
  done
  echo "smoke: no $description after 60 s" >&2
  return 1
}

# Keys go to the window that holds the focus, so the window is activated and its
# activation waited for, again until the window manager has done it.
activated() {
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
  xdotool windowactivate "$1" 2>/dev/null
  return 1
}
activate() { wait_for 30 "window $1 to be active" activated "$1"; }

# A display of our own, with a window manager as on a desktop.
start_x_display || fail "Xvfb did not start"
export XDG_RUNTIME_DIR=$work
start_window_manager || fail "openbox did not start"

# Starts the program of the desktop entry ID from the staged install as the menu would,
# and waits until it runs its own executable.
launch() {
  local entry=$stage/share/applications/$1.desktop command folder
  command=$(sed -n 's/^Exec=//p' "$entry")
  folder=$(sed -n 's/^Path=//p' "$entry")
  (cd "${folder:-$HOME}" && PATH=$stage/bin:$PATH exec $command) >"$work/$1.log" 2>&1 &
  program=$!
  pids+=($program)
  wait_for 30 "$1 to start" executable_is "$stage/bin/${command%% *}" || fail "$1 did not start"
}
executable_is() { [ "$(readlink "/proc/$program/exe")" = "$1" ]; }

# Closes the window as its close button does and expects the program to end.
close_and_await_exit() {
  closed_window=$1
  act_until "end of $2 when its window was closed" close_window program_ended || fail "$2 did not end when its window was closed"
  wait "$program" || fail "$2 ended with status $?"
}
close_window() { activate "$closed_window" && xdotool key alt+F4; }
program_ended() { ! kill -0 "$program" 2>/dev/null; }

launch org.kvironvantrel.kviron
[ "$(readlink "/proc/$program/cwd")" = "$stage/share/kviron" ] || fail "kviron does not run in its data folder"
start=$(wait_for 60 "kviron's start window" program_window "Тест-Квирон") || fail "kviron's start window did not appear"
# "Начать", then v1, v2, v1, v2: the path to ESI. Positions are the controls' centres.
press_start() { xdotool mousemove --window "$start" 380 48 click 1; }
questions=$(act_until "questionnaire window" press_start program_window "Тест-Квирон" "$start") ||
  fail "the questionnaire window did not appear"
for button in "220 64" "220 176" "220 64" "220 176"; do
  xdotool mousemove --window "$questions" $button click 1
done
box=$(wait_for 60 "the message box" program_window "Квирон") || fail "no message box named the type"
# Return again while the box stays: on the questionnaire window it would press "Выйти".
press_ok() { activate "$box" && xdotool key Return; }
box_gone() { ! program_window "Квирон" >/dev/null; }
act_until "closing of the message box" press_ok box_gone || fail "the message box did not close on Return"
# Selecting all of the description box puts its text into the primary selection.
installed=$(iconv -f CP1251 -t UTF-8 "$stage/share/kviron/ESI.txt" | tr -d '[:space:]')
select_description() { xdotool mousemove --window "$questions" 216 108 click 1 key ctrl+a; }
shows_installed() {
  shown=$(timeout 10 xclip -o -selection primary 2>/dev/null | tr -d '[:space:]')
  [ "$shown" = "$installed" ]
}
act_until "installed ESI.txt in the description box" select_description shows_installed ||
  fail "the description box does not show the installed ESI.txt but: ${shown:0:200}"
close_and_await_exit "$questions" kviron

launch org.kvironvantrel.vantrel
main=$(wait_for 60 "vantrel's window" program_window "Vantrel") || fail "vantrel's window did not appear"
close_and_await_exit "$main" vantrel
echo "smoke: both installed programs start from their entries, kviron shows ESI.txt"
