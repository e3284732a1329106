#!/usr/bin/env bash
# The assistant without its dialog plays the practice board under Wine: whole games, learning
# on the first, every stored answer right on a replay of the same questions, and recovery from
# a window that is moved, resized and covered mid-game.
#   autoplay_e2e.sh HOST.exe ASSISTANT.exe NUDGE.exe WORK_DIR
set -uo pipefail
host=$1 assistant=$2 nudge=$3 work=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
run() { "$root/tools/wine-run" "$@"; }
winpath() { echo "Z:${1//\//\\}"; }
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work" && mkdir -p "$work"
host_pid=""
start_board() {  # seed log
  run "$host" --seed "$1" --questions 3 --delays 1500,800 --log "$(winpath "$2")" --pos 10,10 \
    >"$2.out" 2>&1 &
  host_pid=$!
  sleep 3
}
stop_board() { kill "$host_pid" 2>/dev/null; wait "$host_pid" 2>/dev/null; sleep 1; }
trap 'stop_board' EXIT
count() { grep -c "$1" "$2" || true; }
play() {  # games seconds
  run "$assistant" --autoplay --games "$1" --seconds "$2" --speed 1 --folder "$(winpath "$work")"
}

echo "== three games, learning"
start_board 11 "$work/first.log"
play 3 420 || fail "the assistant did not finish three games"
stop_board
[ "$(count '^.* finished ' "$work/first.log")" -ge 3 ] || fail "fewer than three games finished"
asked=$(count ' question ' "$work/first.log")
answered=$(count ' answer ' "$work/first.log")
[ "$asked" -eq "$answered" ] || fail "$asked questions asked but $answered answered"
learned=$(grep -c ';' "$work/questions.txt" || true)
[ "$learned" -ge 3 ] || fail "only $learned questions learned"
echo "asked $asked, answered $answered, learned $learned"

echo "== the same questions again: every stored answer right"
start_board 11 "$work/replay.log"
play 1 200 || fail "the replay game did not finish"
stop_board
first_game=$(grep ' answer game=1 ' "$work/replay.log")
echo "$first_game"
echo "$first_game" | grep -q 'result=wrong' && fail "a learned question was answered wrong"

echo "== moved, resized and covered mid-game"
start_board 12 "$work/nudged.log"
play 2 420 &
player=$!
sleep 12; run "$nudge" move 220 160
sleep 10; run "$nudge" size 900 720
sleep 10; run "$nudge" cover 1500
wait "$player" || fail "the assistant did not recover and finish two games"
stop_board
[ "$(count ' finished ' "$work/nudged.log")" -ge 2 ] || fail "fewer than two games finished"
echo "PASS"
