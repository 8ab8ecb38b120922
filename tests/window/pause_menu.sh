#!/usr/bin/env bash
# The pause menu in a real window on Xorg's dummy driver, driven with xdotool: Space starts a game,
# Escape shows the menu over the frozen game with "Continue" highlighted, Down and Space choose
# "Quit", and the game ends with its result on disk, marked as quit. Set ZIBBO_SHOTS to a folder to
# keep the screenshots.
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

press space
sleep 3
shoot game
press Escape
sleep 1.5
shoot paused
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
line=$(tr -d '\r' < "$work/Files/234/scores.dat" | head -1)
[ "$(cut -d'|' -f8 <<<"$line")" = "1" ] || fail "the result is not marked as quit: $line"
echo "PASS: Quit ends the game with its result marked as quit"
sleep 3
shoot title-again
close_game
echo "PASS: pause menu"
