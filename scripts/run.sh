#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the viewer and opens it on a program (default: the bracket example). Without a
# display it exports the picture to a PNG file instead and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
QUARNEL_TARGETS=quarnel scripts/build.sh
program="${1:-examples/bracket.nc}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out="${TMPDIR:-/tmp}/quarnel-$(basename "$program").png"
  build/app/quarnel --png "$out" --size 1000x700 -- "$program"
  echo "No display: the picture is in $out"
else
  exec build/app/quarnel -- "$program"
fi
