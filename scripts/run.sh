#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs only what the viewer needs, builds it and opens it on a program (default: the bracket
# example). Without a display it exports the picture to a PNG file in the user's cache folder
# ($XDG_CACHE_HOME/quarnel, else ~/.cache/quarnel) instead and says where.
set -euo pipefail
cd "$(dirname "$0")/.."
QUARNEL_SETUP=viewer QUARNEL_TARGETS=quarnel scripts/build.sh
program="${1:-examples/bracket.nc}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  folder="${XDG_CACHE_HOME:-$HOME/.cache}/quarnel"
  mkdir -p -m 0700 "$folder"
  out="$folder/$(basename "$program").png"
  build/app/quarnel --png "$out" --size 1000x700 -- "$program"
  echo "No display: the picture is in $out"
else
  exec build/app/quarnel -- "$program"
fi
