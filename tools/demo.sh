#!/usr/bin/env bash
# The main job: verimind.exe beside the practice board, under Wine on the current display. It
# finds the board, plays three games with AutoPlay, learns their questions and closes.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
win="$root/build/windows"
host="$win/practice/host/win32/verimind-practice.exe"
app="$win/src/app/win32/verimind.exe"
nudge="$win/tests/e2e/verimind-nudge.exe"
out="$root/build/demo"
run() { "$root/tools/wine-run" "$@"; }
winpath() { echo "Z:${1//\//\\}"; }

rm -rf "$out" && mkdir -p "$out/app"
cp "$app" "$root/resources/questionsCore.txt" "$root/docs/instructions.html" "$out/app/"
printf '[SPEED]\r\nPlaySpeed:=1\r\n' >"$out/app/Corvane.ini"

run "$host" --seed 7 --log "$(winpath "$out/board.log")" --pos 0,0 >/dev/null 2>&1 &
board=$!
sleep 3
(cd "$out/app" && exec "$root/tools/wine-run" ./verimind.exe) >/dev/null 2>&1 &
assistant=$!
trap 'kill $board $assistant 2>/dev/null' EXIT
echo "Verimind is watching the practice board; pressing AutoPlay once the game is found."
for _ in $(seq 20); do
  sleep 3
  grep -q ' button ' "$out/board.log" 2>/dev/null && break
  run "$nudge" autoplay >/dev/null 2>&1
done
games=0
for _ in $(seq 150); do
  games=$(grep -c ' finished ' "$out/board.log" 2>/dev/null || true)
  [ "${games:-0}" -ge 3 ] && break
  sleep 4
done
import -window root "$out/screen.png" 2>/dev/null && echo "Screenshot: $out/screen.png"
run "$nudge" close >/dev/null 2>&1
wait "$assistant" 2>/dev/null
echo "Games played: $games; answers: $(grep -c ' answer ' "$out/board.log"), right: $(grep -c 'result=right' "$out/board.log")"
echo "Learned questions ($out/app/questions.txt): $(grep -c ';' "$out/app/questions.txt" 2>/dev/null || echo 0)"
[ "${games:-0}" -ge 3 ]
