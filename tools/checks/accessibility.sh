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

# The program looks for the accessibility bus once, as it starts: the bus must be owned
# by then. The bound fits a slow, loaded machine with two cores.
a11y_bus_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 300); do
  a11y_bus_owned && break
  sleep 0.1
done
a11y_bus_owned || { echo "accessibility: the accessibility bus was not owned within 30 s" >&2; exit 1; }

start_x_display || exit 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
pids+=($!)

# pyatspi is a Debian package: the system interpreter has it, whatever python3 is first on PATH.
/usr/bin/python3 "$here/accessibility_read.py"
