#!/usr/bin/env bash
# Runs the whole test suite: packages, a build with warnings as errors, the platform-seam check,
# every test (unit, real back-end, real window under Xvfb), then the unit tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-packages.sh"
jobs=$(nproc)

bash "$top/tools/check-layering.sh"

build="$top/build-ci"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIBBO_WERROR=ON >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300

sanitized="$top/build-sanitize"
cmake -S "$top" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIBBO_WERROR=ON -DZIBBO_SANITIZE=ON \
  -DZIBBO_REAL_BACKEND=OFF >/dev/null
cmake --build "$sanitized" -j"$jobs" --target unit_tests
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$sanitized" --output-on-failure -j"$jobs" -L unit --timeout 300
echo "All tests passed."
