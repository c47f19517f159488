#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (address and undefined-behaviour sanitizers on)
# and runs each one on its corpus for a bounded time.
#
#   bash scripts/fuzz.sh            30 seconds per target
#   bash scripts/fuzz.sh 3600       a long run: an hour per target
#
# The corpus kept in fuzz/corpus/<target>/ is read, never changed: new inputs go to a scratch
# folder. A crash stops the script with the input saved in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

scripts/install-deps.sh clang libclang-rt-14-dev
jobs=$(nproc 2>/dev/null || echo 2)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORV_BUILD_TESTS=OFF -DZORV_BUILD_FUZZ=ON -DZORV_SANITIZE=address,undefined >/dev/null
targets=$(basename -s .cc fuzz/*_fuzz.cc)
cmake --build build-fuzz -j "$jobs" --target $targets

findings=build-fuzz/findings
mkdir -p "$findings"
for target in build-fuzz/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus=fuzz/corpus/$name
  mkdir -p "$corpus"
  scratch=$(mktemp -d)
  echo "== $name: ${seconds}s"
  "$target" "$scratch" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/$name-" -print_final_stats=1 2>&1 |
    grep -E "^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|SUMMARY)" || true
  rm -rf "$scratch"
  if ls "$findings/$name-"* >/dev/null 2>&1; then
    echo "$name found a failing input: $(ls "$findings/$name-"*)" >&2
    exit 1
  fi
done
