#!/usr/bin/env bash
# Both programs look the same on every desktop. Each runs on Xvfb with openbox once bare
# (without a locale), once in the Russian locale and once as each desktop session would
# start it (GNOME, GNOME with a dark theme, KDE with a dark colour scheme, fonts and
# widget style of its own), and the same client areas must be identical, pixel for pixel,
# to the bare run's: vantrel's main and picture windows on task 1, its main window on
# task 2 (an answer field) and its exit question, kviron's start and questionnaire
# windows. Then both run under a headless Wayland compositor that offers XWayland, and
# must map their windows on its X display; without an X server they run on Wayland and
# say so once. Failing screenshots are kept in build/desktops/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${PROJECT_ROOT:-$here/../..}
build=${PROJECT_BUILD:-$root/build}

# Nothing of the caller's session may reach the programs, nor a locale: the rows set
# what a desktop sets. A session bus of its own holds what the desktops' themes start.
if [ -z "${DESKTOPS_CHECK_CLEAN:-}" ]; then
  exec env -i DESKTOPS_CHECK_CLEAN=1 PATH="$PATH" HOME="$HOME" PROJECT_ROOT="$root" PROJECT_BUILD="$build" \
    timeout 600 dbus-run-session -- bash "$0"
fi
# The check's own tools read the programs' Russian titles in UTF-8; the programs get no locale.
export LC_ALL=C.UTF-8

vantrel=$build/main/reasoning_test/vantrel
kviron=$build/main/questionnaire/kviron
descriptions=$root/questionnaire/descriptions
shots=$build/desktops
. "$here/../x_display.sh"

work=$(mktemp -d)
program=
compositor=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$compositor" ] && kill "$compositor" 2>/dev/null || true
  stop_x_display
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
rm -rf "$shots"
mkdir -p "$shots"
failures=0

fail() {
  echo "desktops: $*" >&2
  failures=$((failures + 1))
}

# Runs a command until it succeeds and prints something, for at most twenty seconds.
await() {
  local output
  for _ in $(seq 200); do
    output=$("$@" 2>/dev/null) && [ -n "$output" ] && { echo "$output"; return 0; }
    sleep 0.1
  done
  return 1
}

# Titles are read from _NET_WM_NAME: without a locale, Qt's WM_NAME holds no Cyrillic.
title_of() { xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }
title_is() { [ "$(title_of "$1")" = "$2" ] && echo "$1"; }
# The visible window titled NAME, other than EXCEPT.
visible_window() {
  local window
  for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$window" != "${2:-none}" ] && title_is "$window" "$1" && return 0
  done
  return 1
}

# What a desktop session sets, row by row.
kde_config=$work/kde
mkdir -p "$kde_config"
cat >"$kde_config/kdeglobals" <<'EOF'
[General]
font=DejaVu Serif,13,-1,5,50,0,0,0,0,0
menuFont=DejaVu Serif,14,-1,5,50,0,0,0,0,0
smallestReadableFont=DejaVu Serif,11,-1,5,50,0,0,0,0,0

[KDE]
widgetStyle=Windows

[Colors:Window]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
EOF
rows=(bare russian gnome gnome_dark kde_dark)
row_environment() {
  case $1 in
    bare) ;;
    russian) echo LANG=ru_RU.UTF-8 ;;
    gnome) echo XDG_CURRENT_DESKTOP=GNOME ;;
    gnome_dark) echo XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark ;;
    kde_dark) echo XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 XDG_CONFIG_HOME="$kde_config" ;;
  esac
}

# Prints the window's picture once its painting is done: two grabs in a row agree, and
# show more than a plain background.
settled_grab() {
  local previous=$work/previous.png current=$work/current.png
  import -window "$1" "$previous"
  for _ in $(seq 100); do
    sleep 0.1
    import -window "$1" "$current"
    if compare -metric AE "$previous" "$current" null: 2>/dev/null && [ "$(identify -format %k "$current")" -gt 16 ]; then
      cat "$current"
      return 0
    fi
    mv "$current" "$previous"
  done
  return 1
}

# Grabs the window as NAME: the bare run's is the reference; any other row's must become
# identical to it within ten seconds.
grab() {
  local window=$1 name=$2 row=$3 reference=$work/$2.bare.png grabbed=$work/$2.$3.png
  if [ "$row" = bare ]; then
    settled_grab "$window" >"$reference" || fail "$name never settled in the bare run"
    cp "$reference" "$shots/$name.bare.png"
    return 0
  fi
  for _ in $(seq 50); do
    import -window "$window" "$grabbed"
    compare -metric AE "$reference" "$grabbed" null: 2>/dev/null && return 0
    sleep 0.2
  done
  local differ
  differ=$(compare -metric AE "$reference" "$grabbed" "$shots/$name.$row.diff.png" 2>&1 || true)
  cp "$grabbed" "$shots/$name.$row.png"
  fail "$name under $row differs from the bare run ($differ pixels; $shots/$name.$row.png)"
}

start() {
  local log=$work/$1.log
  shift
  env -u LC_ALL "$@" >"$log" 2>&1 &
  program=$!
}

finish() {
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=
}

