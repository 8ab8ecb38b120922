#!/usr/bin/env bash
# Our renderer and the engine test's whole pass beside the machine's raw OpenGL limit
# (../shared/perf/limit.sh, or $GL_LIMIT), interleaved in one run on an Xvfb of our own:
#   bash bench/draw_limit.sh [rounds]        (default 3 rounds)
# For each raster thread setting (llvmpipe's default, one per core, and LP_NUM_THREADS=2) and each
# round it finds each program's largest sprite count, in steps of 500, whose median frame is
# 17.2 ms or less (one count per process), times all three at 1000 sprites, and prints the ratios
# to the reference. A summary gives each ratio's lowest, median and highest over the rounds.
# Needs a build with the benches (BUILD, default build/) and Xvfb.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-3}
build=${BUILD:-$top/build}
bench=$build/bench/draw_limit_bench
limit=${GL_LIMIT:-$top/../shared/perf/limit.sh}
budget=17.2
step=500
highest=60000
[ -x "$bench" ] || { echo "no $bench: build the benches first (cmake --build $build)" >&2; exit 1; }
[ -f "$limit" ] || { echo "no reference at $limit (set GL_LIMIT)" >&2; exit 1; }

display=:$((60 + RANDOM % 200))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# The built reference once, then its binary straight away, so each count is one process.
GL_LIMIT_BUILD=${GL_LIMIT_BUILD:-/tmp/gl-limit-$$} PEERS_NS=none bash "$limit" >/dev/null
reference=${GL_LIMIT_BUILD:-/tmp/gl-limit-$$}/gl_limit
tunables=glibc.malloc.mmap_threshold=67108864:glibc.malloc.trim_threshold=1073741824

# median <program> <count>: one process, its median frame time in ms (999 when it failed).
median() {
  local out
  case $1 in
    reference) out=$(PEERS_NS=$2 GLIBC_TUNABLES=$tunables "$reference" stream 2>/dev/null || true) ;;
    *) out=$(PEERS_NS=$2 "$bench" "$1" 2>/dev/null || true) ;;
  esac
  local med
  med=$(sed -n 's/^RES N=[0-9]* med=\([0-9.]*\).*/\1/p' <<<"$out" | head -1)
  echo "${med:-999}"
}

holds() { awk -v m="$1" -v b="$budget" 'BEGIN { exit !(m <= b) }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "-" }'; }

programs=(reference renderer engine)

# One round: a bisection over multiples of 500 for each program, their probes taken in turn.
round() {
  declare -A low high
  for p in "${programs[@]}"; do low[$p]=0; high[$p]=$((highest / step + 1)); done
  local busy=1
  while [ $busy = 1 ]; do
    busy=0
    for p in "${programs[@]}"; do
      if [ $((high[$p] - low[$p])) -gt 1 ]; then
        busy=1
        local mid=$(((low[$p] + high[$p]) / 2))
        if holds "$(median "$p" $((mid * step)))"; then low[$p]=$mid; else high[$p]=$mid; fi
      fi
    done
  done
  local at1000=()
  for p in "${programs[@]}"; do at1000+=("$(median "$p" 1000)"); done
  local ref=$((low[reference] * step)) ren=$((low[renderer] * step)) eng=$((low[engine] * step))
  echo "largest count: reference $ref, renderer $ren ($(ratio $ren $ref)), engine pass $eng ($(ratio $eng $ref))"
  echo "1000 sprites:  reference ${at1000[0]} ms, renderer ${at1000[1]} ms ($(ratio "${at1000[1]}" "${at1000[0]}")), engine pass ${at1000[2]} ms"
  echo "RATIOS $(ratio $ren $ref) $(ratio $eng $ref) $(ratio "${at1000[1]}" "${at1000[0]}")"
}

summary() {
  awk 'BEGIN { n = 0 } /^RATIOS/ { for (i = 2; i <= 4; i++) v[i, n] = $i; n++ }
    END {
      split("renderer/reference count,engine pass/reference count,renderer/reference ms at 1000", name, ",")
      for (i = 2; i <= 4; i++) {
        for (j = 0; j < n; j++) s[j] = v[i, j]
        for (a = 0; a < n; a++) for (b = a + 1; b < n; b++) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
        printf "  %-34s lowest %s  median %s  highest %s\n", name[i - 1], s[0], s[int(n / 2)], s[n - 1]
      }
    }'
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for threads in default 2; do
  if [ $threads = default ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS=$threads; fi
  echo "== raster threads: $threads"
  log=$(mktemp)
  for r in $(seq "$rounds"); do
    echo "-- round $r (load $(cut -d' ' -f1 /proc/loadavg))"
    round | tee -a "$log" | grep -v '^RATIOS'
  done
  echo "over $rounds rounds:"
  summary <"$log"
  rm -f "$log"
done
echo "machine load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
