#!/usr/bin/env bash
# Walks a journey that must fail: passes when the walk ends with status 1 (no sanitizer report) and what it printed
# holds every text the journey's "# expect: " lines give.
#   expect-failure.sh <build folder> <journey file>
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$(bash "$here/walk.sh" "$1" "$2" "$1/journey-output/failing-$(basename "$2" .txt)" 2>&1)"
status=$?
printf '%s\n' "$out"
if [ "$status" -ne 1 ]; then
  echo "expect-failure: the walk ended with status $status, not 1" >&2
  exit 1
fi
# A sanitizer's report ends a process with status 1 too: the walk must have ended on its step.
if grep -q 'ERROR: [A-Za-z]*Sanitizer' <<<"$out"; then
  echo "expect-failure: the walk ended with a sanitizer's report" >&2
  exit 1
fi
while IFS= read -r line; do
  want="${line#\# expect: }"
  if ! grep -qF -- "$want" <<<"$out"; then
    echo "expect-failure: the walk did not say: $want" >&2
    exit 1
  fi
done < <(grep '^# expect: ' "$2")
exit 0
