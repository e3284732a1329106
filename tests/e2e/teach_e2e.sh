#!/usr/bin/env bash
# verimind.exe beside the board's second look under Wine: with its built-in pictures it finds
# nothing; a user teaches every screen in the teaching window (a landmark clicked 12 pixels off
# first, which saves nothing and says where to click; then every landmark clicked 5 pixels off,
# in a different direction for each screen, which the window refines to the exact point), the
# break page between rounds too; then the board restarts in a new window and AutoPlay, in the same run of
# the assistant, plays whole games on the look, learns their questions and answers them all right
# in the next game. With SHOTS_DIR the
# teaching window is photographed at each step, at DPI dots per inch (96 unless given).
#   teach_e2e.sh HOST.exe VERIMIND.exe NUDGE.exe TEACHER.exe WORK_DIR [SHOTS_DIR [DPI]]
set -uo pipefail
host=$1 app=$2 nudge=$3 teacher=$4 work=$5 shots=${6:-} dpi=${7:-96}
source "$(dirname "$0")/e2e_lib.sh"
board_title="Trivia Practice - Chromium"
assistant_title="Verimind 1.0 - Pogo version"
teach_title="Teach Verimind the game's look"
# Control ids of the teaching window and the menu command that opens it.
teach_menu=32782 capture=1070 next=1071 close=1079 heading=1076 advice=1077 result=1078 find=1080
lessons=9

