#!/usr/bin/env bash
# Puts a copy of the game's files back: every file of a dated folder of ZORVASHI.BAK replaces the
# game's file of the same name. Each file is written under a temporary name beside its place and
# then moved there, so a game file is always either the old or the restored one.
#
#   bash scripts/restore-backup.sh ZORVASHI.BAK/20261213-040512 /srv/bbs/tw2002
#
# The game and the module's programs must not run meanwhile.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BACKUP_FOLDER GAME_FOLDER" >&2
  exit 2
fi
backup=$1
game=$2
if [ ! -f "$backup/TWCFIG.DAT" ]; then
  echo "$backup holds no copy of the game's files (no TWCFIG.DAT)." >&2
  exit 1
fi
if [ ! -d "$game" ]; then
  echo "$game is no folder." >&2
  exit 1
fi

for file in "$backup"/*; do
  name=$(basename -- "$file")
  target="$game/$name"
  # The game's own name for the file, whatever its letter case there.
  existing=$(find "$game" -maxdepth 1 -iname "$name" -type f -print -quit)
  [ -n "$existing" ] && target=$existing
  temporary=$(mktemp "$game/.restore.XXXXXX")
  cp -- "$file" "$temporary"
  if [ -e "$target" ]; then
    chmod --reference="$target" "$temporary"
    chown --reference="$target" "$temporary" 2>/dev/null || true
  fi
  mv -f -- "$temporary" "$target"
  echo "restored $target"
done
sync
