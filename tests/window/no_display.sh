#!/usr/bin/env bash
# Without an X display (none named, or one that does not answer) the game must not run unseen:
# display set-up's error path ends it with exit code 1, saying why on stderr and in Debug.txt.
# Usage: no_display.sh <folder with the zibbo executable and Files/>
set -euo pipefail
source_dir=$1
source "$(dirname "$0")/copy_game.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
message='Could not open the display at 800x600. Closing.'
# A display number with no server behind it.
absent=99
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do absent=$((absent + 1)); done

for display in "" ":$absent"; do
  rm -rf "$work/zibbo" "$work/Files"
  copy_game "$source_dir" "$work"
  status=0
  if [ -z "$display" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 "$work/zibbo" 2>"$work/stderr.txt" || status=$?
  else
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" timeout 60 "$work/zibbo" \
      2>"$work/stderr.txt" || status=$?
  fi
  where="DISPLAY='$display'"
  [ "$status" -eq 1 ] || { echo "FAIL: $where: exit code $status, not 1"; cat "$work/stderr.txt"; exit 1; }
  grep -qxF "$message" "$work/stderr.txt" || { echo "FAIL: $where: stderr lacks '$message'"; cat "$work/stderr.txt"; exit 1; }
  tr -d '\r' < "$work/Files/Debug.txt" | grep -qxF "$(printf '\t%s' "$message")" ||
    { echo "FAIL: $where: Debug.txt lacks the line"; tr -d '\r' < "$work/Files/Debug.txt"; exit 1; }
  [ ! -e "$work/Files/234/crash.dat" ] || { echo "FAIL: $where: crash.dat left behind"; exit 1; }
done
echo "No display: the game closes with its message."
