#!/usr/bin/env bash
# The differential walk: one scripted walk through the intelligence test by real X input,
# against our build and against vantrel.exe under Wine, each under its own Xvfb with
# openbox. After every step it records what the X side shows of the program's windows,
# the same way for both, and a screenshot; then it prints both records side by side and
# fails on a difference that the README's table of differences does not name.
#   walk.sh OUR_VANTREL VANTREL_EXE OUT_DIR
# The Wine prefix is OUT_DIR/wine-prefix; it is made on the first run and kept.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
ours_binary=$(realpath "$1")
windows_exe=$(realpath "$2")
out=$(realpath -m "$3")
readme=${README:-$here/../../README.md}
mkdir -p "$out"

export WINEPREFIX=$out/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The Russian locale makes Wine's ANSI code page 1251, the program's own.
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8

# Tells whether a program holds the keyboard's grab, as an open Qt menu does.
keyboard_grabbed=$out/keyboard_grabbed
cc -O2 -o "$keyboard_grabbed" "$here/keyboard_grabbed.c" -lxcb

. "$here/x_session.sh"
. "$here/record.sh"
. "$here/steps.sh"

# Runs the walk against one build: SIDE COMMAND... The record goes to OUT_DIR/SIDE.
walk_side() {
  local side=$1
  shift
  side_dir=$out/$side
  rm -rf "$side_dir"
  mkdir -p "$side_dir"
  program_pid=
  trap stop_x_session EXIT
  start_x_session
  "$@" >"$side_dir/program.log" 2>&1 &
  program_pid=$!
  run_steps
  finish_program
}

if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  echo "The walk needs the locale ru_RU.UTF-8 (add it to /etc/locale.gen and run locale-gen)." >&2
  exit 1
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX (once)"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi

walk_side ours "$ours_binary" &
ours_pid=$!
walk_side platform wine "$windows_exe" &
platform_pid=$!
status=0
wait "$ours_pid" || { status=$?; echo "ours side ended with $status" >&2; }
wait "$platform_pid" || { status=$?; echo "platform side ended with $status" >&2; }
if [ "$status" -ne 0 ]; then
  echo "The walk did not finish on both builds; see $out/ours and $out/platform." >&2
  exit 1
fi

awk -F '\t' -f "$here/compare.awk" "$readme" "$out/ours/record.tsv" "$out/platform/record.tsv" | tee "$out/table.txt"
! grep -q '^FAILED' "$out/table.txt"
