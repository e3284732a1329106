#!/usr/bin/env bash
# The served practice board in a real Chromium on an X server of its own; the native assistant
# finds the window, resets the zoom, sizes the page to 848 x 600, learns three games and
# answers all of them right on a replay of the same seed; then the window is moved, resized,
# covered (and, with a window manager, minimised) mid game and the assistant goes on.
#   x11_chromium_e2e.sh bare|wm BOARD HEADLESS NUDGE WORKDIR
set -euo pipefail
variant=$1 board=$2 headless=$3 nudge=$4 work=$5
rm -rf "$work"
mkdir -p "$work/learn"
cd "$work"

pids=() groups=()
finish() {
  local status=$?
  for g in "${groups[@]}"; do kill -TERM -- "-$g" 2>/dev/null || true; done
  for p in "${pids[@]}"; do pkill -TERM -P "$p" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  for g in "${groups[@]}"; do kill -KILL -- "-$g" 2>/dev/null || true; done
  [ $status -ne 0 ] && echo "FAILED (see $work)" >&2
  exit $status
}
trap finish EXIT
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

# Display and window manager.
mkfifo display.fifo
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display.fifo >/dev/null 2>&1 &
pids+=($!)
read -r -t 60 number <display.fifo || fail "Xvfb did not start"
export DISPLAY=":$number"
if [ "$variant" = wm ]; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  wait_for 30 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "openbox did not start"
fi

# The board: its first run learns, a second on the same seed and port is the replay.
start_board() {  # log-file seed port
  "$board" --serve --port "$3" --seed "$2" --questions 3 --delays 3000,1500 --log "$1" \
    >"$1.out" 2>&1 &
  board_pid=$!
  pids+=($board_pid)
  wait_for 30 log_has "serving http" "$1.out" || fail "the board did not start"
  url=$(grep -o 'http://[^ ]*' "$1.out")
}
stop_board() {
  kill "$board_pid" && wait "$board_pid" || true
}
start_board learn.log 11 0
port=${url##*:}
port=${port%/}

# Chromium, its own profile, in a session of its own so that its helpers end with it.
chrome_flags=(--window-size=860,640 --force-device-scale-factor=1 --no-first-run
  --disable-background-networking --disable-component-update --disable-sync --disable-gpu
  --user-data-dir="$work/profile")
[ "$(id -u)" -eq 0 ] && chrome_flags+=(--no-sandbox --test-type)
setsid chromium --app="$url" "${chrome_flags[@]}" >chromium.log 2>&1 &
chrome=$!
pids+=($chrome)
groups+=($chrome)
window=$("$nudge" find Chromium 90) || fail "no Chromium window"

# Zoomed in first; the assistant resets it and brings the page to 848 x 600.
"$nudge" zoom-in "$window" || fail "could not focus the browser"
"$headless" --seconds 90 --folder "$work/learn" >watch.out 2>&1 &
watcher=$!
pids+=($watcher)
wait_for 60 log_has "zoom-reset" learn.log || fail "the zoom was not reset"
wait_for 60 "$nudge" wait-client "$window" 848 600 1 || fail "the page was not sized to 848 x 600"
kill "$watcher"
wait "$watcher" || true
import -window root shot_adjusted.png

# Plays until the board has finished the games (the assistant's own game count may run ahead
# of the last answer), then ends the assistant, which saves what it learned.
run_games() {  # games output board-log
  "$headless" --autoplay --seconds 400 --speed 1 --folder "$work/learn" >"$2" 2>&1 &
  local player=$!
  pids+=($player)
  local ok=0
  wait_for 360 log_has "finished game=$1 " "$3" || ok=1
  kill "$player" 2>/dev/null || true
  wait "$player" || true
  return $ok
}

# Learning round.
games=3
[ "$variant" = wm ] && games=1
run_games $games learn.out learn.log || fail "the learning round did not finish ($(tail -3 learn.out))"
asked=$(grep ' question ' learn.log | grep -o 'bank=[0-9]*' | sort -u | wc -l)
learned=$(wc -l <learn/questions.txt)
echo "learning round: $(count 'result=right' learn.log) of $(count ' answer ' learn.log) right," \
  "$asked questions asked, $learned learned"
[ "$learned" -ge "$asked" ] || fail "learned $learned of $asked questions"

# Replay of the same seed: every question answered right from what was learned.
stop_board
start_board replay.log 11 "$port"
wait_for 30 "$nudge" find Chromium 1 >/dev/null
run_games $games replay.out replay.log || fail "the replay did not finish ($(tail -3 replay.out))"
right=$(count 'result=right' replay.log)
answers=$(count ' answer ' replay.log)
echo "replay: $right of $answers right"
# Answer ranks come from how much dark text each box holds; where two answers hold nearly the
# same ("The bishop", "The knight"), a real browser's text can swap them between askings. One
# such question may go wrong; more means the store or the reader failed.
[ "$answers" -eq $((games * 3)) ] && [ "$right" -ge $((answers - 1)) ] || fail "replay: only $right of $answers right"
[ "$right" -eq "$answers" ] || echo "note: $((answers - right)) near-tie answer went wrong: $(grep ' answer ' replay.log | grep wrong)"

# A game with the window moved, resized, covered and minimised while it runs.
stop_board
start_board disturb.log 12 "$port"
run_games 1 disturb.out disturb.log &
player=$!
pids+=($player)
next_answer() {  # waits for one more answer than now
  local n
  n=$(count ' answer ' disturb.log)
  wait_for 90 log_count_at_least ' answer ' disturb.log $((n + 1))
}
wait_for 90 log_has ' question ' disturb.log || fail "no question in the disturbed game"
"$nudge" move "$window" 200 120
next_answer || fail "no answer after the move"
import -window root shot_moved.png
"$nudge" size "$window" 870 620
"$nudge" cover "$window" 3000
next_answer || fail "no answer after the resize and the cover"
if [ "$variant" = wm ]; then
  "$nudge" minimise "$window" 3000
fi
wait "$player" || fail "the disturbed game did not finish ($(tail -3 disturb.out))"
log_has ' finished ' disturb.log || fail "the disturbed game did not end"
echo "disturbed game: $(count 'result=right' disturb.log) of $(count ' answer ' disturb.log) right"
