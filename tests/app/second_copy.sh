#!/bin/sh
# Starts the game headless on a data folder, then a second copy on the same
# folder: the second must say the game is already running and exit with 1.
set -u
game="$1"
data="$2"
rm -rf "$data"
"$game" --headless --data-dir "$data" &
first=$!
trap 'kill $first 2>/dev/null' EXIT
# wait until the first copy holds the folder (its store exists)
i=0
while [ ! -e "$data/prefs.sqlite3" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
out=$("$game" --headless --frames 1 --data-dir "$data" 2>&1)
status=$?
echo "$out"
[ $status -eq 1 ] || { echo "second copy exited with $status, expected 1"; exit 1; }
echo "$out" | grep -q "already running" || { echo "second copy did not say the game is already running"; exit 1; }
kill $first && wait $first
# and once the first copy is gone the folder is free again
"$game" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1 || { echo "folder still locked after the first copy ended"; exit 1; }
