#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit and window tests, then the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

echo "== build and unit tests"
QUARNEL_BUILD_DIR=build scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

echo "== sanitizer build and unit tests"
QUARNEL_BUILD_DIR=build-asan scripts/build.sh -DQUARNEL_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
