#!/usr/bin/env bash
# Fuzz targets built with clang and libFuzzer (plus AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-fuzz/ (or $ZV_FUZZ_BUILD_DIR).
#   bash scripts/fuzz.sh replay                 runs every seed corpus once (a CI step)
#   bash scripts/fuzz.sh run <Target> [seconds] fuzzes one target (e.g. URLFuzzer) for a while,
#                                               keeping new inputs in build-fuzz/corpus/<Target>
#   bash scripts/fuzz.sh list                   names the targets
# Without clang or libFuzzer, `replay` says so and leaves the corpora to the plain driver that
# the ordinary build runs under CTest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_FUZZ_BUILD_DIR:-$root/build-fuzz}"
mode="${1:-replay}"
corpora="$root/fuzz/corpus"

targets() { for d in "$corpora"/*/; do basename "$d"; done; }
if [ "$mode" = "list" ]; then targets; exit 0; fi

clangxx="$(command -v clang++ || true)"
clangc="$(command -v clang || true)"
libfuzzer="$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null | head -n1 || true)"
if [ -z "$clangxx" ] || [ -z "$clangc" ] || [ -z "$libfuzzer" ]; then
  echo "fuzz: clang or libFuzzer is not installed; the seed corpora replay through the plain driver under CTest"
  [ "$mode" = "replay" ] && exit 0
  exit 1
fi

"$root/scripts/setup.sh"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_C_COMPILER="$clangc" \
  -DZV_BUILD_TESTS=OFF -DZV_BUILD_BENCH=OFF -DZV_SIZE_OPTIMIZED=OFF -DZV_UNITY=ON -DZV_FUZZ_ENGINE=libfuzzer -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" \
  "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "${ZV_JOBS:-$(nproc)}" --target zv_fuzz
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

case "$mode" in
  replay)
    for t in $(targets); do
      echo "fuzz: replaying $t"
      "$build/fuzz/fuzz_$t" -rss_limit_mb=4096 "$corpora/$t"/* 2>&1 | tail -n 3
      [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz: $t failed on its corpus"; exit 1; }
    done
    ;;
  run)
    t="${2:?name a target: bash scripts/fuzz.sh list}"
    seconds="${3:-600}"
    mkdir -p "$build/corpus/$t" "$build/crashes/$t"
    # New inputs go to the build's corpus; the seeds in the tree stay as they are.
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=4096 -max_len=200000 \
      -artifact_prefix="$build/crashes/$t/" "$build/corpus/$t" "$corpora/$t"
    ;;
  *)
    echo "usage: bash scripts/fuzz.sh [replay|run <Target> [seconds]|list]" >&2
    exit 2
    ;;
esac
