#!/usr/bin/env bash
# The served board's second look in a real Chromium: the assistant with its built-in pictures
# finds no screen. Each screen is brought up on the board with the pointer, the browser window
# captured (again with the pointer on each of its buttons) and taught with verimind-teach at a
# point 5 pixels off the landmark the board's layout puts there, in a different direction for
# each screen (verimind-teach must find the exact one), into the pictures folder of the
# assistant's data folder, the break page between rounds too. Then the assistant plays two whole
# games with
# AutoPlay and learns them, and a replay of the same seed answers every question right.
#   x11_teach_e2e.sh BOARD HEADLESS TEACH READ NUDGE POINTS WORKDIR
set -euo pipefail
board=$1 built_headless=$2 teach=$3 reader=$4 nudge=$5 points=$6 work=$7
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/bin" "$work/learn" "$work/shots"
cd "$work"
# A copy of its own: its data folder, and so its pictures folder, is beside it here.
cp "$built_headless" bin/verimind-headless
headless=bin/verimind-headless
pictures=$work/bin/pictures

. "$here/x11_lib.sh"

x11_start_display 1600x1200x24
# Two questions a game while teaching, so that the round end shows.
x11_start_board teach.log 5 0 --look 2 --questions 2 --delays 300,300
port=$(x11_board_port)
x11_start_chromium "$url" 1
wait_for 60 log_has "pixel-ratio percent=100" teach.log || fail "the page did not load"

# The browser window as the X server shows it; the page lies at its top left.
capture() { import -window "$window" "$1"; }
shown() {  # lesson file [action]
  capture "$2" && "$points" shows "$@"
}
# Clicks a button until the board takes it: a click on a page the board is still leaving is
# ignored.
click() {  # screen action log-pattern
  local x y n
  read -r x y < <("$points" button "$1" "$2") || fail "no $2 on $1"
  n=$(count "$3" teach.log)
  clicked() {
    "$nudge" click "$window" "$x" "$y" &&
      wait_for 5 log_count_at_least "$3" teach.log $((n + 1))
  }
  wait_for 60 clicked "$@" || fail "the board did not take $2 on $1"
}
press() { click "$1" "$2" "action=$2 "; }
answer() { click choices answer-a " answer "; }

# The assistant as it comes: it finds the browser and resets its zoom, but no screen.
"$headless" --autoplay --seconds 300 --folder "$work/learn" >search.out 2>&1 &
searcher=$!
pids+=($searcher)
wait_for 60 log_has " zoom-reset" teach.log || fail "the assistant did not take the browser"
wait_for 60 log_has "Searching for game area" search.out || fail "no search reported"
kill "$searcher"
wait "$searcher" || true
! log_has "\[autoplay\] on" search.out || fail "the built-in pictures found the second look"
! log_has " button " teach.log || fail "the assistant clicked the second look"

# Shows the screen, captures it plain and with the pointer on each button, and teaches it from a
# click DX, DY off its landmark.
teach_screen() {  # lesson dx dy actions...
  local lesson=$1 dx=$2 dy=$3 lx ly bx by action
  shift 3
  read -r lx ly < <("$points" landmark "$lesson")
  "$nudge" point "$window" 1 1
  wait_for 30 shown "$lesson" "shots/$lesson.png" || fail "the board did not show $lesson"
  # Read as six reads of one run: the locator search goes through every phase.
  "$reader" $(printf 'shots/%s.png ' "$lesson" "$lesson" "$lesson" "$lesson" "$lesson" "$lesson") \
    >"shots/$lesson.before" 2>&1 || fail "verimind-read failed on $lesson"
  ! grep -q ': mode ' "shots/$lesson.before" || fail "the built-in pictures found $lesson"
  local shots=("shots/$lesson.png")
  for action in "$@"; do
    read -r bx by < <("$points" button "$lesson" "$action")
    "$nudge" point "$window" "$bx" "$by"
    wait_for 30 shown "$lesson" "shots/$lesson-$action.png" "$action" ||
      fail "$action on $lesson did not light under the pointer"
    shots+=("shots/$lesson-$action.png")
  done
  "$nudge" point "$window" 1 1
  if [ "$lesson" = lobby ]; then
    # 12 pixels off is too far: refused with where to click, nothing saved.
    ! "$teach" --screen lobby --at "$((lx + 12)),$ly" --pictures "$pictures" "${shots[@]}" \
      >shots/lobby.refused 2>&1 || fail "a click 12 pixels off taught the lobby"
    grep -q "Click on .*12 pixels left" shots/lobby.refused ||
      fail "the refusal did not say where to click: $(cat shots/lobby.refused)"
    [ ! -d "$pictures" ] || [ -z "$(ls -A "$pictures")" ] || fail "a refused click saved pictures"
  fi
  "$teach" --screen "$lesson" --at "$((lx + dx)),$((ly + dy))" --pictures "$pictures" \
    "${shots[@]}" >"shots/$lesson.taught" 2>&1 || fail "teaching $lesson: $(cat "shots/$lesson.taught")"
  echo "taught $(head -1 "shots/$lesson.taught") from a click off by $dx,$dy"
  found_at "$lx" "$ly" "shots/$lesson.taught"
}

