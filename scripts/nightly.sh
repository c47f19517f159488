#!/usr/bin/env bash
# The faction's night, for the BBS's nightly event or cron: the turn reset, then the daily run,
# in the module's folder. The game must not run meanwhile (the programs refuse with exit code 98
# when they see it running).
#
#   nightly.sh MODULE_DIR [MAIL_ADDRESS]
#
# The programs are taken from ZORV_BIN when it is set, otherwise from the PATH. The night's
# account (plain text: the output is not a terminal) is kept in MODULE_DIR/NIGHTLY.TXT, next to
# ZORVASHI.LOG, which the programs append to and which is never removed here. With an address and
# the mail command, the account is mailed; otherwise it is printed. A program that ends with a
# code other than 0 stops the night: the daily run does not follow a failed turn reset, and this
# script ends with that program's code.
set -uo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: nightly.sh MODULE_DIR [MAIL_ADDRESS]" >&2
  exit 2
fi
module_dir=$1
address=${2:-}
bin=${ZORV_BIN:+${ZORV_BIN%/}/}

cd "$module_dir" || { echo "nightly: cannot enter $module_dir" >&2; exit 2; }
account=NIGHTLY.TXT
: > "$account" || { echo "nightly: cannot write $module_dir/$account" >&2; exit 2; }

code=0
for program in zorvturn zorvashi; do
  echo "=== $program, $(date '+%Y-%m-%d %H:%M:%S')" >> "$account"
  "${bin}$program" < /dev/null >> "$account" 2>&1
  code=$?
  echo "=== $program ended with exit code $code" >> "$account"
  [ "$code" -eq 0 ] || break
done

subject="zorvashi nightly on $(hostname): exit code $code"
if [ -n "$address" ] && command -v mail > /dev/null; then
  # The address is handed over as an argument of its own, never as an option.
  mail -s "$subject" -- "$address" < "$account"
else
  echo "$subject"
  cat "$account"
fi
exit "$code"
