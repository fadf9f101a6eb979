#!/usr/bin/env bash
# Builds the tests with AddressSanitizer (leak checking on) and UndefinedBehaviorSanitizer into
# build-asan/ (or $ZV_ASAN_BUILD_DIR) and runs them; any memory fault, leak or undefined
# behaviour fails the run. Lean on purpose: -O1 (the test sources themselves -O0), no benchmarks,
# tests only. Warnings are the ordinary build's business: this build reports them, the ordinary
# build with warnings as errors fails on them.
#   bash scripts/sanitize.sh [ctest arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_ASAN_BUILD_DIR:-$root/build-asan}"
"$root/scripts/setup.sh"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
source "$root/scripts/sanitizers/compiler.sh"
cmake -S "$root" -B "$build" -G Ninja "${compiler[@]}" -DZV_WERROR=OFF -DZV_SIZE_OPTIMIZED=OFF -DZV_BUILD_BENCH=OFF -DZV_UNITY=ON -DZV_TEST_FILES_PER_PROCESS="${ZV_TEST_FILES_PER_PROCESS:-0}" -DZV_TEST_COMPILE_OPTIONS=-O0 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
  "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "${ZV_JOBS:-$(nproc)}"
supp="$root/scripts/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:strict_string_checks=1:check_initialization_order=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp:${UBSAN_OPTIONS:-}"
cd "$build"
ctest --output-on-failure -j "${ZV_JOBS:-$(nproc)}" "$@"
