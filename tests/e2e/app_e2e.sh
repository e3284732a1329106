#!/usr/bin/env bash
# verimind.exe beside the practice board under Wine, on a screen of its own: the hint display
# marks the button to click, AutoPlay plays three games and learns, closing saves the learned
# file, a second run answers every learned question of the replayed game right, and a run killed
# mid-game leaves the learned file whole.
#   app_e2e.sh HOST.exe VERIMIND.exe NUDGE.exe WORK_DIR
set -uo pipefail
host=$1 app=$2 nudge=$3 work=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work" && mkdir -p "$work/app"
cp "$app" "$work/app/verimind.exe"
printf '[SPEED]\r\nPlaySpeed:=1\r\n' >"$work/app/Corvane.ini"
# A screen wide enough that the dialog never covers the board, and a Wine prefix of its own.
display=:$((150 + RANDOM % 100))
Xvfb "$display" -screen 0 2200x1300x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display WINEPREFIX=$work/prefix
sleep 1
run() { "$root/tools/wine-run" "$@"; }
winpath() { echo "Z:${1//\//\\}"; }
board_pid="" app_pid=""
cleanup() {
  kill "$board_pid" "$app_pid" 2>/dev/null
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
finished() { grep -c ' finished ' "$1" 2>/dev/null || true; }

start() {  # seed log
  run "$host" --seed "$1" --questions 3 --delays 1500,800 --log "$(winpath "$2")" --pos 0,0 \
    >/dev/null 2>&1 &
  board_pid=$!
  sleep 3
  (cd "$work/app" && exec "$root/tools/wine-run" ./verimind.exe) >/dev/null 2>&1 &
  app_pid=$!
}

# One session: the board with a seed, the assistant, AutoPlay, until `games` games are done.
session() {  # seed games log
  start "$1" "$3"
  # AutoPlay is refused until the game is located; press again only while nothing was clicked.
  for _ in $(seq 20); do
    sleep 3
    grep -q ' button ' "$3" 2>/dev/null && break
    run "$nudge" autoplay >/dev/null 2>&1
  done
  for _ in $(seq 200); do
    [ "$(finished "$3")" -ge "$2" ] && break
    sleep 2
  done
  run "$nudge" close >/dev/null 2>&1
  wait "$app_pid" || fail "verimind.exe did not end cleanly"
  kill "$board_pid" 2>/dev/null
  wait "$board_pid" 2>/dev/null
  [ "$(finished "$3")" -ge "$2" ] || fail "only $(finished "$3") of $2 games finished"
}

echo "== the hint display marks the lobby's button"
start 21 "$work/hint.log"
sleep 6
run "$nudge" hint || fail "no marker on the hint display"
run "$nudge" close >/dev/null 2>&1
wait "$app_pid" || fail "verimind.exe did not end cleanly"
kill "$board_pid" 2>/dev/null
wait "$board_pid" 2>/dev/null

echo "== three games with AutoPlay"
session 21 3 "$work/first.log"
cp "$work/app/questions.txt" "$work/first-questions.txt" 2>/dev/null
learned=$(grep -c ';' "$work/app/questions.txt" 2>/dev/null || true)
asked=$(grep -c ' question ' "$work/first.log")
echo "asked $asked, learned $learned"
[ "${learned:-0}" -ge 3 ] || fail "closing left ${learned:-0} learned questions"

echo "== the first game again"
session 21 1 "$work/replay.log"
grep ' answer game=1 ' "$work/replay.log"
# A question answered from the store is never learned again, so every wrong answer of the
# replay must be a question the store did not hold, which is then learned.
wrong=$(grep ' answer game=1 ' "$work/replay.log" | grep -c 'result=wrong' || true)
relearned=$(( $(grep -c ';' "$work/app/questions.txt") - learned ))
[ "$wrong" -le "$relearned" ] || fail "$wrong wrong answers but only $relearned new lines: a learned question was answered wrong"

echo "== killed mid-game: the learned file stays whole"
cp "$work/app/questions.txt" "$work/before-kill.txt"
start 33 "$work/killed.log"
for _ in $(seq 20); do
  sleep 3
  grep -q ' answer ' "$work/killed.log" 2>/dev/null && break
  grep -q ' button ' "$work/killed.log" 2>/dev/null || run "$nudge" autoplay >/dev/null 2>&1
done
pkill -9 -x verimind.exe 2>/dev/null  # the Wine process itself, not this script
wait "$app_pid" 2>/dev/null
kill "$board_pid" 2>/dev/null
cmp -s "$work/before-kill.txt" "$work/app/questions.txt" || fail "the learned file changed under a killed run"
ls "$work/app" | grep -q '\.tmp$' && echo "note: a temporary file was left beside it"
echo "PASS"
