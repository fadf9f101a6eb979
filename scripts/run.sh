#!/usr/bin/env bash
# Sets up the machine, builds what the walk runs (the application, the local back end and the
# keyboard), and walks a journey through the application running headless against the bundled
# local back end, printing each screen it reaches.
#   bash scripts/run.sh [journey file]     (default: tools/journeys/main-road.txt)
# A keyboard journey (one with the line "# process: keyboard", such as tools/journeys/keyboard.txt)
# walks the keyboard extension instead, after the application journey it names.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_BUILD_DIR:-$root/build}"
journey="${1:-$root/tools/journeys/main-road.txt}"
[ -f "$journey" ] || journey="$root/tools/journeys/launch.txt"
targets=(Zadovov zv-movie zv-codereader zv-localbackend zv-keyboard zv-keyboard-host)

echo "run: checking the machine's packages (scripts/setup.sh)"
"$root/scripts/setup.sh"
mkdir -p "$build"
log="$build/run-build.log"
echo "run: building ${targets[*]} into $build (full log: $log)"
# Ninja's "[done/total]" lines become one progress line on a terminal, a line every tenth
# otherwise; everything goes to the log.
show_progress() {
  local shown=-1 line done total tenth
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      done="${BASH_REMATCH[1]}"
      total="${BASH_REMATCH[2]}"
      if [ -t 1 ]; then
        printf '\rrun: build step %s of %s' "$done" "$total"
      else
        tenth=$((done * 10 / total))
        if [ "$tenth" -ne "$shown" ]; then
          shown=$tenth
          echo "run: build step $done of $total"
        fi
      fi
    fi
  done
  if [ -t 1 ]; then printf '\n'; fi
}
: >"$log"
set +e
"$root/scripts/build.sh" --target "${targets[@]}" 2>&1 | show_progress
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "run: the build failed (full log: $log)" >&2
  exit 1
fi
echo "run: built"
# The run's own data folder in the build starts empty each time, as a fresh installation. A data
# folder the caller names is hers: the walk uses it as it stands (made when missing) and never
# removes it.
if [ -n "${ZV_DATA_ROOT:-}" ]; then
  mkdir -p "$ZV_DATA_ROOT"
else
  export ZV_DATA_ROOT="$build/run-data"
  rm -rf "$ZV_DATA_ROOT"
  mkdir -p "$ZV_DATA_ROOT"
fi
pictures="$build/run-output/$(basename "$journey" .txt)"
rm -rf "$pictures"
echo "run: walking $journey against the local back end (data in $ZV_DATA_ROOT, pictures in $pictures)"
exec bash "$root/tools/journeys/walk.sh" "$build" "$journey" "$pictures"
