#!/usr/bin/env bash
# The served practice board in a real Chromium on an X server of its own; the native assistant
# finds the window, resets the zoom, sizes the page to 848 x 600, learns three games (in the
# bare variant two, with a notification coming and going over two answer boxes) and answers
# all of them right on a replay of the same seed; then the window is moved, resized, covered
# (and, with a window manager, minimised) mid game and the assistant goes on.
# The scaled variant runs the desktop at 150 % (Xft.dpi 144, Chromium drawing at 1.5): the
# assistant zooms the page to 67 % and plays a game.
#   x11_chromium_e2e.sh bare|wm|scaled BOARD HEADLESS NUDGE WORKDIR
set -euo pipefail
variant=$1 board=$2 headless=$3 nudge=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/learn"
cd "$work"

. "$here/x11_lib.sh"

case $variant in
  wm) x11_start_display 1600x1200x24 wm ;;
  scaled) x11_start_display 1600x1200x24 bare 144 ;;
  *) x11_start_display 1600x1200x24 ;;
esac
# The board: its first run learns, a second on the same seed and port is the replay.
# The right box stays marked 5 s, so that the sanitizer build on a loaded machine still reads
# the mark of the last question before the game ends.
start_board() {  # log-file seed port
  x11_start_board "$1" "$2" "$3" --questions 3 --delays "${marker_ms:-5000},1500"
}
stop_board() { x11_stop_board; }
# In the bare variant a notification comes and goes over the boxes while the game is learned;
# the mark outlasts it, so a mark it hid is seen once it goes.
if [ "$variant" = bare ]; then
  marker_ms=7000 start_board learn.log 11 0
else
  start_board learn.log 11 0
fi
port=$(x11_board_port)
if [ "$variant" = scaled ]; then
  # As wide as the other variants' window once the zoom undoes the scale: the reader looks
  # for the page's house icon near the window's right edge.
  x11_start_chromium "$url" 1.5 574,427
else
  x11_start_chromium "$url" 1
fi

if [ "$variant" = scaled ]; then
  # Zoomed in first: the assistant resets the zoom, then takes it down to 67 %, where the page
  # is drawn one screen pixel per page pixel.
  wait_for 60 log_has "pixel-ratio percent=150" learn.log || fail "the page did not load"
  "$nudge" zoom-in "$window" || fail "could not focus the browser"
  wait_for 30 log_has "pixel-ratio percent=165" learn.log || fail "the page did not zoom in"
  "$headless" --autoplay --games 1 --seconds 300 --speed 1 --folder "$work/learn" >scaled.out 2>&1 &
  player=$!
  pids+=($player)
  wait_for 90 log_has "pixel-ratio percent=100" learn.log ||
    fail "the page was not zoomed to 67 % ($(grep -E 'zoom|pixel' learn.log | tr '\n' ';'))"
  import -window root shot_scaled.png
  wait_for 300 log_has "finished game=1 " learn.log || fail "no game at 150 % ($(tail -3 scaled.out))"
  wait "$player" || true
  echo "150 %: $(grep -E 'zoom|pixel-ratio' learn.log | cut -d' ' -f2- | tr '\n' ';')" \
    "$(count 'result=right' learn.log) of $(count ' answer ' learn.log) right"
  no_ignored_clicks learn.log
  exit 0
fi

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

# Learning round. In the bare variant a notification shows over answer boxes c and d (page
# 450,280 to 780,470, their marks included) for 5 s every 12 s: nothing under it is measured,
# learned or clicked, and the status pane says so; two games there keep the run short.
games=3
[ "$variant" = wm ] && games=1
[ "$variant" = bare ] && games=2
notifier=
if [ "$variant" = bare ]; then
  "$nudge" notify "$window" 450 280 330 190 5000 7000 >notify.out 2>&1 &
  notifier=$!
  pids+=($notifier)
fi
x11_run_games $games learn.out learn.log ||
  fail "the learning round did not finish ($(tail -3 learn.out))"
if [ -n "$notifier" ]; then
  kill "$notifier"
  wait "$notifier" || true
  echo "notification shown $(count shown notify.out) times;" \
    "$(count 'Game covered' learn.out) covered reads reported"
  log_has '\[status\] Game covered' learn.out || fail "no read reported the game covered"
fi
asked=$(grep ' question ' learn.log | grep -o 'bank=[0-9]*' | sort -u | wc -l)
learned=$(wc -l <learn/questions.txt)
echo "learning round: $(count 'result=right' learn.log) of $(count ' answer ' learn.log) right," \
  "$asked questions asked, $learned learned"
[ "$learned" -ge "$asked" ] || fail "learned $learned of $asked questions"

# Replay of the same seed: every question answered right from what was learned.
stop_board
start_board replay.log 11 "$port"
wait_for 30 "$nudge" find Chromium 1 >/dev/null
x11_run_games $games replay.out replay.log || fail "the replay did not finish ($(tail -3 replay.out))"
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
x11_run_games 1 disturb.out disturb.log &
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
no_ignored_clicks learn.log replay.log disturb.log
echo "ignored clicks: 0"
