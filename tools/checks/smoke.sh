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

# Runs a command until it prints something, for at most ten seconds; prints its output.
await() {
  local output
  for _ in $(seq 100); do
    output=$("$@" 2>/dev/null || true)
    [ -n "$output" ] && { echo "$output"; return 0; }
    sleep 0.1
  done
  return 1
}

visible_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "${2:-none}" | head -1; }

# A display of our own, with a window manager as on a desktop.
start_x_display || fail "Xvfb did not start"
export XDG_RUNTIME_DIR=$work
start_window_manager || fail "openbox did not start"

# Starts the program of the desktop entry ID from the staged install as the menu would.
launch() {
  local entry=$stage/share/applications/$1.desktop command folder
  command=$(sed -n 's/^Exec=//p' "$entry")
  folder=$(sed -n 's/^Path=//p' "$entry")
  (cd "${folder:-$HOME}" && PATH=$stage/bin:$PATH exec $command) >"$work/$1.log" 2>&1 &
  program=$!
  pids+=($program)
}

# Closes the window as its close button does and expects the program to end.
close_and_await_exit() {
  xdotool windowactivate --sync "$1" key alt+F4
  for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program" 2>/dev/null && fail "$2 did not end when its window was closed"
  wait "$program" || fail "$2 ended with status $?"
}

launch org.kvironvantrel.kviron
[ "$(readlink "/proc/$program/cwd")" = "$stage/share/kviron" ] || fail "kviron does not run in its data folder"
start=$(await visible_window "Тест-Квирон") || fail "kviron's start window did not appear"
# "Начать", then v1, v2, v1, v2: the path to ESI. Positions are the controls' centres.
xdotool mousemove --window "$start" 380 48 click 1
questions=$(await visible_window "Тест-Квирон" "$start") || fail "the questionnaire window did not appear"
for button in "220 64" "220 176" "220 64" "220 176"; do
  xdotool mousemove --window "$questions" $button click 1
done
box=$(await visible_window "Квирон") || fail "no message box named the type"
xdotool windowactivate --sync "$box" key Return
# Selecting all of the description box puts its text into the primary selection.
xdotool mousemove --window "$questions" 216 108 click 1 key ctrl+a
shown=$(await xclip -o -selection primary) || fail "the description box shows no text"
installed=$(iconv -f CP1251 -t UTF-8 "$stage/share/kviron/ESI.txt")
[ "$(tr -d '[:space:]' <<<"$shown")" = "$(tr -d '[:space:]' <<<"$installed")" ] ||
  fail "the description box does not show the installed ESI.txt"
close_and_await_exit "$questions" kviron

launch org.kvironvantrel.vantrel
main=$(await visible_window "Vantrel") || fail "vantrel's window did not appear"
close_and_await_exit "$main" vantrel
echo "smoke: both installed programs start from their entries, kviron shows ESI.txt"
