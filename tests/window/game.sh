#!/usr/bin/env bash
# Two games in a real window under Xvfb, played with xdotool as a player would:
#  1. Space starts an Easy game; the first verse is typed; F11 saves a screenshot of the running
#     game; the pause menu's Quit ends it;
#  2. Down twice chooses Hard; Space starts it; wrong characters run its clock out; the yellow
#     "Game Over" banner stands over the last frame;
# right after the second game (the program still running) scores.dat holds both records, newest
# first. Escape then closes the program, which must end with exit code 0.
# Usage: game.sh <folder with the zibbo executable and Files/> <the rhyme's source file>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR
source_dir=$1
source "$(dirname "$0")/copy_game.sh"
rhyme_source=$2
if [ -z "${ZIBBO_UNDER_XVFB:-}" ]; then
  export ZIBBO_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
work=$(mktemp -d)
pid=0
# Never "kill 0": that would end the whole process group, the test runner with it.
trap '[ "$pid" -gt 0 ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  echo "--- Debug.txt"; tr -d '\r' < "$work/Files/Debug.txt" || true
  echo "--- scores.dat"; cat "$work/Files/234/scores.dat" 2>/dev/null || true
  exit 1
}
# A key held long enough for screens that sample keys once a pass.
press() { xdotool keydown "$1" sleep 0.3 keyup "$1"; sleep 0.2; }
records() { tr -d '\r' < "$work/Files/234/scores.dat" 2>/dev/null | grep -c '|Player|' || true; }
wait_for_records() {
  for _ in $(seq 100); do
    [ "$(records)" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "scores.dat does not hold $1 records"
}

verse=$(sed -n 's/^    "\(.*\)",$/\1/p' "$rhyme_source" | awk 'NR <= 4' | tr -d '\n')
[ "${#verse}" -gt 100 ] || fail "no verse read from $rhyme_source"

copy_game "$source_dir" "$work"
(cd / && exec "$work/zibbo") 2>"$work/stderr.txt" &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^#234 : Zibbo Rattlebang$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no game window"
sleep 6  # the loading picture, the engine test and the title's start-up wait

# --- 1. an Easy game: the first verse, a screenshot, Quit in the pause menu
press space
sleep 0.5
xdotool type --delay 40 "$verse"
sleep 1
xdotool key F11
shot=""
for _ in $(seq 100); do
  if tr -d '\r' < "$work/Files/Debug.txt" | grep -q $'^\tSaved Screenshot 1$'; then
    shot=$(ls "$work"/Files/*.png | head -1)
    break
  fi
  sleep 0.1
done
[ -n "$shot" ] || fail "F11 saved no screenshot of the game"
colours=$(convert "$shot" -format '%k' info:)
[ "$colours" -gt 200 ] || fail "the game's screenshot holds only $colours colours"
[ -n "${ZIBBO_KEEP_SHOTS:-}" ] && cp "$shot" "$ZIBBO_KEEP_SHOTS/game.png"
xdotool keydown Escape sleep 0.3 keyup Escape
sleep 0.5
press Down
press space
wait_for_records 1
first=$(tr -d '\r' < "$work/Files/234/scores.dat")
# Quit 1; then no wrong character, four lines.
[ "$(sed -n 1p <<<"$first" | cut -d'|' -f6,8)" = "1|1" ] || fail "the first game's record: $first"
[ "$(sed -n 2p <<<"$first" | cut -d'|' -f2-4)" = "${#verse}|0|4" ] || fail "the verse was not typed cleanly: $first"

# --- 2. a Hard game run out by wrong characters
sleep 2  # the banner's pause, then the title
press Down
press Down
press space
sleep 0.5
xdotool type --delay 30 "$(printf '#%.0s' $(seq 45))"
banner=""
for n in $(seq 30); do
  import -window "$window" "$work/end$n.png"
  # The banner's yellow, pure, in the middle of the 800x600 window.
  yellow=$(convert "$work/end$n.png" -crop 600x120+100+240 +repage -fill black +opaque '#ffff00' \
    -fill white -opaque '#ffff00' -format '%[fx:int(mean*w*h)]' info:)
  if [ "$yellow" -gt 2000 ]; then
    banner="$work/end$n.png"
    break
  fi
done
[ -n "$banner" ] || fail "no yellow Game Over banner"
[ -n "${ZIBBO_KEEP_SHOTS:-}" ] && cp "$banner" "$ZIBBO_KEEP_SHOTS/banner.png"
wait_for_records 2
both=$(tr -d '\r' < "$work/Files/234/scores.dat")
# Newest first: the Hard game, not quit, ahead of the Easy one.
[ "$(sed -n 1p <<<"$both" | cut -d'|' -f6,8)" = "3|0" ] || fail "the Hard game's record: $both"
[ "$(sed -n 3p <<<"$both" | cut -d'|' -f6,8)" = "1|1" ] || fail "the Easy game is not second: $both"

sleep 2
press Escape
xdotool keydown space sleep 0.3 keyup space
status=0
wait "$pid" || status=$?
pid=0
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS: a verse typed, a screenshot of the game, Quit, a Hard game run out, the banner, both records"
