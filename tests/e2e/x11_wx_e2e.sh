#!/usr/bin/env bash
# The Linux desktop program beside the served practice board in a real Chromium, on an X server
# of its own with openbox: its window, put over the game, moves itself beside the browser;
# AutoPlay pressed through the program's own automation switch, three games played and learned
# with no click the board ignored, then the program asked to end, which closes its window and
# saves what it learned.
#   x11_wx_e2e.sh BOARD VERIMIND NUDGE WORKDIR
set -euo pipefail
board=$1 program=$2 nudge=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/bin"
cd "$work"
# A copy of its own, so its files go beside it here and not into the build tree.
cp "$program" bin/verimind

. "$here/x11_lib.sh"
gone() { ! kill -0 "$1" 2>/dev/null; }

# With a window manager, as a user's desktop has one; the right box stays marked 5 s so that
# a loaded machine still reads the last mark.
x11_start_display 2200x1300x24 wm
x11_start_board board.log 11 0 --questions 3 --delays 5000,1500
x11_start_chromium "$url" 1

bin/verimind --autoplay --log >app.out 2>&1 &
app=$!
pids+=($app)
dialog=$("$nudge" find Verimind 60) || fail "no window of the program"
wait_for 60 log_has "\[autoplay\] on" app.out || fail "AutoPlay was not pressed ($(tail -3 app.out))"
# Put over the game while it plays, as a window manager may place an always-on-top window (a
# move before the window manager placed it would be undone): the program moves its window
# beside the browser by itself.
"$nudge" move "$dialog" 300 200 || fail "the program's window could not be moved"
wait_for 60 "$nudge" apart "$dialog" "$window" >/dev/null || fail "the window stayed over the game"
echo "the program's window moved itself beside the browser, to $("$nudge" apart "$dialog" "$window")"
import -window root shot_moved_aside.png
wait_for 400 log_has "finished game=3 " board.log || fail "three games were not played ($(tail -3 app.out))"
# The program counts a game once it has seen the end screen, a moment after the board.
wait_for 120 log_has "Games: 3" app.out || fail "the Games pane did not count three games"
import -window root shot_playing.png

kill -TERM "$app"
wait_for 30 gone "$app" || fail "the program did not close"
wait "$app" || fail "the program ended with an error ($(tail -3 app.out))"
asked=$(grep ' question ' board.log | grep -o 'bank=[0-9]*' | sort -u | wc -l)
learned=$(wc -l <bin/questions.txt)
echo "wx program: $(grep -c 'result=right' board.log) of $(grep -c ' answer ' board.log) right," \
  "$asked questions asked, $learned learned and saved"
[ "$learned" -ge "$asked" ] || fail "learned $learned of $asked questions"
no_ignored_clicks board.log
