#!/usr/bin/env bash
# The long soak run, apart from the test command: the faction installed on a generated universe
# plays a year of game days, each with random settings (settingsdoc --random), and after every day
# the records are checked against a copy taken before it (twcheck: each faction player with at
# most one ship, owners and sectors in range, no record file grown or shrunk, every record out of
# the faction's reach byte for byte as it was). At the end the daily runs may not have taken more
# than five times the median, but for the slowest 5 % of them: a run that slows down as the game's
# files fill up shows here, a moment the shared machine was busy elsewhere does not.
#
#   bash scripts/soak.sh [--days N] [--sectors N] [--seed N] [--out DIR] [--no-build] [--bin DIR]
#
# Defaults: 365 days, 1000 sectors, seed 2002, DIR a fresh temporary folder (removed at the end
# unless --out is given). Exit code 0 when every day passed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

days=365
sectors=1000
seed=2002
out=""
build=yes
bin=build
while [ $# -gt 0 ]; do
  case "$1" in
    --days) days=$2; shift 2 ;;
    --sectors) sectors=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    --no-build) build=no; shift ;;
    *) echo "soak: unknown option $1 (see the head of scripts/soak.sh)" >&2; exit 2 ;;
  esac
done

programs=(zorvinst zorvashi zorvturn mkuniverse twday twcheck settingsdoc)
if [ "$build" = yes ]; then
  scripts/install-deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target "${programs[@]}" > /dev/null
fi
bin=$(cd "$bin" && pwd)
if [ -z "$out" ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
else
  rm -rf "$out"
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
fi
game="$out/game"
run="$out/run"
before="$out/before"
mkdir -p "$game" "$run"

fail() {
  echo "soak: $*" >&2
  exit 1
}

"$bin/mkuniverse" --seed "$seed" --sectors "$sectors" "$game" > /dev/null
sed "s|@GAME_DIR@|$game/|" "$repo/scripts/demo/ZORVASHI.INI" > "$run/ZORVASHI.INI"
(cd "$run" && echo 45 | ZORVASHI_SEED=$seed "$bin/zorvinst") > "$run/install.txt" 2>&1 ||
  fail "zorvinst ended with exit code $? (see $run/install.txt)"

times=()
start=$(date +%s)
for day in $(seq 1 "$days"); do
  export ZORVASHI_SEED=$((seed * 1000 + day))
  "$bin/settingsdoc" --random "$ZORVASHI_SEED" "$game" > "$run/ZORVASHI.INI"
  rm -rf "$before"
  cp -r "$game" "$before"
  (cd "$run" && "$bin/zorvturn") > "$run/turn.txt" 2>&1 < /dev/null ||
    fail "day $day: zorvturn ended with exit code $? (see $run/turn.txt)"
  t0=$(date +%s%N)
  (cd "$run" && "$bin/zorvashi") > "$run/day.txt" 2>&1 < /dev/null ||
    fail "day $day: zorvashi ended with exit code $? (see $run/day.txt)"
  t1=$(date +%s%N)
  times+=($(((t1 - t0) / 1000000)))
  "$bin/twcheck" "$before" "$game" "$run" ||
    fail "day $day: the records broke an invariant (settings: seed $ZORVASHI_SEED)"
  "$bin/twday" "$game" > /dev/null
  if [ $((day % 30)) -eq 0 ]; then
    echo "soak: day $day of $days, $(($(date +%s) - start)) s so far"
  fi
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((${#sorted[@]} / 2))]}
slowest=${sorted[$((${#sorted[@]} - 1))]}
p95=${sorted[$((${#sorted[@]} * 95 / 100))]}
echo "soak: $days days in $(($(date +%s) - start)) s; daily run median $median ms," \
  "95th percentile $p95 ms, slowest $slowest ms"
# Five times the median, and never less than a quarter of a second: a run of a few milliseconds
# may be held up that long by the machine alone.
limit=$((median * 5 > 250 ? median * 5 : 250))
[ "$p95" -le "$limit" ] || fail "the slowest 5 % of the daily runs took $p95 ms or more, over $limit ms"
echo "soak: every day passed"