e2e_begin "$work" 2400x1400
if [ "$dpi" != 96 ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
fi
mkdir -p "$work/app"
cp "$app" "$work/app/verimind.exe"
printf '[SPEED]\r\nPlaySpeed:=1\r\n' >"$work/app/Corvane.ini"
pictures="$work/app/pictures"
# Two questions a game, so that a round ends and the break page shows; the games AutoPlay plays
# ask the same two.
cat >"$work/play.txt" <<'BANK'
Q: Which planet is known as the red planet?
A: Venus
A: Jupiter
*A: Mars
A: Saturn

Q: What is the largest ocean on Earth?
A: Atlantic
A: Indian
A: Arctic
*A: Pacific
BANK
cat >"$work/bank.txt" <<'BANK'
Q: Which gas do plants take from the air to make their food?
*A: Carbon dioxide
A: Oxygen
A: Nitrogen
A: Helium

Q: How many sides has a hexagon?
A: Five
*A: Six
A: Seven
A: Eight
BANK
[ -n "$shots" ] && mkdir -p "$shots"

nudge() { wine "$nudge" "$@" 2>/dev/null; }
teacher() { wine "$teacher" "$@" 2>/dev/null; }
shot() {
  [ -z "$shots" ] && return
  teacher settle "$teach_title"
  import -window root "$shots/$1.png"
}
taught_files() { ls "$pictures" 2>/dev/null | grep -c '\.bmp$'; }

e2e_start_board "$host" "$work/board.log" --look 2 --bank "$(e2e_winpath "$work/bank.txt")" \
  --questions 2 --seed 7 --delays 1500,0 --pos 0,0
e2e_start "$work/app" ./verimind.exe
nudge wait-assistant 120 >/dev/null || e2e_fail "the assistant's window never showed"
# Below the board, where the teaching window beside the board leaves its hint display seen.
teacher move "$assistant_title" 0 720 || e2e_fail "the assistant's window could not be moved"

echo "== with its built-in pictures the assistant finds nothing on the second look"
teacher front "$board_title" || e2e_fail "the board could not be put in front"
# The zoom reset comes with the assistant's read of the board in front.
e2e_wait 120 e2e_at_least 1 ' zoom-reset' "$work/board.log" || e2e_fail "the assistant never read the board"
nudge autoplay && e2e_fail "AutoPlay started on a look the assistant was not taught"

echo "== the teaching window"
teacher press "$assistant_title" "$teach_menu" || e2e_fail "the menu command did not reach the assistant"
teacher wait-text "$teach_title" "$heading" "Screen 1 of" 60 >/dev/null || e2e_fail "no teaching window"
shot 00-opened

capture() {  # SCREEN
  teacher wait-page "$board_title" "$1" 60 || e2e_fail "the board did not show $1"
  teacher press "$teach_title" "$capture" || e2e_fail "$1: no Capture button"
  teacher wait-text "$teach_title" "$advice" "Click " 60 >/dev/null || e2e_fail "$1: no capture"
}
landmark() {  # SCREEN DX DY WANT
  if [ -n "$shots" ]; then
    # The magnifier follows the pointer over the capture.
    teacher point "$teach_title" "$board_title" "$1" "$2" "$3" >/dev/null
    shot "$1-pointing-$2-$3"
  fi
  teacher landmark "$teach_title" "$board_title" "$1" "$2" "$3" >/dev/null || e2e_fail "$1: no landmark"
  teacher wait-text "$teach_title" "$result" "$4" 60 || e2e_fail "$1: the window never said \"$4\""
}
teach() {  # SCREEN NUMBER DX DY
  capture "$1"
  shot "$2-$1-capture"
  landmark "$1" "$3" "$4" "Verimind now finds"
  shot "$2-$1-taught"
  teacher press "$teach_title" "$next" || e2e_fail "$1: no Next button"
  teacher wait-text "$teach_title" "$heading" "Screen $(($2 % lessons + 1)) of" 30 >/dev/null ||
    e2e_fail "$1: the next screen was not named"
}
play() {  # SCREEN ACTION
  teacher wait-page "$board_title" "$1" 60 || e2e_fail "the board did not show $1"
  teacher click "$board_title" "$1" "$2" || e2e_fail "$1: no button $2"
}

capture lobby
landmark lobby 12 0 "12 pixels left from where you clicked"
shot 01-lobby-refused
[ "$(taught_files)" -eq 0 ] || e2e_fail "pictures were saved from a landmark 12 pixels off"
landmark lobby 5 0 "Verimind now finds"
shot 01-lobby-taught
# The taught pictures are in use at once: the hint display marks the lobby's button.
nudge hint 60 || e2e_fail "the lobby's taught pictures were not in use"
teacher press "$teach_title" "$next"
teacher wait-text "$teach_title" "$heading" "Screen 2 of" 30 >/dev/null || e2e_fail "no second screen"

play lobby single-player
teach start 2 0 5
play start play
teach rules 3 -5 0
play rules proceed
teach question 4 5 -5
play question show-choices
teach choices 5 -5 5
play choices answer-a
teach round-end 6 0 -5
play round-end continue
teach break 7 5 5
play break break-continue
play question show-choices
play choices answer-a
teach game-over 8 0 5
play game-over main-menu
echo "== the second game ends with Continue"
play lobby single-player
play start play
play rules proceed
play question show-choices
play choices answer-a
play round-end continue
play break-continue-game break-continue
play question show-choices
play choices answer-a
teach game-over-continue 9 -5 -5
echo "taught: $(taught_files) pictures in $(basename "$pictures")"
teacher press "$teach_title" "$close" || e2e_fail "no Close button"

e2e_no_ignored "$work/board.log"
e2e_stop "$board_pid"
# The assistant keeps running: it sees the board's window close and finds the new one.
learned_before=$(e2e_count ';' "$work/app/questions.txt")

echo "== AutoPlay plays the taught look in a new board window, learns it and answers the replay right"
e2e_start_board "$host" "$work/play.log" --look 2 --bank "$(e2e_winpath "$work/play.txt")" \
  --questions 2 --seed 7 --delays 1500,800 --pos 0,0
e2e_wait 60 nudge autoplay || e2e_fail "AutoPlay never started on the taught look"
e2e_wait 300 e2e_at_least 1 ' finished game=2 ' "$work/play.log" || e2e_fail "the games did not finish"
grep ' answer ' "$work/play.log"
[ "$(e2e_count ' button action=break-continue ' "$work/play.log")" -ge 2 ] ||
  e2e_fail "AutoPlay did not go on from the break pages"
e2e_at_least $((learned_before + 2)) ';' "$work/app/questions.txt" ||
  e2e_fail "the questions were not learned"
[ "$(e2e_count ' answer game=2 .*result=right' "$work/play.log")" -eq 2 ] ||
  e2e_fail "the replayed game was not answered all right"
nudge close >/dev/null
e2e_no_ignored "$work/play.log"
echo "PASS"
