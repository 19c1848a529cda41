#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The viewer as a screen reader sees it: on a private X server (Xvfb) and a private session bus
# with the accessibility bus, the window is opened on the bracket example with its listing, the
# find bar and the step-through's bar, and screen_reader_probe.py reads the at-spi tree.
set -euo pipefail
quarnel="$1"
source="$2"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# A display number of its own: Xvfb picks a free one and writes it to the descriptor.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$XDG_CONFIG_HOME/quarnel"
printf '[Quarnel]\nListing=YES\n' >"$XDG_CONFIG_HOME/quarnel/quarnel.ini"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  sleep 1
  "$1" "$2/examples/bracket.nc" 2>/dev/null &
  viewer=$!
  sleep 2
  window="$(xdotool search --sync --pid "$viewer" | tail -n 1)"
  xdotool windowfocus --sync "$window" key --window "$window" ctrl+f
  xdotool key --window "$window" ctrl+t
  status=0
  /usr/bin/python3 "$3" "Program text" "Find in the program" "Close the find bar" "Play" "Line shown" \
    "End the step-through" || status=$?
  kill "$viewer" "$bus" 2>/dev/null
  wait "$viewer" 2>/dev/null
  exit $status
' probe "$quarnel" "$source" "$(dirname "$0")/screen_reader_probe.py"
