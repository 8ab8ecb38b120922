#!/usr/bin/env bash
# The pause menu in a real window on Xorg's dummy driver, driven with xdotool: Space starts a game,
# Escape shows the menu over the frozen game with "Continue" highlighted, Down and Space choose
# "Quit", and the game ends with its result on disk, marked as quit, under a "Game Over" banner that
# stands over the game as it was before Escape, at 800x600 and again at 1280x960. Set ZIBBO_SHOTS to a
# folder to keep the screenshots.
# Usage: pause_menu.sh <folder with the zibbo executable and Files/>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
start_dummy_x
start_game 'Width=800\r\nHeight=600\r\n'

press() { xdotool keydown --window "$window" "$1" sleep 0.3 keyup --window "$window" "$1"; }
# Pure yellow pixels in a box of the window's picture: the highlighted item's text.
yellow_in() { convert "$work/$1.png" -crop "$2" +repage -fill black +opaque 'rgb(255,255,0)' -format '%[fx:int(mean*w*h*3/2)]' info:; }

# Percent of the window that differs between two shots, leaving out the middle where the banner
# stands (5/8 of the width, 1/4 of the height). Compared at an eighth of the size, so that the
# leaves swaying and the smoke drifting count for little and a different picture for much.
differ_outside_banner() {
  local bw=$((window_w * 5 / 8)) bh=$((window_h / 4))
  local box="rectangle $(((window_w - bw) / 2)),$(((window_h - bh) / 2)) $(((window_w + bw) / 2)),$(((window_h + bh) / 2))"
  local shot count
  for shot in "$1" "$2"; do
    convert "$work/$shot.png" -fill black -draw "$box" -scale 12.5% "$work/$shot-outside.png"
  done
  count=$(compare -metric AE -fuzz 10% "$work/$1-outside.png" "$work/$2-outside.png" null: 2>&1 || true)
  echo $((${count%%.*} * 100 * 64 / (window_w * window_h)))
}

# After Quit the banner must stand over the game as it was when Escape was pressed: nearly the same
# picture as a shot taken just before (only the leaves, the smoke and the cursor move on), and
# nothing like the turned and scattered menu.
check_banner_over_game() {
  local like_game like_menu
  [ "$(yellow_in banner "$((window_w / 2))x$((window_h / 8))+$((window_w / 4))+$((window_h * 7 / 16))")" -gt 200 ] ||
    fail "no yellow \"Game Over\" in the middle of the window"
  like_game=$(differ_outside_banner game banner)
  like_menu=$(differ_outside_banner paused banner)
  echo "banner at ${window_w}x${window_h}: ${like_game}% differ from the game, ${like_menu}% from the menu"
  [ "$like_game" -le 25 ] || fail "the banner does not stand over the last game frame (${like_game}% differ)"
  [ "$like_menu" -ge 45 ] || fail "the banner looks like the pause menu (${like_menu}% differ)"
}

# Space starts a game; a shot of it, then Escape and a shot of the menu.
play_then_pause() {
  press space
  sleep 3
  shoot game
  press Escape
  sleep 1.5
  shoot paused
}

play_then_pause
# "Continue" in yellow, 20 units indented, on the panel at (128, 360) of the 1280x960 design:
# rows at 420 and 480 design units, 262 and 300 pixels down.
continue_yellow=$(yellow_in paused 160x30+85+260)
quit_yellow=$(yellow_in paused 160x30+85+298)
[ "$continue_yellow" -gt 20 ] || fail "no yellow \"Continue\" on the pause menu ($continue_yellow pixels)"
[ "$quit_yellow" -lt 5 ] || fail "\"Quit\" is highlighted too ($quit_yellow pixels)"
echo "PASS: Escape shows the menu with Continue highlighted"

press Down
sleep 0.5
shoot quit-highlighted
[ "$(yellow_in quit-highlighted 160x30+85+298)" -gt 20 ] || fail "Down did not highlight \"Quit\""
[ ! -f "$work/Files/234/scores.dat" ] || fail "a result was on disk before the game ended"
press space
wait_until 10 test -f "$work/Files/234/scores.dat" || fail "Quit left no result on disk"
shoot banner  # the result is saved as the banner's 1.5 s begin
check_banner_over_game
line=$(tr -d '\r' < "$work/Files/234/scores.dat" | head -1)
[ "$(cut -d'|' -f8 <<<"$line")" = "1" ] || fail "the result is not marked as quit: $line"
echo "PASS: Quit ends the game with its result marked as quit"
sleep 3
shoot title-again
close_game

# The same ending on the design resolution's own size, on a screen tall enough for it.
rm -f "$work/Files/234/scores.dat"
xrandr -s 1280x1024 >/dev/null || fail "the dummy screen cannot switch to 1280x1024"
start_game 'Width=1280\r\nHeight=960\r\n'
play_then_pause
press Down
sleep 0.5
press space
wait_until 10 test -f "$work/Files/234/scores.dat" || fail "Quit left no result on disk at 1280x960"
shoot banner
check_banner_over_game
close_game
echo "PASS: the banner after Quit stands over the last game frame"
echo "PASS: pause menu"
