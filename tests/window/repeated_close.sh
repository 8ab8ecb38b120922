#!/usr/bin/env bash
# Closing the game again and again in a real window on Xorg's dummy driver: a quit request (SIGTERM)
# on the title screen, then Space once the thank-you window is up. Every close must end with exit
# code 0, no X error on standard error, Setup.ini written and the log's last line in place.
# Usage: repeated_close.sh <folder with the zibbo executable and Files/> [closes, 16 unless given]
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR
source_dir=$1
closes=${2:-16}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
start_dummy_x

# The title window, or the thank-you window that follows it at 640x480.
titled_window() {
  local id
  for id in $(xdotool search --name "$title" 2>/dev/null || true); do
    [ -z "${1:-}" ] || [ "$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')" = "$1" ] || continue
    echo "$id"
    return 0
  done
  return 1
}
ended() { ! kill -0 "$pid" 2>/dev/null; }

for run in $(seq "$closes"); do
  rm -rf "$work/zibbo" "$work/Files"
  copy_game "$source_dir" "$work"
  (cd "$work" && exec ./zibbo) 2>"$work/stderr.txt" &
  pid=$!
  wait_until 20 titled_window >/dev/null || fail "run $run: no window titled '#234 : Zibbo Rattlebang'"
  # The title's start-up wait, 2.5 s from just before the window, often over once the set-up is.
  sleep 2.6 &
  splash=$!
  wait_until 60 loaded 1 || fail "run $run: the first display set-up did not finish"
  wait "$splash"
  ended && fail "run $run: the program ended before its title screen"
  kill -TERM "$pid"
  wait_until 20 titled_window 640x480 >/dev/null || fail "run $run: no 640x480 thank-you window"
  thanks=$(titled_window 640x480)
  xdotool mousemove --window "$thanks" 320 240
  sleep 0.3  # its wait ignores a key held when it begins
  xdotool keydown space sleep 0.1 keyup space
  wait_until 10 ended || fail "run $run: Space did not end the thank-you screen"
  status=0
  wait "$pid" || status=$?
  pid=0
  if grep -q 'X Error' "$work/stderr.txt"; then
    cat "$work/stderr.txt"
    fail "run $run: an X error on standard error"
  fi
  [ "$status" -eq 0 ] || fail "run $run: exit code $status"
  [ -f "$work/Files/Setup.ini" ] || fail "run $run: no Setup.ini written"
  last=$(tr -d '\r' < "$work/Files/Debug.txt" | tail -n 1)
  [ "$last" = "Play again, soon!!" ] || fail "run $run: the log ends with '$last'"
done
echo "PASS: $closes closes, each with exit code 0, no X error, Setup.ini and the log's last line"
