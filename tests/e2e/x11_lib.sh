# Shared by the scripts that put the served practice board in a real Chromium on an X server
# of their own. Sourced after `cd WORKDIR`; every process started here is ended on exit.
#   x11_start_display SCREEN [wm] [dpi]   Xvfb (and openbox), DISPLAY set
#   x11_start_board LOG SEED PORT ARGS... the served board; sets board_pid, url
#   x11_start_chromium URL SCALE [W,H]    sets window (the X window id) via the nudge
#   x11_run_games GAMES OUTPUT BOARD-LOG  the assistant ($headless) plays with AutoPlay
pids=() groups=()
x11_finish() {
  local status=$?
  for g in "${groups[@]}"; do kill -TERM -- "-$g" 2>/dev/null || true; done
  for p in "${pids[@]}"; do pkill -TERM -P "$p" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  for g in "${groups[@]}"; do kill -KILL -- "-$g" 2>/dev/null || true; done
  [ $status -ne 0 ] && echo "FAILED (see $PWD)" >&2
  exit $status
}
trap x11_finish EXIT
trap 'exit 130' INT TERM

fail() { echo "e2e: $*" >&2; exit 1; }
# Waits up to $1 seconds for the command to succeed.
wait_for() {
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    read -r -t 0.1 <> <(:) || true
  done
}
count() { grep -c -- "$1" "$2" 2>/dev/null || true; }
log_has() { grep -q -- "$1" "$2" 2>/dev/null; }
log_count_at_least() { [ "$(count "$1" "$2")" -ge "$3" ]; }
# A click the board ignored was made on a page it had already left: a real page would have
# acted on it at whatever it showed there next. The games must make none.
no_ignored_clicks() {  # board-log...
  local log n
  for log in "$@"; do
    n=$(count ' ignored ' "$log")
    [ "${n:-0}" -eq 0 ] || fail "$n ignored clicks in $log: $(grep ' ignored ' "$log" | head -3)"
  done
}

x11_start_display() {  # screen [wm] [dpi]
  mkfifo display.fifo
  # -noreset: the root window keeps its properties while no program is connected.
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>display.fifo >/dev/null 2>&1 &
  pids+=($!)
  local number
  read -r -t 60 number <display.fifo || fail "Xvfb did not start"
  export DISPLAY=":$number"
  if [ -n "${3:-}" ]; then
    "$nudge" dpi "$3" || fail "could not set the display's dpi"
  fi
  if [ "${2:-}" = wm ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
      fail "openbox did not start"
  fi
}

x11_start_board() {  # log-file seed port board-args...
  local log=$1 seed=$2 port=$3
  shift 3
  "$board" --serve --port "$port" --seed "$seed" --log "$log" "$@" >"$log.out" 2>&1 &
  board_pid=$!
  pids+=($board_pid)
  wait_for 30 log_has "serving http" "$log.out" || fail "the board did not start"
  url=$(grep -o 'http://[^ ]*' "$log.out")
}
x11_stop_board() {
  kill "$board_pid" && wait "$board_pid" || true
}
x11_board_port() {
  local port=${url##*:}
  echo "${port%/}"
}

# Chromium, its own profile, in a session of its own so that its helpers end with it. The
# window size is in the browser's own units (screen pixels over the scale).
x11_start_chromium() {  # url scale [w,h]
  local flags=(--window-size="${3:-860,640}" --force-device-scale-factor="$2" --no-first-run
    --disable-background-networking --disable-component-update --disable-sync --disable-gpu
    --user-data-dir="$PWD/profile")
  [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox --test-type)
  setsid chromium --app="$1" "${flags[@]}" >chromium.log 2>&1 &
  local chrome=$!
  pids+=($chrome)
  groups+=($chrome)
  window=$("$nudge" find Chromium 90) || fail "no Chromium window"
}

# Plays until the board has finished the games (the assistant's own game count may run ahead
# of the last answer), then ends the assistant, which saves what it learned into ./learn.
x11_run_games() {  # games output board-log
  "$headless" --autoplay --seconds 400 --speed 1 --folder "$PWD/learn" >"$2" 2>&1 &
  local player=$!
  pids+=($player)
  local ok=0
  wait_for 360 log_has "finished game=$1 " "$3" || ok=1
  kill "$player" 2>/dev/null || true
  wait "$player" || true
  return $ok
}
