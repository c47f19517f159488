#!/usr/bin/env bash
# The whole product on a generated universe: the faction is installed, plays a number of game
# days (turn reset, daily run, then the game's day moves on as its own maintenance would), and is
# removed again. After each day a short summary shows what the faction holds and what it did.
#
#   bash scripts/demo.sh [--sectors N] [--days N] [--seed N] [--out DIR] [--no-build] [--bin DIR]
#
#   --sectors N   size of the universe (1000)        --days N   game days to play (7)
#   --seed N      seed of the universe (2002)        --out DIR  where everything goes (demo)
#   --no-build    use the programs already built     --bin DIR  where they are (build)
#
# ZORVASHI_SEED (2002 when unset) seeds the installation and the daily runs: the installer runs
# with ZORVASHI_SEED, day d with ZORVASHI_SEED + d, so the same seed gives the same days. What
# the demo leaves in DIR:
#
#   DIR/game/        the game's data directory
#   DIR/run/         the module's folder: settings, log, navigation data, backups, each run's
#                    account (install.txt, day-N.txt, uninstall.txt)
#   DIR/snapshots/   the game's files right after the installation and after the last day
#   DIR/saved/       ZORVASHI.UI and ZORVASHI.DAT as they were before the removal
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

sectors=1000
days=7
seed=2002
out=demo
build=yes
bin=build
while [ $# -gt 0 ]; do
  case "$1" in
    --sectors) sectors=$2; shift 2 ;;
    --days) days=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --no-build) build=no; shift ;;
    *) echo "demo: unknown option $1 (see the head of scripts/demo.sh)" >&2; exit 2 ;;
  esac
done
case "$days" in '' | *[!0-9]*) echo "demo: --days needs a number" >&2; exit 2 ;; esac
run_seed=${ZORVASHI_SEED:-2002}
case "$run_seed" in '' | *[!0-9]*) echo "demo: ZORVASHI_SEED must be a number" >&2; exit 2 ;; esac

if [ "$build" = yes ]; then
  scripts/install-deps.sh
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build build -j "$jobs" --target zorvinst zorvashi zorvturn zorvunin mkuniverse twday \
    twsummary > /dev/null
fi
bin=$(cd "$bin" && pwd)
for program in zorvinst zorvashi zorvturn zorvunin mkuniverse twday twsummary; do
  [ -x "$bin/$program" ] || { echo "demo: $bin/$program is not built" >&2; exit 2; }
done

rm -rf "$out"
mkdir -p "$out/game" "$out/run" "$out/snapshots" "$out/saved"
out=$(cd "$out" && pwd)
game="$out/game"
run="$out/run"

# Runs a program in the module's folder with its account kept in run/FILE; stops the demo with
# the program's exit code when it fails.
step() {
  local account=$1
  shift
  local code=0
  (cd "$run" && "$@") > "$run/$account" 2>&1 < /dev/null || code=$?
  if [ "$code" -ne 0 ]; then
    echo "demo: $(basename "$1") ended with exit code $code; its account is in $run/$account" >&2
    exit "$code"
  fi
}

echo "=== A universe of $sectors sectors (seed $seed)"
"$bin/mkuniverse" --seed "$seed" --sectors "$sectors" "$game" | sed "s|$out/||"
sed "s|@GAME_DIR@|$game/|" "$repo/scripts/demo/ZORVASHI.INI" > "$run/ZORVASHI.INI"

echo
echo "=== Installing the faction (the course-length question answered with 45)"
code=0
(cd "$run" && echo 45 | ZORVASHI_SEED="$run_seed" "$bin/zorvinst") > "$run/install.txt" 2>&1 || code=$?
if [ "$code" -ne 0 ]; then
  echo "demo: zorvinst ended with exit code $code; its account is in $run/install.txt" >&2
  exit "$code"
fi
echo "zorvinst: $(grep -c 'Converting sector' "$run/install.txt") sectors converted," \
  "$(grep -c 'Creating User' "$run/install.txt") players created"
cp -r "$game" "$out/snapshots/installed"

for day in $(seq 1 "$days"); do
  export ZORVASHI_SEED=$((run_seed + day))
  step "day-$day.txt" "$bin/zorvturn"
  step "day-$day-run.txt" "$bin/zorvashi"
  cat "$run/day-$day-run.txt" >> "$run/day-$day.txt"
  rm "$run/day-$day-run.txt"
  echo
  echo "=== Day $day (account in run/day-$day.txt)"
  "$bin/twsummary" "$game" "$run"
  # The night passes: the game's own maintenance moves its day on.
  "$bin/twday" "$game" > /dev/null
done
cp -r "$game" "$out/snapshots/played"

echo
echo "=== Removing the faction"
cp "$run/ZORVASHI.UI" "$run/ZORVASHI.DAT" "$out/saved/"
step uninstall.txt "$bin/zorvunin"
"$bin/twsummary" --removed "$game" "$out/saved"

echo
echo "=== The log, $run/ZORVASHI.LOG, is code page 437 with colour sequences: on a terminal"
echo "    iconv -f CP437 -t UTF-8 $run/ZORVASHI.LOG | less -R"
