#!/usr/bin/env bash
# Runs every benchmark and prints their one table; exits non-zero when a goal is missed.
#   tools/bench/run.sh BUILD_DIR
# Start-up and idle run under an Xvfb display of their own with no window manager; the
# rest runs on Qt's offscreen platform. BENCH_RUNS sets the start-up runs per program.
set -uo pipefail
# Like a desktop session, the run has a session bus of its own: without one, every Qt
# program whose widgets tell the accessibility bridge about their texts would start
# dbus-launch to find one, before its window is mapped.
if [ -z "${BENCH_SESSION_BUS:-}" ]; then
  BENCH_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
bench=$build/tools/bench
runs=${BENCH_RUNS:-30}
rows=$(mktemp)
failed=0
. "$root/tools/x_display.sh"
trap 'rm -f "$rows"; stop_x_display' EXIT
start_x_display || exit 2

# Start-up: the five programs interleaved, then each program's rows against its references.
echo "bench: start-up, $runs runs of each program ..." >&2
startup=$("$bench/first_frame" startup "$runs" \
  "kviron=$root/questionnaire/descriptions=$build/questionnaire/kviron" \
  "kviron_frame=$root=$bench/reference_kviron_frame" \
  "empty_window=$root=$bench/reference_empty_window" \
  "vantrel=$root=$build/reasoning_test/vantrel" \
  "vantrel_frame=$root=$bench/reference_vantrel_frame") || failed=1
echo "$startup" | awk -v OFS='\t' '
  { map[$1] = $2; mapLow[$1] = $3; mapHigh[$1] = $4; paint[$1] = $5; paintLow[$1] = $6; paintHigh[$1] = $7; rss[$1] = $8 }
  function row(measure, value, low, high, reference, name, limit) {
    ratio = value / reference
    print measure, sprintf("%.1f ms (IQR %.1f-%.1f)", value, low, high), sprintf("%.1f ms %s", reference, name),
          sprintf("%.2f", ratio), sprintf("<= %.1f x", limit), ratio <= limit ? "met" : "MISSED"
  }
  function program(p, frame, alsoEmpty) {
    row("start-up " p ", exec to window mapped", map[p], mapLow[p], mapHigh[p], map[frame], "same frame in Qt", 1.1)
    row("start-up " p ", exec to first paint", paint[p], paintLow[p], paintHigh[p], paint[frame], "same frame in Qt", 1.1)
    if (alsoEmpty) {
      row("start-up " p ", exec to window mapped", map[p], mapLow[p], mapHigh[p], map["empty_window"], "empty window", 1.3)
      row("start-up " p ", exec to first paint", paint[p], paintLow[p], paintHigh[p], paint["empty_window"], "empty window", 1.3)
    }
    ratio = rss[p] / rss[frame]
    print "peak memory " p " to first paint", sprintf("%.1f MiB", rss[p] / 1024), sprintf("%.1f MiB same frame in Qt", rss[frame] / 1024),
          sprintf("%.2f", ratio), "<= 1.1 x", ratio <= 1.1 ? "met" : "MISSED"
  }
  END {
    program("kviron", "kviron_frame", 1)
    program("vantrel", "vantrel_frame", 0)
    printf "reference: empty window\t%.1f ms mapped, %.1f ms painted\t-\t-\t-\tmet\n", map["empty_window"], paint["empty_window"]
  }' >>"$rows"

# Idle: a test running with nothing happening, measured over 20 s and given per minute.
# The click lands on the start picture (client 40,80 to 250,230, under the menu bar).
echo "bench: idle, 20 s of a running test ..." >&2
if idle=$("$bench/first_frame" idle 20 "$root" "$build/reasoning_test/vantrel" 145 175); then
  echo "$idle" | awk -v OFS='\t' '{
    print "idle vantrel, test running (20 s, per minute)", sprintf("%.1f ms CPU, %.0f wake-ups, %d draws", $1 * 1, $2, $3),
          "-", "-", "< 20 ms CPU", $1 < 20 ? "met" : "MISSED" }' >>"$rows"
else failed=1; fi

echo "bench: task switch ..." >&2
QT_QPA_PLATFORM=offscreen "$bench/task_switch_bench" 2>/dev/null >>"$rows" || failed=1
echo "bench: clock, 3 x 200 ticks of 50 ms ..." >&2
QT_QPA_PLATFORM=offscreen "$bench/clock_bench" 2>/dev/null >>"$rows" || failed=1
echo "bench: description loading ..." >&2
QT_QPA_PLATFORM=offscreen "$bench/description_bench" 2>/dev/null >>"$rows" || failed=1

# The table, as Markdown.
awk -F'\t' '
  BEGIN { n = split("measure|value|reference|ratio|goal|result", head, "|"); for (i = 1; i <= n; ++i) cell[0, i] = head[i]; lines = 1 }
  { for (i = 1; i <= n; ++i) cell[lines, i] = $i; lines++ }
  END {
    for (r = 0; r < lines; ++r) for (i = 1; i <= n; ++i) if (length(cell[r, i]) > width[i]) width[i] = length(cell[r, i])
    for (r = 0; r < lines; ++r) {
      line = "|"; for (i = 1; i <= n; ++i) line = line sprintf(" %-*s |", width[i], cell[r, i]); print line
      if (r == 0) { line = "|"; for (i = 1; i <= n; ++i) { dash = sprintf("%*s", width[i] + 2, ""); gsub(/ /, "-", dash); line = line dash "|" } print line }
    }
  }' "$rows"

grep -q 'MISSED' "$rows" && failed=1
exit $failed
