#!/usr/bin/env bash
# The options panel in a real window, on Xorg's dummy driver with its list of modes (xorg-dummy.conf),
# driven with xdotool: Tab slides the panel in, a click on the resolution button picks the next listed
# size and a click on Apply opens the window again at that size; a master volume dragged on the new
# display reaches Setup.ini with the next Tab. Set ZIBBO_SHOTS to a folder to keep the screenshots.
# Usage: options_panel.sh <folder with the zibbo executable and Files/>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
start_dummy_x
start_game 'Width=800\r\nHeight=600\r\n'

# The middle of the panel's lower edge, 319 design units down when open, in its light green.
edge_shown() {
  shoot "$1"
  [ "$(pixel "$1" $((window_w / 2)) $((319 * window_h / design_h)))" = "180,255,180" ]
}
xdotool key --window "$window" Tab
wait_until 10 edge_shown panel-open || fail "no panel edge at y 199 of the 800x600 window"

# The resolution button at design (25, 95) and Apply at (22, 282), scaled to the window.
click_design 25 95
sleep 0.5
click_design 22 282
wait_until 60 loaded 2 || fail "Apply did not finish a display set-up"
sleep 1
log=$(tr -d '\r' < "$work/Files/Debug.txt")
grep -qxF $'\tChanged Graphics Mode ingame.' <<<"$log" || fail "Apply did not set the display up again"
size=$(grep -E $'^\tResolution : ' <<<"$log" | tail -1 | sed -E 's/.*: ([0-9]+x[0-9]+),.*/\1/')
[ "$size" != "800x600" ] || fail "Apply kept 800x600"
grep -qxF "Width=${size%x*}" < <(tr -d '\r' < "$work/Files/Setup.ini") || fail "Setup.ini lacks the new width"
window=$(find_window)
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "$size" ] || fail "the window is $geometry, not the applied $size"
echo "PASS: Apply opened the window again at $size"

# On the new display: open the panel, drag the master volume's knob to 20 and close the panel.
design_size
xdotool key --window "$window" Tab
wait_until 10 edge_shown panel-after-apply || fail "the panel did not open on the new display"
track=$((design_w - 280 - 2))
move_design $((track + 50)) 95
xdotool mousedown 1
sleep 0.2
move_design $((track + 30)) 95
sleep 0.2
move_design $((track + 20)) 95
sleep 0.3
xdotool mouseup 1
sleep 0.3
xdotool key --window "$window" Tab
sleep 0.5
master=$(tr -d '\r' < "$work/Files/Setup.ini" | sed -n 's/^Master = //p')
[ -n "$master" ] && [ "$master" -ge 18 ] && [ "$master" -le 22 ] || fail "Setup.ini holds Master = '$master', not about 20"
echo "PASS: the dragged master volume ($master) is saved on Tab"

close_game
echo "PASS: options panel"
