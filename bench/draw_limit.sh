#!/usr/bin/env bash
# Our renderer and the engine test's whole pass beside the machine's raw OpenGL limit
# (../shared/perf/limit.sh, or $GL_LIMIT), interleaved in one run on an Xvfb of our own:
#   bash bench/draw_limit.sh [rounds]        (default 3 rounds)
# For each raster thread setting (llvmpipe's default, one per core, and LP_NUM_THREADS=2) and each
# round it finds each program's largest sprite count, in steps of 500, whose median frame is
# 17.2 ms or less (each figure the better of two processes, one count per process), times all three
# at 1000 sprites, and prints the ratios to the reference. A summary gives each ratio's lowest,
# median and highest over the rounds.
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
start=20000   # above every program's limit here: the first probe of each round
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

# median <program> <count>: the median frame time in ms of one process (999 when it failed).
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

# The better of two processes: other work on the machine only ever slows a program down.
probe() {
  local a b
  a=$(median "$1" "$2")
  b=$(median "$1" "$2")
  awk -v a="$a" -v b="$b" 'BEGIN { print (a < b ? a : b) }'
}

holds() { awk -v m="$1" -v b="$budget" 'BEGIN { exit !(m <= b) }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else print "-" }'; }

programs=(reference renderer engine)

# One round. Each program starts from the count its frame time at $start sprites points to, then
# walks in steps of 500 to the last count that holds; the programs take their probes in turn.
round() {
  declare -A at found
  for p in "${programs[@]}"; do
    local m
    m=$(probe "$p" $start)
    at[$p]=$(awk -v m="$m" -v n=$start -v s=$step -v b="$budget" 'BEGIN { c = int(n * b / m / s) * s; print (c < s ? s : c) }')
    found[$p]=
  done
  declare -A last
  local busy=1
  while [ $busy = 1 ]; do
    busy=0
    for p in "${programs[@]}"; do
      [ -n "${found[$p]}" ] && continue
      busy=1
      local n=${at[$p]}
      if holds "$(probe "$p" "$n")"; then
        if [ "${last[$p]:-}" = down ] || [ "$n" -ge $highest ]; then found[$p]=$n; else last[$p]=up; at[$p]=$((n + step)); fi
      else
        if [ "${last[$p]:-}" = up ]; then found[$p]=$((n - step));
        elif [ "$n" -le $step ]; then found[$p]=0;
        else last[$p]=down; at[$p]=$((n - step)); fi
      fi
    done
  done
  local at1000=()
  for p in "${programs[@]}"; do at1000+=("$(probe "$p" 1000)"); done
  local ref=${found[reference]} ren=${found[renderer]} eng=${found[engine]}
  echo "largest count: reference $ref, renderer $ren ($(ratio "$ren" "$ref")), engine pass $eng ($(ratio "$eng" "$ref"))"
  echo "1000 sprites:  reference ${at1000[0]} ms, renderer ${at1000[1]} ms ($(ratio "${at1000[1]}" "${at1000[0]}")), engine pass ${at1000[2]} ms"
  echo "RATIOS $(ratio "$ren" "$ref") $(ratio "$eng" "$ref") $(ratio "${at1000[1]}" "${at1000[0]}")"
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
