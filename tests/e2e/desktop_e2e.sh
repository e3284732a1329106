#!/usr/bin/env bash
# The assistant on a real desktop's terms, under Wine, each scene one short game of three
# questions: a decoy of the browser's window class (an "editor") in front of the board; a
# topmost window over two answer boxes, under which nothing is read or clicked until it goes;
# the assistant's own dialog over the game, which moves itself aside once and stays where the
# user then puts it, and learns only what it saw (when the dialog program and its nudge are
# given); and the board at 150 % display scaling. No game makes a click the board
# ignores.
#   desktop_e2e.sh HOST.exe HEADLESS.exe DESKTOP.exe WORK_DIR [VERIMIND.exe NUDGE.exe]
set -uo pipefail
host=$1 headless=$2 helper=$3 work=$4 app=${5:-} nudge=${6:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
board_title="Trivia Practice - Chromium"
editor_title="main.cpp - Visual Studio Code"
dialog_title="Verimind 1.0 - Pogo version"

rm -rf "$work" && mkdir -p "$work"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pids=() xvfbs=() prefixes=()

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for prefix in "${prefixes[@]}"; do WINEPREFIX=$prefix wineserver -k 2>/dev/null; done
  for pid in "${xvfbs[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "FAIL: $*"
  exit 1
}
winpath() { echo "Z:${1//\//\\}"; }

# Waits until the command succeeds, polling; false when the deadline (seconds) passes.
wait_until() {  # seconds command...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
}
has_line() { grep -q -- "$2" "$1" 2>/dev/null; }
count() { grep -c -- "$2" "$1" 2>/dev/null || true; }
# A click the board ignored was made on a page it had already left; a real page would act on it.
no_ignored() {  # name
  local n
  n=$(count "$work/$1.log" ' ignored ')
  [ "${n:-0}" -eq 0 ] || fail "$1: $n ignored clicks: $(grep ' ignored ' "$work/$1.log" | head -3)"
}

# An X display of its own: the first free number from 130 on; extra arguments shape its screens.
start_display() {  # xvfb arguments...
  local n=130
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -nolisten tcp "$@" >/dev/null 2>&1 &
  xvfbs+=($!)
  wait_until 20 test -e "/tmp/.X11-unix/X$n" || fail "Xvfb :$n did not start"
  export DISPLAY=":$n"
}

# A Wine prefix of its own, at the given dots per inch.
start_prefix() {  # name dpi
  export WINEPREFIX=$work/$1
  prefixes+=("$WINEPREFIX")
  wineboot -i >/dev/null 2>&1 || fail "wineboot failed for $1"
  if [ "$2" != 96 ]; then
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
    wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
    wineserver -w
  fi
}

# Starts a Windows program in the background; its pid is the program's own (wine execs it).
launch() {  # out-file program args...
  local out=$1
  shift
  (exec wine "$@") >"$out" 2>&1 &
  pids+=($!)
  last_pid=$!
}
helper() { wine "$helper" "$@"; }

start_board() {  # name seed args...
  local name=$1 seed=$2
  shift 2
  launch "$work/$name.out" "$host" --seed "$seed" --questions 3 --delays 1500,800 \
    --log "$(winpath "$work/$name.log")" "$@"
  board_pid=$last_pid
  wait_until 60 has_line "$work/$name.log" ' ready ' || fail "$name: the board did not start"
  wait_until 30 helper wait "$board_title" 1000 || fail "$name: no board window"
}

# The headless assistant plays one game; its status goes to NAME.status.
play_one_game() {  # name
  mkdir -p "$work/$1-folder"
  launch "$work/$1.status" "$headless" --autoplay --games 1 --seconds 240 --speed 1 \
    --folder "$(winpath "$work/$1-folder")"
  player_pid=$last_pid
}

# Waits for the game to finish on the board and the player to end, then stops the board.
finish_game() {  # name
  wait_until 240 has_line "$work/$1.log" ' finished ' || fail "$1: the game did not finish"
  wait "$player_pid" || fail "$1: the assistant ended with an error"
  kill "$board_pid" 2>/dev/null
  wait "$board_pid" 2>/dev/null
  echo "$1: $(count "$work/$1.log" ' answer ') answers, $(grep ' finished ' "$work/$1.log")"
  no_ignored "$1"
}

start_display -screen 0 1600x1000x24
start_prefix plain 96

echo "== an editor of the browser's engine in front of the board"
# In front of the board, overlapping its right border but not the game (the page ends at 856).
start_board decoy 41 --pos 0,0
launch "$work/editor.out" "$host" --plain --title "$editor_title" --pos 858,30 --size 700,600 \
  --log "$(winpath "$work/editor.log")"
editor_pid=$last_pid
wait_until 30 helper wait "$editor_title" 1000 || fail "no editor window"
helper front "$editor_title" || fail "the editor could not be put in front"
play_one_game decoy
finish_game decoy
kill "$editor_pid" 2>/dev/null
wait "$editor_pid" 2>/dev/null
[ -s "$work/editor.log" ] && fail "the editor received input: $(head -3 "$work/editor.log")"
echo "decoy: the editor's log is empty"

echo "== a topmost window over answer boxes c and d"
start_board cover 42 --pos 0,0
launch "$work/cover.out" "$helper" cover "$board_title" "$(winpath "$work/cover.presses")" \
  "$(winpath "$work/cover.stop")"
