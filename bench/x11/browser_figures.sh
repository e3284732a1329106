#!/usr/bin/env bash
# Figures of the native assistant against the served board in a real Chromium on Xvfb: the CPU
# it takes while it watches the game for a minute, the share of the bank answered right on a
# replay of the one game that taught it every question, and the questions whose signature
# differed between the two askings (a new line learned on the replay).
#   browser_figures.sh BOARD HEADLESS NUDGE WORKDIR [QUESTIONS]
# e.g. bench/x11/browser_figures.sh build/linux/practice/host/web/verimind-practice \
#        build/linux/src/app/x11/verimind-headless build/linux/tests/e2e/x11-nudge /tmp/figures
set -euo pipefail
board=$1 headless=$2 nudge=$3 work=$4 questions=${5:-216}
here=$(cd "$(dirname "$0")" && pwd)
for program in board headless nudge; do
  [[ ${!program} = /* ]] || printf -v "$program" '%s' "$PWD/${!program}"
done
rm -rf "$work"
mkdir -p "$work/learn"
cd "$work"
. "$here/../../tests/e2e/x11_lib.sh"

# One game of every question; the assistant ends once the board has finished it.
play_game() {  # log status
  "$headless" --autoplay --seconds 7200 --speed 1 --folder "$work/learn" >"$2" 2>&1 &
  local player=$!
  pids+=($player)
  wait_for 7200 log_has "finished game=1 " "$1" || fail "the game did not finish ($(tail -2 "$2"))"
  kill "$player" && wait "$player" || true
}

x11_start_display 1280x1024x24
x11_start_board learn.log 5 0 --questions "$questions" --delays 1500,500
port=$(x11_board_port)
x11_start_chromium "$url" 1

# Watching first: the game's lobby on the screen, the assistant reading it without playing.
"$headless" --seconds 75 --folder "$work/watch" >idle.out 2>&1 &
watcher=$!
pids+=($watcher)
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$watcher/stat"; }
wait_for 30 log_has 'Monitoring game' idle.out || fail "the assistant did not find the game"
read -r -t 5 <> <(:) || true  # past its start-up
before=$(cpu)
start=$SECONDS
read -r -t 60 <> <(:) || true
used=$(($(cpu) - before))
elapsed=$((SECONDS - start))
awk -v u="$used" -v t="$ticks" -v s="$elapsed" \
  'BEGIN { printf "watching: %.2f s of CPU in %d s, %.2f %% of one core\n", u / t, s, 100 * u / t / s }'
kill "$watcher" && wait "$watcher" || true

play_game learn.log learn.out
learned=$(wc -l <learn/questions.txt)

x11_stop_board
x11_start_board replay.log 5 "$port" --questions "$questions" --delays 1500,500
play_game replay.log replay.out
right=$(count 'result=right' replay.log)
answers=$(count ' answer ' replay.log)
relearned=$(($(wc -l <learn/questions.txt) - learned))
echo "learning game: $(count 'result=right' learn.log) of $(count ' answer ' learn.log) right," \
  "$learned lines learned"
echo "replay: $right of $answers right ($((100 * right / answers)) %)," \
  "$relearned questions read with another signature"
grep ' answer ' replay.log | grep wrong | sed 's/^/  wrong: /' || true
# Clicks made on a page the board had already left (a real page would act on them).
echo "ignored clicks: $(count ' ignored ' learn.log) in the learning game," \
  "$(count ' ignored ' replay.log) in the replay"

