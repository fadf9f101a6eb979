#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer into build-tsan/ (or $ZV_TSAN_BUILD_DIR) and runs them.
# Not a CI step: a person starts it after touching queues, sessions or stores.
#   bash scripts/tsan.sh [ctest arguments...]   e.g. bash scripts/tsan.sh -R sdk_
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_TSAN_BUILD_DIR:-$root/build-tsan}"
"$root/scripts/setup.sh"
flags="-fsanitize=thread -fno-omit-frame-pointer -Wno-maybe-uninitialized"
cmake -S "$root" -B "$build" -G Ninja -DZV_WERROR=OFF -DZV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread" \
  "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread" >/dev/null
cmake --build "$build" -j "${ZV_JOBS:-$(nproc)}"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/sanitizers/tsan.supp:${TSAN_OPTIONS:-}"
cd "$build"
ctest --output-on-failure -j "${ZV_JOBS:-$(nproc)}" "$@"
