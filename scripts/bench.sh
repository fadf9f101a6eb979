#!/usr/bin/env bash
# Builds and runs every benchmark.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
for b in "$build"/bench/bench_*; do
  case "$b" in */bench_bare_launch) continue ;; esac
  [ -x "$b" ] && "$b" "$@"
done
