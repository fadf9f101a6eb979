#!/usr/bin/env bash
# Configures and builds everything into build/ (or $ZV_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_BUILD_DIR:-$root/build}"
werror=OFF
if [ "${CI:-}" = "true" ] || [ "${ZV_WERROR:-}" = "ON" ]; then werror=ON; fi
cmake -S "$root" -B "$build" -G Ninja -DZV_WERROR=$werror >/dev/null
cmake --build "$build" -j "$(nproc)" "$@"
