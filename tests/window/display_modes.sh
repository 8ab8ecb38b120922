#!/usr/bin/env bash
# Display set-up against a real list of modes: Xorg's dummy video driver with the Modelines of
# xorg-dummy.conf (1366x768, 1280x800, 1024x768, 1280x1024, 800x600, 640x480 at 24 bits). The
# server keeps its terminal and leaves the virtual terminals alone: detaching would end the caller.
# Usage: display_modes.sh <folder with the zibbo executable and Files/>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR
source_dir=$1
source "$(dirname "$0")/copy_game.sh"
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
# Never "kill 0": that would end the whole process group, the test runner with it.
stop() { [ "${1:-0}" -gt 0 ] && kill "$1" 2>/dev/null || true; }
cleanup() {
  stop "${pid:-0}"
  stop "${xorg:-0}"
  rm -rf "$work"
}
trap cleanup EXIT
Xorg "$display" -config "$here/xorg-dummy.conf" -noreset -nolisten tcp -keeptty -novtswitch -sharevts -logfile "$work/xorg.log" \
  >/dev/null 2>&1 &
xorg=$!
for _ in $(seq 100); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xorg with the dummy driver did not start"; exit 1; }
export DISPLAY=$display

# Runs the game with a Setup.ini, closes it, and checks that the log holds the expected lines.
run_case() {
  local name=$1 setup=$2
  shift 2
  rm -rf "$work/game"
  mkdir -p "$work/game"
  copy_game "$source_dir" "$work/game"
  printf '%b' "$setup" > "$work/game/Files/Setup.ini"
  "$work/game/zibbo" 2>/dev/null &
  pid=$!
  sleep 4
  xdotool keydown alt keydown F4 sleep 0.3 keyup F4 keyup alt
  sleep 1
  kill -0 "$pid" 2>/dev/null && xdotool keydown space sleep 0.3 keyup space
  wait "$pid" || { echo "FAIL: $name: exit code $?"; exit 1; }
  pid=0
  local log
  log=$(tr -d '\r' < "$work/game/Files/Debug.txt")
  for line in "$@"; do
    grep -qxF -- "$(printf '%b' "$line")" <<<"$log" || {
      echo "FAIL: $name: no log line '$line'"
      echo "$log"
      exit 1
    }
  done
  echo "PASS: $name"
}

run_case "full screen 1280x800" 'Fullscreen = True\r\nWidth=1280\r\nHeight=800\r\n' \
  '\tRequested Resolution : 1280x800' '\tResolution : 1280x800,24' '\tWidescreen mode B (10:16)!'
run_case "window 1366x768" 'Width=1366\r\nHeight=768\r\n' \
  '\tResolution : 1366x768,0' '\tWidescreen mode!'
run_case "5:4 request falls back" 'Width=1280\r\nHeight=1024\r\n' \
  '\tRequested Resolution : 1280x1024' '\tResolution : 800x600,0'
run_case "full screen 1024x768" 'Fullscreen=on\r\nWidth=1024\r\nHeight=768\r\n' \
  '\tSetting to Fullscreen' '\tResolution : 1024x768,24'
