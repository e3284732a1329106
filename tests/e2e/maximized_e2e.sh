#!/usr/bin/env bash
# The board's window maximized, as users keep their browser: the assistant without its dialog
# finds the page at the window's top left and plays a whole game of five questions, its break
# page included, with no click the board ignored; the window stays maximized.
#   maximized_e2e.sh HOST.exe ASSISTANT.exe NUDGE.exe WORK_DIR
set -uo pipefail
host=$1 assistant=$2 nudge=$3 work=$4
source "$(dirname "$0")/e2e_lib.sh"

e2e_begin "$work" 1600x1000
e2e_start_window_manager
e2e_start_board "$host" "$work/board.log" --seed 21 --questions 5 --delays 2500,1000
# Under a window manager the maximize lands a little later, once the manager has answered.
e2e_wait 30 wine "$nudge" maximize >/dev/null 2>&1 ||
  e2e_fail "the board's window could not be maximized"
e2e_wait 30 wine "$nudge" filling 1600 900 || e2e_fail "the maximized window does not fill the screen"
wine "$assistant" --autoplay --games 1 --seconds 400 --speed 1 \
  --folder "$(e2e_winpath "$work")" >"$work/play.out" 2>&1 ||
  e2e_fail "the assistant did not finish the game ($(tail -3 "$work/play.out"))"
e2e_at_least 1 'finished game=1 ' "$work/board.log" || e2e_fail "the game did not finish"
e2e_at_least 1 'action=break-continue' "$work/board.log" ||
  e2e_fail "the break page was not continued"
wine "$nudge" maximized >/dev/null 2>&1 || e2e_fail "the window is no longer maximized"
e2e_no_ignored "$work/board.log"
echo "maximized: $(e2e_count 'result=right' "$work/board.log") of" \
  "$(e2e_count ' answer ' "$work/board.log") right, break page continued, ignored clicks: 0"
echo "PASS"
