#!/usr/bin/env bash
# The layering, checked in CI:
# - only platform/ includes SDL, Xlib, OpenGL or OpenAL headers: everything else reaches the machine
#   through the platform headers alone;
# - the back-ends' own folders (platform/real/, platform/headless/, platform/common/) are
#   included only inside platform/ and by the tests;
# - engine/ includes game/, menus/ and results/ only where the engine calls up into them by
#   design, the edges listed below and in HACKING.md.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
failed=0

machine=$(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc' | grep -v -E '^(platform|tools/asset_generator)/' |
  grep -v -E '^tests/real/' |
  xargs -r grep -n -E '#\s*include\s*[<"](SDL|SDL2/|X11/|GL/|GLES|EGL/|KHR/|AL/|al\.h|alc\.h|alext\.h|efx\.h|glad|epoxy)' || true)
if [ -n "$machine" ]; then
  echo "These files outside platform/ include SDL, Xlib, OpenGL or OpenAL headers:"
  echo "$machine"
  failed=1
fi

backends=$(git ls-files '*.cpp' '*.h' | grep -v -E '^(platform|tests)/' |
  xargs -r grep -n -E '#\s*include\s*"platform/(real|headless|common)/' || true)
if [ -n "$backends" ]; then
  echo "These files outside platform/ and tests/ include a back-end's own files:"
  echo "$backends"
  failed=1
fi

# file:header, one edge of the engine up into the game, the menus or the results per line.
allowed="
engine/closing.cpp:menus/controls.h
engine/closing.cpp:menus/settings_writer.h
engine/closing.cpp:results/results_file.h
engine/comments.cpp:game/game_globals.h
engine/display.cpp:game/game_assets.h
engine/frame.cpp:menus/options_panel.h
engine/frame.cpp:menus/pause_menu.h
engine/frame.cpp:menus/settings_writer.h
engine/settings.cpp:menus/control_slots.h
engine/shared_assets.cpp:results/results_file.h
engine/startup.cpp:game/game_tables.h
engine/startup.cpp:game/title_screen.h
engine/startup.cpp:menus/control_slots.h
engine/startup.cpp:results/scores.h
"
upward=$(git ls-files 'engine/*.cpp' 'engine/*.h' |
  xargs -r grep -H -o -E '#\s*include\s*"(game|menus|results)/[^"]+"' |
  sed -E 's/#\s*include\s*"([^"]+)"/\1/' |
  while IFS= read -r edge; do grep -qxF "$edge" <<<"$allowed" || echo "$edge"; done)
if [ -n "$upward" ]; then
  echo "These includes from engine/ into game/, menus/ or results/ are not among the engine's calls up:"
  echo "$upward"
  failed=1
fi

[ "$failed" = 0 ] || exit 1
echo "Layering intact: no machine headers outside platform/, no back-end files outside platform/ and tests/, engine calls up only where listed."
