#!/usr/bin/env bash
# Configures and builds everything into build/ (or $ZV_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_BUILD_DIR:-$root/build}"
werror=OFF
if [ "${CI:-}" = "true" ] || [ "${ZV_WERROR:-}" = "ON" ]; then werror=ON; fi
# CI keeps line tables only (-g1): enough for backtraces, and a fifth less compile and link time.
debug="-g"
if [ "${CI:-}" = "true" ]; then debug="-g1"; fi
# CI compiles the tests' own sources without optimisation, in half the time; the code they test
# keeps its own level.
test_options=""
if [ "${CI:-}" = "true" ]; then test_options="-O0"; fi
# Libraries and tests compile in batches (ZV_UNITY): the headers they share are read once per batch.
cmake -S "$root" -B "$build" -G Ninja -DZV_WERROR=$werror -DZV_UNITY=ON -DZV_TEST_FILES_PER_PROCESS="${ZV_TEST_FILES_PER_PROCESS:-0}" \
  "-DZV_TEST_COMPILE_OPTIONS=$test_options" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 $debug -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 $debug -DNDEBUG" >/dev/null
cmake --build "$build" -j "${ZV_JOBS:-$(nproc)}" "$@"
