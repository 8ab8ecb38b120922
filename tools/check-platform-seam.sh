#!/usr/bin/env bash
# Only platform/ may include SDL, OpenGL or OpenAL headers: the engine and the game reach the
# machine through the platform headers alone.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
hits=$(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc' | grep -v -E '^(platform|tools/asset_generator)/' |
  grep -v -E '^tests/real/' |
  xargs -r grep -n -E '#\s*include\s*[<"](SDL|SDL2/|GL/|GLES|EGL/|KHR/|AL/|al\.h|alc\.h|alext\.h|efx\.h|glad|epoxy)' || true)
if [ -n "$hits" ]; then
  echo "These files outside platform/ include SDL, OpenGL or OpenAL headers:"
  echo "$hits"
  exit 1
fi
echo "Platform seam intact: no SDL, OpenGL or OpenAL headers outside platform/."
