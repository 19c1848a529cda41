#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then configures and builds into build/ (or $QUARNEL_BUILD_DIR).
# QUARNEL_TARGETS="a b" builds only those targets; cmake options may follow on the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build="${QUARNEL_BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
for target in ${QUARNEL_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
