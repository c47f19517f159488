#!/usr/bin/env bash
# Builds what is needed, makes a demo universe in demo/ and plays the faction's day on it.
#
#   demo/game/  the game's data directory, written by mkuniverse
#   demo/run/   the module's own folder: settings, installation record, log, navigation data
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j "$jobs" --target zorvashi mkuniverse twdump

rm -rf demo
mkdir -p demo/game demo/run
game_dir="$(pwd)/demo/game/"
build/mkuniverse --seed 2002 --sectors 1000 demo/game

# The settings the editor offers for a new file, on the demo's game.
sed "s|@GAME_DIR@|${game_dir}|" scripts/demo/ZORVASHI.INI > demo/run/ZORVASHI.INI
# Where the faction lives: the installer writes this file; until it does, the demo names a home.
printf '500\r\n1\r\n' > demo/run/ZORVASHI.DAT

cd demo/run
echo
echo "=== Day 1: the first run builds the navigation data; its question is answered with 45"
echo 45 | ../../build/zorvashi
echo
echo "=== Day 2: the navigation data is loaded from its files"
../../build/zorvashi < /dev/null
echo
echo "=== The end of the log, demo/run/ZORVASHI.LOG (code page 437 with colour sequences; try"
echo "    'iconv -f CP437 -t UTF-8 demo/run/ZORVASHI.LOG' on a terminal):"
iconv -f CP437 -t UTF-8 ZORVASHI.LOG | tr -d '\r' | sed 's/\x1b\[[0-9;]*m//g' | tail -n 12
