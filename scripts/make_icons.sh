#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the icon's PNG sizes from app/resources/quarnel.svg (needs librsvg2-bin); run after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
mkdir -p app/resources/icons
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" app/resources/quarnel.svg -o "app/resources/icons/quarnel-$size.png"
done
