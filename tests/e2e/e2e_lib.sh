# Shared by the end-to-end scripts and the demo (sourced): a screen and a Wine prefix of their
# own, Windows programs started with their own process ids, waits for events with deadlines,
# and a clean-up that ends everything started here on success, failure and Ctrl+C.
#   e2e_begin WORK_DIR WxH   then   e2e_start_board ...   e2e_start_app ...   e2e_wait ...
e2e_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
e2e_pids=()
e2e_xvfb=""

e2e_fail() {
  echo "FAIL: $*"
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "${e2e_pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
  for pid in "${e2e_pids[@]}"; do wait "$pid" 2>/dev/null; done
  e2e_pids=()
  if [ -n "$e2e_xvfb" ]; then
    kill "$e2e_xvfb" 2>/dev/null
    wait "$e2e_xvfb" 2>/dev/null
    e2e_xvfb=""
  fi
}

# Polls a command until it succeeds or the deadline passes: e2e_wait SECONDS COMMAND...
e2e_wait() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

e2e_count() {  # PATTERN FILE: lines of the file matching, 0 when there is none
  local n
  n=$(grep -c -- "$1" "$2" 2>/dev/null)
  echo "${n:-0}"
}

# A click the board ignored was made on a page it had already left: a real page would have
# acted on it at whatever it showed there next. The games must make none.
e2e_no_ignored() {  # BOARD-LOG...
  local log n
  for log in "$@"; do
    n=$(e2e_count ' ignored ' "$log")
    [ "$n" -eq 0 ] || e2e_fail "$n ignored clicks in $(basename "$log"): $(grep ' ignored ' "$log" | head -3)"
  done
}

e2e_at_least() {  # N PATTERN FILE
  [ "$(e2e_count "$2" "$3")" -ge "$1" ]
}

# An Xvfb that picks a free display itself and says which once it accepts clients.
e2e_start_display() {  # WxH
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  e2e_xvfb=$!
  local number=""
  read -r -t 60 number <"$fifo"
  rm -f "$fifo"
  [ -n "$number" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# A window manager, as a desktop has: without one Wine marks a window maximized but leaves its
# size as it was.
e2e_start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  e2e_pids+=($!)
  e2e_wait 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    e2e_fail "openbox did not start"
}

e2e_begin() {  # WORK_DIR WxH
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  rm -rf "$1" && mkdir -p "$1"
  e2e_start_display "$2"
  export WINEPREFIX="$1/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
}

e2e_winpath() { echo "Z:${1//\//\\}"; }

# Starts a Windows program in the background; its pid (the program's own) goes to the
# clean-up list and into e2e_last.
e2e_start() {  # FOLDER EXE ARGS...
  local folder=$1 exe=$2
  shift 2
  [ -f "$exe" ] && exe=$(realpath "$exe")
  (cd "$folder" && exec wine "$exe" "$@") >/dev/null 2>&1 &
  e2e_last=$!
  e2e_pids+=("$e2e_last")
}

e2e_stop() {  # PID: ends one program and waits for it
  kill "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  local kept=()
  local pid
  for pid in "${e2e_pids[@]}"; do [ "$pid" != "$1" ] && kept+=("$pid"); done
  e2e_pids=("${kept[@]}")
}

# The board with its log; returns once it logged that it is ready.
e2e_start_board() {  # HOST.exe LOG ARGS...
  local host=$1 log=$2
  shift 2
  rm -f "$log"
  e2e_start "$(dirname "$host")" "$host" --log "$(e2e_winpath "$log")" "$@"
  board_pid=$e2e_last
  e2e_wait 120 e2e_at_least 1 ' ready ' "$log" || e2e_fail "the board never became ready"
}
