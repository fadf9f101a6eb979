#!/usr/bin/env bash
# Sets up the machine, builds, starts the bundled local back end and runs the application
# headless against it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZV_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
mkdir -p "$build"
if ! "$root/scripts/build.sh" > "$build/run-build.log" 2>&1; then
  tail -n 40 "$build/run-build.log" >&2
  echo "run: the build failed (full log: $build/run-build.log)" >&2
  exit 1
fi
backend_pid=""
cleanup() { if [ -n "$backend_pid" ]; then kill "$backend_pid" 2>/dev/null || true; fi; }
trap cleanup EXIT
if [ -x "$build/bin/zv-localbackend" ]; then
  port_file="$(mktemp)"
  "$build/bin/zv-localbackend" --port 0 --port-file "$port_file" &
  backend_pid=$!
  for _ in $(seq 1 100); do [ -s "$port_file" ] && break; sleep 0.05; done
  export ZV_LOCAL_BACKEND="http://127.0.0.1:$(cat "$port_file")"
  export ZV_INFO_GRAPHQL_URL="${ZV_INFO_GRAPHQL_URL:-$ZV_LOCAL_BACKEND/graphql}"
  export ZV_INFO_DOCUMENT_DATABASE_URL="${ZV_INFO_DOCUMENT_DATABASE_URL:-$ZV_LOCAL_BACKEND}"
  export ZV_INFO_REMOTE_CONFIG_URL="${ZV_INFO_REMOTE_CONFIG_URL:-$ZV_LOCAL_BACKEND/remote-config/v1/config}"
  rm -f "$port_file"
fi
export ZV_BUNDLE_ROOT="$build/bundles"
export ZV_DATA_ROOT="${ZV_DATA_ROOT:-$build/run-data}"
"$build/bin/Zadovov" "$@"
