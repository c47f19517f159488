#!/usr/bin/env bash
# Injects a fault at every read and every write of a game file that the installer, the daily run,
# the turn reset and the uninstaller make on a small universe, one run per fault, and checks each
# stop (the normal test run injects a spread sample of them). Builds into build/ first.
#
#   bash scripts/faults.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target e2e_tests
ZORV_FAULT_STEP=1 build/tests/e2e_tests --gtest_filter='Fault*'
