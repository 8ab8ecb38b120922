#!/usr/bin/env bash
# Builds the game and starts it in a real window (under Xvfb when there is no display).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-packages.sh"
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zibbo -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the game under Xvfb (a virtual screen you cannot see); Ctrl+C closes it."
  # Xvfb in a session of its own, so Ctrl+C reaches the game alone and the game closes properly.
  exec 3< <(exec setsid Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT
  read -r number <&3
  DISPLAY=":$number" "$build/game/zibbo"
  exit
fi
exec "$build/game/zibbo"
