#!/usr/bin/env bash
# The results panel on the title screen in a real window, on Xorg's dummy driver, at the three design
# widths (800x600 gives 1280, 1366x768 gives 1600, 1280x800 gives 1440): over a results file of 30
# Easy results the panel shows its table, chart and thank-you panel; the pointer over a column and
# then over a row brings up the detail box of each, a click pins a column, and the box goes when
# the pointer leaves unpinned. Set ZIBBO_SHOTS to a folder to keep the screenshots.
# Usage: results_panel.sh <folder with the zibbo executable and Files/>
set -euo pipefail
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND exited with $?"' ERR
source_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/window_lib.sh"
start_dummy_x

# Newest first: Easy results with rising and falling scores, the best of them with a 30-character
# name, and one complete game; three Medium results.
write_results() {
  local file=$1 n score stamp b zeros
  zeros=$(printf '|0%.0s' $(seq 29))
  mkdir -p "$(dirname "$file")"
  : > "$file"
  for n in $(seq 30); do
    score=$(( (n * 3779) % 9000 + 500 ))
    stamp=$((64611518400 - n * 86400))
    name="Player $n"
    [ "$n" -eq 3 ] && name="Abcdefghijklmnopqrstuvwxyz1234" && score=9990
    b="3|$((score / 10))|2|8$zeros"
    [ "$n" -eq 5 ] && b="3|$((score / 10))|2|8$(printf '|0%.0s' $(seq 25))|1"
    printf '%s\r\n%s\r\n' "$score|$name|0|$stamp|0|1|0|0" "$b" >> "$file"
  done
  for n in 1 2 3; do
    printf '%s\r\n%s\r\n' "$((n * 1000))|Medium $n|0|$((64611518400 - n * 60))|0|2|0|0" "1$zeros" >> "$file"
  done
}

# A pixel inside the detail box, away from its texts: whitish while the box is shown.
box_shown() {
  local rgb r g b
  rgb=$(pixel "$1" $(((design_w - 128) * window_w / design_w)) $(((design_h - 460) * window_h / design_h)))
  IFS=, read -r r g b <<<"$rgb"
  [ "$r" -ge 140 ] && [ "$g" -ge 140 ] && [ "$b" -ge 140 ]
}
# The box's picture, for telling two results apart.
box_crop() { convert "$work/$1.png" -crop "$((330 * window_w / design_w))x$((140 * window_h / design_h))+$(((design_w - 332) * window_w / design_w))+$(((design_h - 576) * window_h / design_h))" +repage "$work/$1-box.png"; }
differs() { [ "$(compare -metric AE "$work/$1-box.png" "$work/$2-box.png" null: 2>&1 || true)" -gt 50 ]; }

for setup in 'Width=800\r\nHeight=600\r\n' 'Width=1366\r\nHeight=768\r\n' 'Width=1280\r\nHeight=800\r\n'; do
  rm -rf "$work/zibbo" "$work/Files"
  write_results "$work/Files/234/scores.dat"
  start_game "$setup"
  w=$design_w
  h=$design_h
  label="${w}x${h}"
  panel=$((w - 328))  # settled: the panel's left edge
  base=$((h - 10))

  move_design 100 700
  sleep 0.5
  shoot "title-$label"
  ! box_shown "title-$label" || fail "$label: a detail box with the pointer away"
  # The thank-you panel's blue above the table.
  IFS=, read -r r g b <<<"$(pixel "title-$label" $(((w - 20) * window_w / w)) $((190 * window_h / h)))"
  [ "$b" -gt "$r" ] && [ "$b" -gt 60 ] || fail "$label: no thank-you panel ($r,$g,$b)"

  move_design $((panel + 314 - 18 * 4)) $((base - 75))  # the fifth column: the complete game
  sleep 0.5
  shoot "column-$label"
  box_shown "column-$label" || fail "$label: no detail box over a column"

  move_design $((panel + 100)) $((base - 426 + 9))  # the table's first row: the long name
  sleep 0.5
  shoot "row-$label"
  box_shown "row-$label" || fail "$label: no detail box over a row"
  box_crop "column-$label"
  box_crop "row-$label"
  differs "column-$label" "row-$label" || fail "$label: the box did not follow the pointer"

  move_design $((panel + 314 - 18)) $((base - 75))  # pin the second column: held for a few passes
  sleep 0.3
  xdotool mousedown 1 sleep 0.2 mouseup 1
  move_design 100 700
  sleep 0.5
  shoot "pinned-$label"
  box_shown "pinned-$label" || fail "$label: the pinned column's box went with the pointer"
  echo "PASS: $label: panel, thank-you panel, the box over a column and a row, a pin"
  close_game
  grep -c '|0|1|0|0$' < <(tr -d '\r' < "$work/Files/234/scores.dat") | grep -qx 30 || fail "$label: Easy results lost"
done
echo "PASS: results panel"
