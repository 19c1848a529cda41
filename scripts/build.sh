#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then configures and builds into build/ (or $QUARNEL_BUILD_DIR).
# QUARNEL_TARGETS="a b" builds only those targets; cmake options may follow on the command line.
# QUARNEL_JOBS caps the parallel jobs (default: every core). QUARNEL_SETUP=viewer installs only
# what the viewer needs and builds the tests only where their toolchain is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
setup="${QUARNEL_SETUP:-test}"
scripts/setup.sh "$setup"
build="${QUARNEL_BUILD_DIR:-build}"
tests=ON
if [ "$setup" = viewer ]; then
  for p in libgtest-dev libgmock-dev qt6-svg-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || tests=OFF
  done
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_BUILD_TESTS="$tests" "$@" >/dev/null
targets=()
for target in ${QUARNEL_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"${QUARNEL_JOBS:-$(nproc)}" "${targets[@]}"
