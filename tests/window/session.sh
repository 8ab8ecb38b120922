#!/usr/bin/env bash
# A player's sessions in a real window under Xvfb, driven with xdotool:
#  1. start from another folder, wait for the title, F11 for a screenshot, a quit request (SIGTERM,
#     as the window's close button) to the thank-you screen, which waits for a key; Space leaves;
#  2. start asking for 1024x768, which Xvfb's one 5:4 mode does not list, so the window falls back to
#     800x600; Alt+F4 held: the thank-you screen ends at once on the held keys;
#  3. Ctrl+C (SIGINT) is a quit request: it leads to the thank-you screen, and a second one ends it.
# Both must end with exit code 0 and leave Setup.ini, scores.dat and the log's closing lines.
# Usage: session.sh <folder with the zibbo executable and Files/>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR
source_dir=$1
source "$(dirname "$0")/copy_game.sh"
if [ -z "${ZIBBO_UNDER_XVFB:-}" ]; then
  export ZIBBO_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
work=$(mktemp -d)
pid=0
# Never "kill 0": that would end the whole process group, the test runner with it.
trap '[ "$pid" -gt 0 ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
title='^#234 : Zibbo Rattlebang$'
fail() {
  echo "FAIL: $*"
  echo "--- Debug.txt"; tr -d '\r' < "$work/Files/Debug.txt" || true
  echo "--- stderr"; grep -v -E '^(ALSA lib|AL lib)' "$work/stderr.txt" || true
  exit 1
}

start() {
  rm -rf "$work/zibbo" "$work/Files"
  copy_game "$source_dir" "$work"
  [ -z "${1:-}" ] || printf '%b' "$1" > "$work/Files/Setup.ini"
  (cd / && exec "$work/zibbo") 2>"$work/stderr.txt" &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "$title" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled '#234 : Zibbo Rattlebang'"
  # The loading picture and the engine test (slower on a busy machine), then the start-up wait.
  for _ in $(seq 300); do
    tr -d '\r' < "$work/Files/Debug.txt" 2>/dev/null | grep -qxF 'Finished Loading' && break
    sleep 0.1
  done
  sleep 2
}

finish() {
  local status=0
  wait "$pid" || status=$?
  pid=0
  [ "$status" -eq 0 ] || fail "exit code $status"
  local tail
  tail=$(tr -d '\r' < "$work/Files/Debug.txt" | tail -n 5 | paste -sd '|')
  [ "$tail" = "Closing Up||Bye!||Play again, soon!!" ] || fail "last log lines: $tail"
  [ -f "$work/Files/Setup.ini" ] || fail "no Setup.ini written"
  [ -f "$work/Files/234/scores.dat" ] || fail "no scores.dat written"
  [ ! -e "$work/Files/234/crash.dat" ] || fail "crash.dat left behind"
}

start
kill -0 "$pid" 2>/dev/null || fail "the program ended before its title screen"
xdotool key --window "$window" F11
shot=""
for _ in $(seq 100); do  # the file is complete once the log says so
  if tr -d '\r' < "$work/Files/Debug.txt" | grep -q $'^\tSaved Screenshot 1$'; then
    shot=$(ls "$work"/Files/*.png 2>/dev/null | head -1 || true)
    break
  fi
  sleep 0.1
done
[ -n "$shot" ] || fail "F11 saved no screenshot in Files/"
case "$(basename "$shot")" in
  "Zibbo Rattlebang (Screenshot_"*")".png) ;;
  *) fail "screenshot named $(basename "$shot")" ;;
esac
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "800x600" ] || fail "screenshot is $size, not the window's 800x600"
colours=$(convert "$shot" -format '%k' info:)
[ "$colours" -gt 16 ] || fail "the screenshot holds only $colours colours"

kill -TERM "$pid"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "the thank-you screen did not wait for a key"
thanks=$(xdotool search --name "$title" | head -1)
[ -n "$thanks" ] || fail "the thank-you window has no title"
[ "$(xdotool getwindowgeometry "$thanks" | awk '/Geometry/ {print $2}')" = "640x480" ] ||
  fail "the thank-you window is not 640x480"
xdotool keydown space sleep 0.3 keyup space
finish
echo "PASS: screenshot, close request, thank-you screen, key"

start 'Width=1024\r\nHeight=768\r\n'
xdotool keydown alt keydown F4 sleep 0.3 keyup F4 keyup alt
finish
log=$(tr -d '\r' < "$work/Files/Debug.txt")
grep -qxF $'\tRequested Resolution : 1024x768' <<<"$log" || fail "the request was not read"
grep -qxF $'\tResolution : 800x600,0' <<<"$log" || fail "no fallback to 800x600"
grep -qxF 'Width=800' < <(tr -d '\r' < "$work/Files/Setup.ini") || fail "Setup.ini keeps the unlisted width"
echo "PASS: unlisted size falls back to 800x600, Alt+F4"

start
kill -INT "$pid"
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "Ctrl+C ended the program without the thank-you screen"
xdotool search --name "$title" >/dev/null || fail "no thank-you window after Ctrl+C"
kill -INT "$pid"
finish
echo "PASS: Ctrl+C asks to quit, a second Ctrl+C leaves the thank-you screen"
