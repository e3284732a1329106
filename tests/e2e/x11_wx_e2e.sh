#!/usr/bin/env bash
# The Linux desktop program beside the served practice board in a real Chromium, on an X server
# of its own: AutoPlay pressed through the program's own automation switch, three games played
# and learned, then the program asked to end, which closes its window and saves what it learned.
#   x11_wx_e2e.sh BOARD VERIMIND NUDGE WORKDIR
set -euo pipefail
board=$1 program=$2 nudge=$3 work=$4
rm -rf "$work"
mkdir -p "$work/bin"
cd "$work"
# A copy of its own, so its files go beside it here and not into the build tree.
cp "$program" bin/verimind

pids=() groups=()
finish() {
  local status=$?
  for g in "${groups[@]}"; do kill -TERM -- "-$g" 2>/dev/null || true; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  for g in "${groups[@]}"; do kill -KILL -- "-$g" 2>/dev/null || true; done
  [ $status -ne 0 ] && echo "FAILED (see $work)" >&2
  exit $status
}
trap finish EXIT
trap 'exit 130' INT TERM

fail() { echo "e2e: $*" >&2; exit 1; }
wait_for() {  # seconds command...
  local seconds=$1
  shift
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    read -r -t 0.1 <> <(:) || true
  done
}
log_has() { grep -q -- "$1" "$2" 2>/dev/null; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# Wide enough that the centred dialog stays clear of the browser at the left.
mkfifo display.fifo
Xvfb -displayfd 3 -screen 0 2200x1300x24 -nolisten tcp 3>display.fifo >/dev/null 2>&1 &
pids+=($!)
read -r -t 60 number <display.fifo || fail "Xvfb did not start"
export DISPLAY=":$number"

"$board" --serve --port 0 --seed 11 --questions 3 --delays 3000,1500 --log board.log \
  >board.out 2>&1 &
pids+=($!)
wait_for 30 log_has "serving http" board.out || fail "the board did not start"
url=$(grep -o 'http://[^ ]*' board.out)

chrome_flags=(--window-size=860,640 --force-device-scale-factor=1 --no-first-run
  --disable-background-networking --disable-component-update --disable-sync --disable-gpu
  --user-data-dir="$work/profile")
[ "$(id -u)" -eq 0 ] && chrome_flags+=(--no-sandbox --test-type)
setsid chromium --app="$url" "${chrome_flags[@]}" >chromium.log 2>&1 &
chrome=$!
pids+=($chrome)
groups+=($chrome)
"$nudge" find Chromium 90 >/dev/null || fail "no Chromium window"

bin/verimind --autoplay --log >app.out 2>&1 &
app=$!
pids+=($app)
wait_for 60 log_has "\[autoplay\] on" app.out || fail "AutoPlay was not pressed ($(tail -3 app.out))"
wait_for 400 log_has "finished game=3 " board.log || fail "three games were not played ($(tail -3 app.out))"
# The program counts a game once it has seen the end screen, a moment after the board.
wait_for 120 log_has "Games: 3" app.out || fail "the Games pane did not count three games"
import -window root shot_playing.png

kill -TERM "$app"
wait_for 30 gone "$app" || fail "the program did not close"
wait "$app" || fail "the program ended with an error ($(tail -3 app.out))"
asked=$(grep ' question ' board.log | grep -o 'bank=[0-9]*' | sort -u | wc -l)
learned=$(wc -l <bin/questions.txt)
echo "wx program: $(grep -c 'result=right' board.log) of $(grep -c ' answer ' board.log) right," \
  "$asked questions asked, $learned learned and saved"
[ "$learned" -ge "$asked" ] || fail "learned $learned of $asked questions"
