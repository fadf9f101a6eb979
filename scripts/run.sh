#!/usr/bin/env bash
# Sets up the machine, builds, and walks a journey through the application running headless
# against the bundled local back end, printing each screen it reaches.
#   bash scripts/run.sh [journey file]     (default: tools/journeys/main-road.txt)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_BUILD_DIR:-$root/build}"
journey="${1:-$root/tools/journeys/main-road.txt}"
[ -f "$journey" ] || journey="$root/tools/journeys/launch.txt"
"$root/scripts/setup.sh"
mkdir -p "$build"
if ! "$root/scripts/build.sh" > "$build/run-build.log" 2>&1; then
  tail -n 40 "$build/run-build.log" >&2
  echo "run: the build failed (full log: $build/run-build.log)" >&2
  exit 1
fi
export ZV_DATA_ROOT="${ZV_DATA_ROOT:-$build/run-data}"
rm -rf "$ZV_DATA_ROOT"
mkdir -p "$ZV_DATA_ROOT"
pictures="$build/run-output/$(basename "$journey" .txt)"
rm -rf "$pictures"
echo "run: walking $journey (pictures in $pictures)"
exec bash "$root/tools/journeys/walk.sh" "$build" "$journey" "$pictures"
