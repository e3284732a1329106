#!/usr/bin/env bash
# The main job: the assistant beside the practice board. Needs a display (the caller starts a
# virtual one when there is none) and the Windows build, run under Wine.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
win="$root/build/windows"
host="$win/practice/host/win32/verimind-practice.exe"
assistant="$win/src/app/win32/verimind-headless.exe"
out="$root/build/demo"
mkdir -p "$out"

if [ ! -f "$host" ] || [ ! -f "$assistant" ]; then
  # Without the board's window: read its rendered screens as stored screenshots.
  echo "Reading stored screens of the practice board:"
  exec "$root/build/linux/src/cli/verimind-read" --learned "$out/questions.txt" \
    "$root"/tests/fixtures/board/{question_hidden,question_shown,question_marked,game_over,choose_game,intermission}.png
fi

run() { "$root/tools/wine-run" "$@"; }
rm -f "$out/board.log"
run "$host" --seed 7 --log "$(winepath -w "$out/board.log" 2>/dev/null || echo "$out/board.log")" \
  --pos 20,20 >"$out/host.out" 2>&1 &
host_pid=$!
trap 'kill $host_pid 2>/dev/null; wineserver -k 2>/dev/null' EXIT
sleep 3
echo "The assistant plays three games on the practice board (about two minutes):"
cp -n "$root/build/windows/questionsCore.txt" "$out/" 2>/dev/null || true
run "$assistant" --autoplay --games 3 --seconds 600 --speed 1 --folder "$(winepath -w "$out")"
status=$?
import -window root "$out/screen.png" 2>/dev/null && echo "Screenshot: $out/screen.png"
echo "Board log: $out/board.log; learned questions: $out/questions.txt"
exit $status
