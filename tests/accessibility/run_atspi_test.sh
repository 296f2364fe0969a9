#!/bin/sh
# Runs an AT-SPI test of the desktop program in a private D-Bus session on a private X server.
# Usage: run_atspi_test.sh TEST.py PROGRAM DATA_DIR WORK_DIR [case...]
# Exits 77 (skipped) when a tool the test needs is not installed.
set -u
skip() {
  echo "SKIPPED: $1 is missing; install the Debian packages listed in HOLTWINDER_TEST_PACKAGES" \
    "(scripts/setup-packages.sh) to run the screen reader test" >&2
  exit 77
}
command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session (dbus)"
command -v xvfb-run >/dev/null 2>&1 || skip "xvfb-run (xvfb)"
command -v xauth >/dev/null 2>&1 || skip "xauth"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi (python3-pyatspi)"

test_script=$1
shift
mkdir -p "$3"
# The X server and the session bus live and die with this test; nothing leaks into the desktop.
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# A real X platform even when the caller asked for offscreen windows: only it talks AT-SPI.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONPATH="$(dirname "$test_script")${PYTHONPATH:+:$PYTHONPATH}"
exec dbus-run-session -- xvfb-run -a -s '-screen 0 1280x1024x24' /usr/bin/python3 "$test_script" "$@"