cover_pid=$last_pid
wait_until 30 has_line "$work/cover.presses" 'cover at' || fail "no cover window"
play_one_game cover
# Nothing under the cover is read or clicked: the question waits, and the status says why.
wait_until 180 has_line "$work/cover.status" 'Game covered[^:]*$' ||
  fail "cover: the assistant never said the game was covered ($(tail -3 "$work/cover.status"))"
[ "$(count "$work/cover.log" ' answer ')" -eq 0 ] || fail "cover: an answer was clicked while covered"
touch "$work/cover.stop"
wait "$cover_pid"
finish_game cover
grep -q 'cover' <(grep -v '^cover at' "$work/cover.presses") &&
  fail "the cover was clicked: $(grep -v '^cover at' "$work/cover.presses" | grep cover | head -3)"
echo "cover: $(count "$work/cover.presses" '^press ') presses, none on the cover;" \
  "$(count "$work/cover.status" '\[refused\]') refusals told"

if [ -n "$app" ]; then
  echo "== the assistant's own dialog over the game"
  mkdir -p "$work/app"
  cp "$app" "$work/app/verimind.exe"
  printf '[SPEED]\r\nPlaySpeed:=1\r\n' >"$work/app/Corvane.ini"
  start_board dialog 43 --pos 0,0
  launch "$work/watch.out" "$helper" watch "$(winpath "$work/dialog.presses")" \
    "$(winpath "$work/dialog.stop")"
  watch_pid=$last_pid
  (cd "$work/app" && exec wine ./verimind.exe) >"$work/app.out" 2>&1 &
  pids+=($!)
  app_pid=$!
  wait_until 60 helper wait "$dialog_title" 1000 || fail "no dialog"
  # Wine centres the new dialog on the screen, over the right part of the board: once the
  # game is located, the assistant moves it beside the board by itself.
  wait_until 60 helper apart "$dialog_title" "$board_title" >/dev/null ||
    fail "dialog: it stayed over the game"
  echo "dialog: moved itself beside the board, to $(helper apart "$dialog_title" "$board_title")"
  import -window root "$work/dialog_moved_aside.png" 2>/dev/null
  # AutoPlay is refused until the game is located; the nudge presses it until it runs, and
  # never once it does (a second press would stop it).
  wait_until 90 wine "$nudge" autoplay || fail "AutoPlay never started"
  # Once the questions come, over the middle of answer boxes c and d and the page below them
  # (the start screen's Play button lies there).
  wait_until 120 has_line "$work/dialog.log" ' question ' || fail "dialog: no question came"
  helper place "$dialog_title" "$board_title" 545 300 || fail "the dialog could not be placed"
  # The reader cannot see through the dialog: where the answer lies under it the assistant
  # holds its click, and the game waits. Moved aside after the first answer or a while
  # without one, the dialog lets the game go on.
  if wait_until 60 has_line "$work/dialog.log" ' answer '; then
    echo "dialog: answered with the dialog over boxes c and d"
  else
    echo "dialog: no answer while the dialog covered boxes c and d"
  fi
  import -window root "$work/dialog_over_game.png" 2>/dev/null
  # Put back by the user, it stays: it moves itself once for each game window.
  helper apart "$dialog_title" "$board_title" >/dev/null && fail "dialog: moved again off the game"
  helper place "$dialog_title" "$board_title" 1000 0 || fail "the dialog could not be moved"
  wait_until 300 has_line "$work/dialog.log" ' finished ' || fail "dialog: the game did not finish"
  helper close "$dialog_title"
  wait "$app_pid"
  kill "$board_pid" 2>/dev/null
  wait "$board_pid" 2>/dev/null
  touch "$work/dialog.stop"
  wait "$watch_pid"
  grep -q "$dialog_title" "$work/dialog.presses" &&
    fail "the dialog was clicked: $(grep "$dialog_title" "$work/dialog.presses" | head -3)"
  echo "dialog: $(count "$work/dialog.log" ' answer ') answers," \
    "$(count "$work/dialog.presses" '^press ') presses, none on the dialog"
  no_ignored dialog
  # What was learned while the dialog lay over the boxes came from uncovered pixels only: the
  # same questions again, nothing in the way, are all answered right.
  [ -s "$work/app/questions.txt" ] || fail "dialog: nothing was learned"
  start_board dialog-replay 43 --pos 0,0
  launch "$work/dialog-replay.status" "$headless" --autoplay --games 1 --seconds 240 --speed 1 \
    --folder "$(winpath "$work/app")"
  player_pid=$last_pid
  finish_game dialog-replay
  grep ' answer ' "$work/dialog-replay.log" | grep -q 'result=wrong' &&
    fail "dialog: a question learned beside the dialog was answered wrong on the replay"
  echo "dialog: the replay answered $(count "$work/dialog-replay.log" 'result=right') of" \
    "$(count "$work/dialog-replay.log" ' answer ') right"
fi
WINEPREFIX=$work/plain wineserver -k 2>/dev/null

echo "== the board at 150 % display scaling"
start_prefix scaled 144
start_board scaled 44 --pos 0,0
has_line "$work/scaled.log" ' display dpi=144 zoom=100' || fail "the board does not see 144 dpi"
play_one_game scaled
finish_game scaled
grep -E ' zoom' "$work/scaled.log" | tr '\n' ';'
echo
has_line "$work/scaled.log" ' zoom-out zoom=67' || fail "the page was not zoomed to 67 %"
WINEPREFIX=$work/scaled wineserver -k 2>/dev/null

echo "PASS"
