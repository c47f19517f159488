#!/usr/bin/env bash
# Fails when a C++ file of the project differs from its clang-format form. The formatter is pinned
# to Debian's clang-format-14 (installed by scripts/install-deps.sh): another release formats some
# constructs differently, and the check must not depend on the machine.
#
#   scripts/check-format.sh          check every tracked file
#   scripts/check-format.sh --fix    rewrite the files that differ
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=clang-format-14
if ! command -v "$formatter" > /dev/null; then
  echo "check-format: $formatter is not installed (run scripts/install-deps.sh)" >&2
  exit 2
fi

mapfile -t files < <(git ls-files -- '*.cc' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$formatter" --dry-run --Werror "${files[@]}" 2> "$report"; then
  grep -E '^[^ ].*: (error|warning):' "$report" | cut -d: -f1 | sort -u | sed 's/^/  not formatted: /'
  echo "check-format: run 'scripts/check-format.sh --fix'" >&2
  exit 1
fi
