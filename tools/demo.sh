#!/usr/bin/env bash
# The main job: verimind.exe beside the practice board under Wine. It finds the board, plays
# three games with AutoPlay and learns every question; then the board asks the same questions
# again and the assistant answers them from what it learned. Runs on the current display, or
# on a virtual one of its own when there is none; ends everything it started.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/e2e/e2e_lib.sh"
win="$root/build/windows"
host="$win/practice/host/win32/verimind-practice.exe"
app="$win/src/app/win32/verimind.exe"
nudge="$win/tests/e2e/verimind-nudge.exe"
out="$root/build/demo"
seed=7
games=3
# Short games and marks keep the whole demo within minutes; the reads still see every screen.
questions=5
delays=1000,700

started=$SECONDS
elapsed() { echo "$(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s"; }
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then e2e_start_display 2200x1300; fi
export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix} WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing Wine ($(elapsed))"
  mkdir -p "$WINEPREFIX" && wineboot -i >/dev/null 2>&1
fi

rm -rf "$out" && mkdir -p "$out/app"
cp "$app" "$root/resources/questionsCore.txt" "$root/docs/instructions.html" "$out/app/"
printf '[SPEED]\r\nPlaySpeed:=1\r\n' >"$out/app/Corvane.ini"
nudge() { wine "$nudge" "$@" >/dev/null 2>&1; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# One round: the board with the demo's seed, the assistant beside it, AutoPlay until the games
# are over, then both closed. The learned file stays for the next round.
round() {  # NAME LOG
  echo "$1 round: the board asks ${games} games of questions; Verimind plays with AutoPlay."
  echo "Starting the board and Verimind ($(elapsed))"
  # A large browser window, as users keep one; Verimind finds the page inside it.
  e2e_start_board "$host" "$2" --seed "$seed" --pos 0,0 --size 1500,1000 \
    --questions "$questions" --delays "$delays"
  e2e_start "$out/app" ./verimind.exe
  local assistant=$e2e_last
  nudge wait-assistant 120 || e2e_fail "Verimind's window never showed"
  [ "$1" = replay ] && hint_moment "$2"
  e2e_wait 120 nudge autoplay || e2e_fail "Verimind never found the game"
  local game
  for game in $(seq 1 "$games"); do
    e2e_wait 600 e2e_at_least "$game" ' finished ' "$2" || e2e_fail "game $game did not finish"
    echo "  $1 round, game $game of $games: $(game_summary "$game" "$2") ($(elapsed))"
  done
  [ "$1" = learning ] && shot "$out/learning.png"
  nudge close
  e2e_wait 60 gone "$assistant" || e2e_fail "Verimind did not close"
  wait "$assistant" 2>/dev/null
  e2e_stop "$board_pid"
}
shot() {  # PNG
  import -window root "$1" 2>/dev/null && echo "Screenshot: $1"
}
# The replay's picture shows what Verimind is for: the first question with its choices, and
# the hint display pointing at the box learned for it. Play Hint makes one click at a time
# up to the choices; then Show Hint is asked until its marker points at an answer.
hint_moment() {  # BOARD-LOG
  local deadline=$((SECONDS + 180)) buttons
  until e2e_at_least 1 'action=show-choices' "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || e2e_fail "Play Hint did not reach the question"
    buttons=$(e2e_count ' button ' "$1")
    nudge play-hint && e2e_wait 15 e2e_at_least $((buttons + 1)) ' button ' "$1"
  done
  nudge answer-hint 60 || e2e_fail "the hint display never pointed at an answer"
  shot "$out/replay.png"
}
game_summary() {  # GAME LOG
  local answers right
  answers=$(grep -c " answer game=$1 " "$2")
  right=$(grep " answer game=$1 " "$2" | grep -c 'result=right')
  echo "$right of $answers right"
}
summary() {  # LOG
  echo "$(e2e_count ' answer ' "$1") answers, $(e2e_count 'result=right' "$1") right"
}

round learning "$out/learning.log"
learned=$(e2e_count ';' "$out/app/questions.txt")
round replay "$out/replay.log"
echo
echo "Learning round: $(summary "$out/learning.log"). Replay: $(summary "$out/replay.log")."
echo "Learned questions: $learned, kept in $out/app/questions.txt"
