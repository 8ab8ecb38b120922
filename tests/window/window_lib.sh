# Shared steps of the window tests that run the game on Xorg's dummy driver: a server on a free
# display, the game in a scratch folder, screenshots and pointer moves in design units.
# Never "kill 0" in these scripts: that would end the whole process group, the test runner with it.
source "$here/copy_game.sh"
work=$(mktemp -d)
pid=0
xorg=0
title='^#234 : Zibbo Rattlebang$'
stop() { [ "${1:-0}" -gt 0 ] && kill "$1" 2>/dev/null || true; }
cleanup() {
  stop "$pid"
  stop "$xorg"
  [ -n "${ZIBBO_SHOTS:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- Debug.txt"; tr -d '\r' < "$work/Files/Debug.txt" 2>/dev/null | tail -40 || true
  exit 1
}

# Several test runs may hold X servers at once: take the first display nobody has locked.
start_dummy_x() {
  local n
  for n in $(seq $((100 + RANDOM % 400)) 600); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  Xorg ":$n" -config "$here/xorg-dummy.conf" -noreset -nolisten tcp -keeptty -novtswitch -sharevts \
    -logfile "$work/xorg.log" >/dev/null 2>&1 &
  xorg=$!
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "FAIL: Xorg with the dummy driver did not start on :$n"; exit 1; }
}

# Retries a check for up to $1 seconds.
wait_until() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# Whether n display set-ups have finished: each logs a rule line before and after its work.
loaded() {
  local rules
  rules=$(tr -d '\r' < "$work/Files/Debug.txt" 2>/dev/null | grep -c '^-=-=-=-=-=-=-=-=-=-=-=-=-=-$' || true)
  [ "$rules" -ge $((2 * $1)) ]
}

find_window() { xdotool search --name "$title" 2>/dev/null | head -1 || true; }

# Starts the game with this Setup.ini and waits for its title screen.
start_game() {
  copy_game "$source_dir" "$work"
  printf '%b' "$1" > "$work/Files/Setup.ini"
  (cd "$work" && exec ./zibbo) 2>"$work/stderr.txt" &
  pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(find_window)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled '#234 : Zibbo Rattlebang'"
  wait_until 60 loaded 1 || fail "the first display set-up did not finish"
  sleep 3  # the title's start-up wait
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its title screen"
  design_size
}

# The design resolution follows the window's shape.
design_size() {
  local geometry w h
  geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
  w=${geometry%x*}
  h=${geometry#*x}
  window_w=$w
  window_h=$h
  design_w=1280
  design_h=960
  if [ $((w * 9 / 16)) -eq "$h" ]; then design_w=1600; design_h=900; fi
  if [ $((w * 10 / 16)) -eq "$h" ]; then design_w=1440; design_h=900; fi
}

move_design() { xdotool mousemove --window "$window" $(($1 * window_w / design_w)) $(($2 * window_h / design_h)); }
click_design() {
  move_design "$1" "$2"
  sleep 0.2
  xdotool click 1
}

# The window's picture as $work/<name>.png (and in $ZIBBO_SHOTS when set).
shoot() {
  import -window "$window" "$work/$1.png"
  [ -z "${ZIBBO_SHOTS:-}" ] || cp "$work/$1.png" "$ZIBBO_SHOTS/"
}
# "r,g,b" of a pixel of a screenshot.
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

# Alt+F4, a key on the thank-you screen, and exit code 0.
close_game() {
  xdotool keydown alt keydown F4 sleep 0.3 keyup F4 keyup alt
  sleep 1
  kill -0 "$pid" 2>/dev/null && xdotool key space
  local status=0
  wait "$pid" || status=$?
  pid=0
  [ "$status" -eq 0 ] || fail "exit code $status"
}
