#!/usr/bin/env bash
# The assistant without its dialog plays the practice board under Wine, on a screen and a Wine
# prefix of its own: whole games, learning on the first, every stored answer right on a replay
# of the same questions, a learned file that ranks the wrong box for twenty questions mended by
# one game, and recovery from a window that is moved, resized and covered mid-game.
#   autoplay_e2e.sh HOST.exe ASSISTANT.exe NUDGE.exe WORK_DIR
set -uo pipefail
host=$1 assistant=$2 nudge=$3 work=$4
source "$(dirname "$0")/e2e_lib.sh"

e2e_begin "$work" 1600x1000
nudge() { wine "$nudge" "$@" >/dev/null 2>&1; }
start_board() {  # SEED LOG [QUESTIONS]
  e2e_start_board "$host" "$2" --seed "$1" --questions "${3:-3}" --delays 1500,800 --pos 10,10
}
# The assistant in the foreground: its exit status is the verdict.
play() {  # GAMES SECONDS [FOLDER]
  wine "$assistant" --autoplay --games "$1" --seconds "$2" --speed 1 \
    --folder "$(e2e_winpath "${3:-$work}")"
}
answers() { grep ' answer game=1 ' "$1"; }  # LOG: the first game's answers

echo "== three games, learning"
start_board 11 "$work/first.log"
play 3 420 || e2e_fail "the assistant did not finish three games"
e2e_stop "$board_pid"
e2e_at_least 3 ' finished ' "$work/first.log" || e2e_fail "fewer than three games finished"
asked=$(e2e_count ' question ' "$work/first.log")
answered=$(e2e_count ' answer ' "$work/first.log")
[ "$asked" -eq "$answered" ] || e2e_fail "$asked questions asked but $answered answered"
learned=$(e2e_count ';' "$work/questions.txt")
[ "$learned" -ge 3 ] || e2e_fail "only $learned questions learned"
echo "asked $asked, answered $answered, learned $learned"

echo "== the same questions again: every stored answer right"
start_board 11 "$work/replay.log"
play 1 200 || e2e_fail "the replay game did not finish"
e2e_stop "$board_pid"
first_game=$(grep ' answer game=1 ' "$work/replay.log")
echo "$first_game"
echo "$first_game" | grep -q 'result=wrong' && e2e_fail "a learned question was answered wrong"

echo "== a learned file ranking the wrong box for twenty questions"
heal="$work/heal"
mkdir -p "$heal"
start_board 61 "$work/heal-learn.log" 20
play 1 600 "$heal" || e2e_fail "the twenty-question game did not finish"
e2e_stop "$board_pid"
[ "$(e2e_count ';' "$heal/questions.txt")" -eq 20 ] || e2e_fail "the twenty questions were not learned"
# Every rank moved two places, without the ink of a tie: another box for each question.
awk -F';' '{ printf "%s;%d\r\n", $1, (substr($2, 1, 1) + 2) % 4 }' "$heal/questions.txt" \
  >"$heal/wrong.txt"
mv "$heal/wrong.txt" "$heal/questions.txt"
start_board 61 "$work/heal-wrong.log" 20
play 1 600 "$heal" || e2e_fail "the game with the wrong file did not finish"
e2e_stop "$board_pid"
wrong=$(answers "$work/heal-wrong.log" | grep -c 'result=wrong' || true)
relearned=$(($(e2e_count ';' "$heal/questions.txt") - 20))
echo "with the wrong file: $wrong of 20 wrong, $relearned learned again"
[ "$wrong" -ge 15 ] || e2e_fail "the wrong file answered only $wrong questions wrong"
[ "$relearned" -ge "$wrong" ] || e2e_fail "$wrong wrong answers but $relearned lines learned again"
start_board 61 "$work/heal-replay.log" 20
play 1 600 "$heal" || e2e_fail "the replay did not finish"
e2e_stop "$board_pid"
right=$(answers "$work/heal-replay.log" | grep -c 'result=right' || true)
echo "the replay: $right of 20 right"
[ "$right" -eq 20 ] || e2e_fail "the replay answered $right of 20 right"

echo "== moved, resized and covered mid-game"
start_board 12 "$work/nudged.log"
e2e_start "$work" "$assistant" --autoplay --games 2 --seconds 420 --speed 1 \
  --folder "$(e2e_winpath "$work")"
player=$e2e_last
# Each nudge once the game has moved on, so every one lands mid-game.
e2e_wait 200 e2e_at_least 1 ' answer ' "$work/nudged.log" && nudge move 220 160
e2e_wait 200 e2e_at_least 2 ' answer ' "$work/nudged.log" && nudge size 900 720
e2e_wait 200 e2e_at_least 3 ' answer ' "$work/nudged.log" && nudge cover 1500
wait "$player" || e2e_fail "the assistant did not recover and finish two games"
e2e_stop "$board_pid"
e2e_at_least 2 ' finished ' "$work/nudged.log" || e2e_fail "fewer than two games finished"
e2e_no_ignored "$work"/{first,replay,heal-learn,heal-wrong,heal-replay,nudged}.log
echo "ignored clicks: 0"
echo "PASS"
