#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer into build-tsan/ (or $ZV_TSAN_BUILD_DIR) and runs them;
# any data race fails the run. With --app only the application's, its frameworks' and its
# keyboard extension's tests are built and run (the CI step): the targets of zv_app_tests, the
# tests labelled "app". Lean on purpose: -O1 (the test sources themselves -O0), no benchmarks,
# the compiler cache shared.
#   bash scripts/tsan.sh [--app] [ctest arguments...]   e.g. bash scripts/tsan.sh -R sdk_
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_TSAN_BUILD_DIR:-$root/build-tsan}"
scope=all
if [[ "${1:-}" == "--app" ]]; then
  scope=app
  shift
fi
"$root/scripts/setup.sh"
flags="-fsanitize=thread -fno-omit-frame-pointer"
source "$root/scripts/sanitizers/compiler.sh"
cmake -S "$root" -B "$build" -G Ninja "${compiler[@]}" -DZV_WERROR=OFF -DZV_SIZE_OPTIMIZED=OFF -DZV_BUILD_BENCH=OFF -DZV_UNITY=ON -DZV_TEST_FILES_PER_PROCESS="${ZV_TEST_FILES_PER_PROCESS:-0}" -DZV_TEST_COMPILE_OPTIONS=-O0 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread" \
  "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread" >/dev/null
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/sanitizers/tsan.supp:${TSAN_OPTIONS:-}"
if [[ "$scope" == "app" ]]; then
  cmake --build "$build" -j "${ZV_JOBS:-$(nproc)}" --target zv_app_tests
  cd "$build"
  ctest --output-on-failure -j "${ZV_JOBS:-$(nproc)}" -L '^app$' "$@"
else
  cmake --build "$build" -j "${ZV_JOBS:-$(nproc)}"
  cd "$build"
  ctest --output-on-failure -j "${ZV_JOBS:-$(nproc)}" "$@"
fi