# Out of the way, so that no control shows the pointer over it.
park_pointer() { xdotool mousemove 1279 1023; }

run_vantrel() {
  local row=$1 main task picture question
  # shellcheck disable=SC2046
  start "vantrel.$row" env XDG_RUNTIME_DIR="$work/runtime" $(row_environment "$row") "$vantrel"
  main=$(await visible_window Vantrel) || { fail "vantrel's window did not appear under $row"; finish; return; }
  # The start picture, in the client area under the 19-pixel menu bar.
  xdotool mousemove --window "$main" 145 174 click 1
  park_pointer
  task=$(await title_is "$main" "IQ: Задание 1 из 40   (осталось 40)") || { fail "task 1 did not open under $row"; finish; return; }
  picture=$(await visible_window " ") || { fail "the picture window did not open under $row"; finish; return; }
  grab "$task" vantrel_task_1 "$row"
  grab "$picture" vantrel_picture "$row"
  # Choice 5 and OK: task 2, whose answer is typed into a field.
  xdotool mousemove --window "$main" 150 246 click 1 mousemove --window "$main" 150 337 click 1
  park_pointer
  await title_is "$main" "IQ: Задание 2 из 40   (осталось 39)" >/dev/null || { fail "task 2 did not open under $row"; finish; return; }
  grab "$main" vantrel_task_2 "$row"
  # Alt+X: the question whether to leave, a message box with an empty title as the picture window's.
  xdotool windowactivate --sync "$main" key alt+x
  question=$(await visible_window " " "$picture") || { fail "the exit question did not open under $row"; finish; return; }
  grab "$question" vantrel_exit_question "$row"
  finish
}

run_kviron() {
  local row=$1 first questions
  # shellcheck disable=SC2046
  start "kviron.$row" env -C "$descriptions" XDG_RUNTIME_DIR="$work/runtime" $(row_environment "$row") "$kviron"
  first=$(await visible_window "Тест-Квирон") || { fail "kviron's start window did not appear under $row"; finish; return; }
  park_pointer
  grab "$first" kviron_start "$row"
  # "Начать", by its centre.
  xdotool mousemove --window "$first" 380 48 click 1
  park_pointer
  questions=$(await visible_window "Тест-Квирон" "$first") || { fail "the questionnaire did not open under $row"; finish; return; }
  grab "$questions" kviron_questionnaire "$row"
  finish
}

mkdir -m 700 "$work/runtime"
start_x_display || { echo "desktops: Xvfb did not start" >&2; exit 1; }
start_window_manager || { echo "desktops: openbox did not start" >&2; exit 1; }
for row in "${rows[@]}"; do
  run_vantrel "$row"
  run_kviron "$row"
done
stop_x_display
unset DISPLAY

# A Wayland session with XWayland: the programs must choose its X display.
wayland=$work/wayland
mkdir -m 700 "$wayland"
XDG_RUNTIME_DIR=$wayland weston --backend=headless-backend.so --xwayland --socket=wayland-check \
  --log="$wayland/weston.log" >/dev/null 2>&1 &
compositor=$!
xwayland_display() {
  [ -S "$wayland/wayland-check" ] && sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$wayland/weston.log"
}
if display=$(await xwayland_display); then
  on_xwayland() { DISPLAY=$display visible_window "$1"; }
  wayland_session=(XDG_RUNTIME_DIR="$wayland" WAYLAND_DISPLAY=wayland-check XDG_SESSION_TYPE=wayland DISPLAY="$display")
  start vantrel.wayland env "${wayland_session[@]}" "$vantrel"
  await on_xwayland Vantrel >/dev/null || fail "vantrel's window is not on the XWayland display"
  finish
  start kviron.wayland env -C "$descriptions" "${wayland_session[@]}" "$kviron"
  await on_xwayland "Тест-Квирон" >/dev/null || fail "kviron's window is not on the XWayland display"
  finish
  # Without an X server, on Wayland itself: the window is made (the protocol log shows
  # its title) and the program has said once what it cannot honour there.
  native_window() {
    grep -q "set_title(\"$2\")" "$work/$1.native.log" && [ "$(grep -c 'runs on Wayland' "$work/$1.native.log")" = 1 ] &&
      echo yes
  }
  start vantrel.native env XDG_RUNTIME_DIR="$wayland" WAYLAND_DISPLAY=wayland-check WAYLAND_DEBUG=1 "$vantrel"
  await native_window vantrel Vantrel >/dev/null || fail "vantrel did not run on Wayland alone, saying so once"
  finish
  start kviron.native env -C "$descriptions" XDG_RUNTIME_DIR="$wayland" WAYLAND_DISPLAY=wayland-check WAYLAND_DEBUG=1 \
    "$kviron"
  await native_window kviron "Тест-Квирон" >/dev/null || fail "kviron did not run on Wayland alone, saying so once"
  finish
else
  fail "weston did not start with XWayland"
fi

if [ "$failures" -ne 0 ]; then
  cat "$work"/*.log >&2 2>/dev/null || true
  exit 1
fi
echo "desktops: both programs look the same bare, in Russian, under GNOME, dark GNOME and dark KDE; through XWayland where it is, on Wayland alone otherwise"
