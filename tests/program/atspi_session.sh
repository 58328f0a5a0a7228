#!/usr/bin/env bash
# Runs a command as a screen reader's user runs the program: on a virtual X display, with a
# session bus (dbus-launch) and the accessibility bus (at-spi2-core's launcher) of its own, and
# Qt's bridge to that bus switched on. atspi_session.sh COMMAND [ARGUMENTS...]
set -euo pipefail
if [ -z "${PLENOVA_ATSPI_SESSION:-}" ]; then
    export PLENOVA_ATSPI_SESSION=1
    exec xvfb-run -a dbus-launch --exit-with-session "$0" "$@"
fi
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
"$launcher" --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
# The accessibility bus answers on the session bus once it is up.
for _ in $(seq 1 100); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1; then
        break
    fi
    sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
