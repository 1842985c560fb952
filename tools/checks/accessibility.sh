#!/usr/bin/env bash
# A real run of the intelligence test read by an AT-SPI client: a private D-Bus session
# with the accessibility bus, Xvfb on a free display, the program driven by xdotool and
# read with pyatspi (tools/checks/accessibility_read.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=${PROJECT_BUILD:-$here/../../build}/main/reasoning_test/vantrel
. "$here/../x_display.sh"

if [ -z "${ACCESSIBILITY_CHECK_SESSION:-}" ]; then
  exec env ACCESSIBILITY_CHECK_SESSION=1 timeout 180 dbus-run-session -- bash "$0"
fi

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_x_display
  wait 2>/dev/null || true
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
pids+=($!)

start_x_display || exit 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
pids+=($!)

# pyatspi is a Debian package: the system interpreter has it, whatever python3 is first on PATH.
/usr/bin/python3 "$here/accessibility_read.py"
