#!/usr/bin/env bash
# Both programs walked by keys alone while Debian's screen reader listens: a private D-Bus
# session with the accessibility bus, Xvfb with openbox, and Orca writing what it speaks to
# its debug log ("SPEECH OUTPUT:" lines). It fails unless Orca speaks, with no key press
# beyond the walk's own: task 1's prompt and picture text when the test starts, task 2's
# prompt after OK, the score on the result screen, the introduction, a new statement after
# Space in the questionnaire and the description after its result; and unless a minute on
# one task passes in silence.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${PROJECT_BUILD:-$root/build}/main
vantrel=$build/reasoning_test/vantrel
kviron=$build/questionnaire/kviron
texts=$build/reasoning_test/tests/vantrel_resource_text
. "$here/../x_display.sh"

fail() {
  echo "orca: $*" >&2
  # Orca's whole debug log tells what it made of each event.
  if [ -s "${log:-}" ]; then
    cp "$log" "${TMPDIR:-/tmp}/orca-check-debug.log"
    echo "orca: Orca's debug log: ${TMPDIR:-/tmp}/orca-check-debug.log" >&2
  fi
  exit 1
}

command -v orca >/dev/null || fail "Orca is not installed; ./project test installs it"
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "the accessibility bus (at-spi2-core) is not installed"

# Orca waits for as long as another Orca of the same user runs: a process namespace of its
# own keeps the run apart from any other, and ends whatever the run leaves behind.
if [ -z "${ORCA_CHECK_SESSION:-}" ]; then
  apart=()
  unshare --pid --fork --mount-proc --kill-child true 2>/dev/null && apart=(unshare --pid --fork --mount-proc --kill-child)
  exec env ORCA_CHECK_SESSION=1 timeout 600 "${apart[@]}" dbus-run-session -- bash "$0"
fi

# What Orca must speak comes from the program's own resources.
prompt1=$("$texts" prompt 1) || fail "task 1 has no prompt"
prompt2=$("$texts" prompt 2) || fail "task 2 has no prompt"
picture1=$("$texts" picture TASK1) ||
  fail "task 1's picture has no text alternative: TASK1's description in reasoning_test/resources is empty"
picture1_start=$(echo "$picture1" | cut -d ' ' -f 1-4)
description_start=$(iconv -f CP1251 -t UTF-8 "$root/questionnaire/descriptions/LIE.txt" | head -n 1 | cut -d ' ' -f 1-3)

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Orca starts a speech dispatcher of its own, which outlives it.
  pid=$(cat "$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null || true)
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  stop_x_display
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A home of its own: Orca's settings, and no collision with any other run.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Orca buffers its debug log; its customizations, run at start, make it write each line.
echo 'import orca.debug; orca.debug.debugFile.reconfigure(line_buffering=True)' \
  >"$XDG_DATA_HOME/orca/orca-customizations.py"
log=$work/orca.log
# The programs' texts and Orca's own words are matched as a UTF-8 C locale gives them.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# Runs a command until it succeeds, for at most $1 seconds.
await() {
  local bound=$1
  shift
  for _ in $(seq $((bound * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

a11y_bus_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

speech() { grep -a 'SPEECH OUTPUT:' "$log" 2>/dev/null | tail -n +$((mark + 1)); }
mark_speech() { mark=$(grep -ac 'SPEECH OUTPUT:' "$log" 2>/dev/null || true); }
said() { speech | grep -aqF -- "$1"; }

# Orca has spoken the text since the last mark, within the bound (20 s unless given).
expect_speech() {
  await "${2:-20}" said "$1" && return 0
  echo "orca: Orca spoke since the last step:" >&2
  speech | sed 's/^/  /' >&2
  fail "Orca did not speak \"$1\""
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# Starts a program in a folder and gives its first window the focus; what Orca says from
# the start on counts, since the window manager may activate the window at once.
start_program() {
  local folder=$1 program=$2 title=$3
  mark_speech
  (cd "$folder" && exec env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program") \
    >"$work/$(basename "$program").log" 2>&1 &
  pids+=($!)
  await 60 visible_window "$title" >/dev/null || fail "the window \"$title\" of $(basename "$program") did not appear"
  timeout 20 xdotool windowactivate --sync "$(visible_window "$title")" || fail "$(basename "$program") did not take the focus"
}

key() { xdotool key "$@"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)
await 30 a11y_bus_owned || fail "the accessibility bus was not owned within 30 s"
start_x_display || fail "Xvfb did not start"
start_window_manager || fail "openbox did not start"

orca --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
mark=0
expect_speech "" 90

echo "orca: vantrel"
start_program "$root" "$vantrel" '^Vantrel$'
expect_speech "Vantrel"
mark_speech
key F10
expect_speech "Файл"
mark_speech
key Down
expect_speech "Начать тест"
mark_speech
key Return
expect_speech "$prompt1" 10
expect_speech "$picture1_start" 10
mark_speech
key Tab
expect_speech "OK"
mark_speech
key Return
expect_speech "Задание 2 из 40" 10
expect_speech "$prompt2" 10

# A minute on one task, measured: the time bar must not speak on its ticks.
mark_speech
sleep 60
spoken=$(speech | wc -l)
[ "$spoken" -eq 0 ] || { speech | sed 's/^/  /' >&2; fail "Orca spoke $spoken times during a minute on task 2"; }
echo "orca: a minute on task 2 in silence"

for task in $(seq 2 40); do
  mark_speech
  key Tab
  expect_speech "OK"
  mark_speech
  key Return
  if [ "$task" -lt 40 ]; then expect_speech "Задание $((task + 1)) из 40" 10; fi
done
expect_speech "Ваш уровень интеллекта сотавил. 72." 10
echo "orca: vantrel's tasks 1 and 2 and its result are spoken"
# Each program is walked alone, as a user takes one test at a time.
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

echo "orca: kviron"
start_program "$root/questionnaire/descriptions" "$kviron" '^Тест-Квирон$'
expect_speech "Тест-Квирон"
mark_speech
key Tab Tab
expect_speech "Немного о квиронике push button"
mark_speech
key space
expect_speech "Немного о квиронике. " 10
mark_speech
key shift+Tab
expect_speech "Начать push button"
mark_speech
key space
expect_speech "Выйти push button"
mark_speech
key Tab
expect_speech "push button"
# Space on the first statement, three times to the last pair, then once for the result.
for _ in 1 2 3; do
  mark_speech
  key space
  expect_speech "push button" 10
done
mark_speech
key space
expect_speech "Ваш тип Логико Интуитивный Экстраверт."
mark_speech
key Return
expect_speech "Описание вашего типа" 10
expect_speech "$description_start" 10
echo "orca: kviron's introduction, statements and description are spoken"
