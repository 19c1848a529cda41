#!/usr/bin/env bash
# Builds and makes the Debian package quarnel_VERSION_ARCH.deb in build/ (or $QUARNEL_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUARNEL_BUILD_DIR:-build}"
QUARNEL_BUILD_DIR="$build" scripts/build.sh "$@"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/quarnel_*.deb
