#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: the unit and window tests, then the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then the tests that run
# the reader thread built with ThreadSanitizer, then a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

echo "== build and unit tests"
QUARNEL_BUILD_DIR=build scripts/build.sh
ctest --test-dir build --output-on-failure -j"${QUARNEL_JOBS:-$(nproc)}"

echo "== sanitizer build and unit tests"
QUARNEL_BUILD_DIR=build-asan scripts/build.sh -DQUARNEL_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"${QUARNEL_JOBS:-$(nproc)}"

echo "== ThreadSanitizer build: the tests of the reader thread"
# Run control, the read-ahead, the modern reading's flow (whose reader waits for the pass before it
# follows the machine), the move limit (whose pass stops the reader's program), the nearest-move
# search and the window all run the reader thread; only their test programs (and the viewer, which
# window_test starts) are built. Qt's libraries are not instrumented: tests/tsan.supp holds what they
# report, and nothing of ours.
tsan_targets="run_control_test read_ahead_test ngc_flow_test move_limit_test several_runs_test nearest_move_test window_test window_actions_test
  window_hidpi_test window_keep_test window_place_test window_tells_test window_listing_test"
QUARNEL_BUILD_DIR=build-tsan QUARNEL_TARGETS="$tsan_targets" scripts/build.sh -DQUARNEL_TSAN=ON
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build-tsan --output-on-failure -j"${QUARNEL_JOBS:-$(nproc)}" \
  -R '^(RunControl|ReadAhead|Programs/NgcFlow|NgcFlow[A-Za-z]*|MoveLimit|SeveralRuns|NearestMove|Window[A-Za-z]*)\.'

echo "== fuzz targets: a one-minute smoke run each"
# clang's libFuzzer with the same sanitizers; the seed corpus is copied so the tree stays clean,
# and a crashing input is kept in build-fuzz/crashes/.
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUARNEL_FUZZ=ON -DQUARNEL_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"${QUARNEL_JOBS:-$(nproc)}" --target input_pipeline_fuzzer whole_run_fuzzer whole_run_raster_fuzzer \
  cut_simulation_fuzzer
mkdir -p build-fuzz/crashes
corpora="$(mktemp -d)"
trap 'rm -rf "$corpora"' EXIT
for target in input_pipeline whole_run whole_run_raster cut_simulation; do
  mkdir -p "$corpora/$target"
  cp fuzz/corpus/"${target%_raster}"/* "$corpora/$target/"
  log="$corpora/$target.log"
  if ! build-fuzz/fuzz/"$target"_fuzzer -max_total_time=60 -timeout=10 -print_final_stats=1 \
      -artifact_prefix=build-fuzz/crashes/"$target"- "$corpora/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz target $target failed; the input is in build-fuzz/crashes/" >&2
    exit 1
  fi
  echo "$target: $(grep -E '^stat::number_of_executed_units' "$log")"
done
