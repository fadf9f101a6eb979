#!/usr/bin/env bash
# Builds and runs every benchmark; ends with status 1 when any of them failed (a benchmark whose
# own work fails says so and exits non-zero instead of printing a figure), after running the rest.
#   bash scripts/bench.sh [benchmark arguments...]
#   bash scripts/bench.sh --smoke [benchmark arguments...]   every benchmark once, as briefly as it
#       can (ZV_BENCH_SMOKE=1: one iteration each, the journey benchmark over one journey): a CI
#       check that each still works, not a measure
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_BUILD_DIR:-$root/build}"
if [ "${1:-}" = "--smoke" ]; then
  shift
  export ZV_BENCH_SMOKE=1
fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
failed=()
for b in "$build"/bench/bench_*; do
  # The bare processes are the benchmarks' baselines, started by them.
  case "$b" in */bench_bare_*) continue ;; esac
  [ -x "$b" ] || continue
  echo "bench: $(basename "$b")"
  "$b" "$@" || failed+=("$(basename "$b")")
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "bench: failed: ${failed[*]}" >&2
  exit 1
fi