# The landmark verimind-teach found is the one the board's layout gives: a pixel off moves every
# button rectangle, and a click at one's edge lands beside its button.
found_at() {  # x y taught-output
  local found
  found=$(sed -n 's/^landmark found at //p' "$3")
  [ "$found" = "$1,$2" ] || fail "the landmark was found at ${found:-nothing} instead of $1,$2"
  echo "found the landmark at $found"
}

# Game 1: every screen up to the game over with its menu button.
teach_screen lobby 5 0 daily-game single-player
press lobby single-player
teach_screen start 0 5 play
press start play
teach_screen rules -5 0 proceed
press rules proceed
teach_screen question 5 -5 show-choices
press question show-choices
teach_screen choices -5 5
answer
teach_screen round-end 0 -5 continue main-menu
press round-end continue
teach_screen break 5 5 break-continue
press break break-continue
press question show-choices
answer
teach_screen game-over 0 5 main-menu
# Game 2 ends on the game over with its continue button.
press game-over main-menu
press lobby single-player
press start play
press rules proceed
press question show-choices
answer
press round-end continue
press break break-continue
press question show-choices
answer
teach_screen game-over-continue -5 -5 continue
x11_stop_board

# With the taught pictures every capture is read as its screen.
for lesson in lobby start rules question choices round-end game-over game-over-continue; do
  "$reader" --pictures "$pictures" "shots/$lesson.png" >"shots/$lesson.after" 2>&1 ||
    fail "verimind-read failed on $lesson"
  grep -q ': mode ' "shots/$lesson.after" || fail "the taught pictures miss $lesson"
done
# The break page is placed from the house icon of the round end before it.
"$reader" --pictures "$pictures" shots/round-end.png shots/break.png >shots/break.after 2>&1 ||
  fail "verimind-read failed on break"
tail -1 shots/break.after | grep -q ': mode 8 .*state \.\.\.\.\.\.\.\.\.\.X' ||
  fail "the taught pictures miss the break page's CONTINUE: $(tail -1 shots/break.after)"
echo "pictures taught: $(ls "$pictures" | wc -l)"

# AutoPlay with the taught pictures: two questions a game, the break page between them.
start_board() { x11_start_board "$1" 11 "$port" --look 2 --questions 2 --delays 5000,1500; }
start_board learn.log
x11_run_games 2 learn.out learn.log ||
  fail "the learning round did not finish ($(tail -3 learn.out))"
asked=$(grep ' question ' learn.log | grep -o 'bank=[0-9]*' | sort -u | wc -l)
learned=$(wc -l <learn/questions.txt)
echo "learning round: $(count 'result=right' learn.log) of $(count ' answer ' learn.log) right," \
  "$asked questions asked, $learned learned"
[ "$learned" -ge "$asked" ] || fail "learned $learned of $asked questions"
[ "$(count 'action=break-continue ' learn.log)" -ge 2 ] || fail "AutoPlay stopped at a break page"

x11_stop_board
start_board replay.log
x11_run_games 2 replay.out replay.log || fail "the replay did not finish ($(tail -3 replay.out))"
right=$(count 'result=right' replay.log)
answers=$(count ' answer ' replay.log)
echo "replay: $right of $answers right"
[ "$answers" -eq 4 ] && [ "$right" -eq "$answers" ] || fail "replay: only $right of $answers right"
no_ignored_clicks learn.log replay.log
