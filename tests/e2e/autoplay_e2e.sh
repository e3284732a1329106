#!/usr/bin/env bash
# The assistant without its dialog plays the practice board under Wine, on a screen and a Wine
# prefix of its own: whole games, learning on the first, every stored answer right on a replay
# of the same questions, and recovery from a window that is moved, resized and covered
# mid-game.
#   autoplay_e2e.sh HOST.exe ASSISTANT.exe NUDGE.exe WORK_DIR
set -uo pipefail
host=$1 assistant=$2 nudge=$3 work=$4
source "$(dirname "$0")/e2e_lib.sh"

e2e_begin "$work" 1600x1000
nudge() { wine "$nudge" "$@" >/dev/null 2>&1; }
start_board() {  # SEED LOG
  e2e_start_board "$host" "$2" --seed "$1" --questions 3 --delays 1500,800 --pos 10,10
}
# The assistant in the foreground: its exit status is the verdict.
play() {  # GAMES SECONDS
  wine "$assistant" --autoplay --games "$1" --seconds "$2" --speed 1 \
    --folder "$(e2e_winpath "$work")"
}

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
e2e_no_ignored "$work"/{first,replay,nudged}.log
echo "ignored clicks: 0"
echo "PASS"
