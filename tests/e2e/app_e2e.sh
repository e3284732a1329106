#!/usr/bin/env bash
# verimind.exe beside the practice board under Wine, on a screen and a Wine prefix of its own:
# the hint display marks the button to click; AutoPlay plays three games and learns every
# question as it goes; a second run answers every learned question of the replayed game right;
# a run killed right after a learn keeps that line; a learned file that cannot be read stays
# as it was until it can be, and then gains what was learned meanwhile; two copies at once
# lose nothing.
#   app_e2e.sh HOST.exe VERIMIND.exe NUDGE.exe WORK_DIR
set -uo pipefail
host=$1 app=$2 nudge=$3 work=$4
source "$(dirname "$0")/e2e_lib.sh"

e2e_begin "$work" 2200x1300
mkdir -p "$work/app"
cp "$app" "$work/app/verimind.exe"
printf '[SPEED]\r\nPlaySpeed:=1\r\n' >"$work/app/Corvane.ini"
learned="$work/app/questions.txt"

nudge() { wine "$nudge" "$@" 2>/dev/null; }
lines_in() { e2e_count ';' "$1"; }
has_more_lines() { [ "$(lines_in "$1")" -gt "$2" ]; }
gone() { ! kill -0 "$1" 2>/dev/null; }

start_board() {  # SEED LOG
  e2e_start_board "$host" "$2" --seed "$1" --questions 3 --delays 1500,800 --pos 0,0
}
start_app() {
  e2e_start "$work/app" ./verimind.exe
  app_pid=$e2e_last
  nudge wait-assistant 120 >/dev/null || e2e_fail "the assistant's window never showed"
}
# AutoPlay is refused until the game is located.
autoplay() { e2e_wait 120 nudge autoplay || e2e_fail "AutoPlay never started"; }
close_apps() {  # PIDS...
  nudge close >/dev/null
  local pid
  for pid in "$@"; do
    e2e_wait 60 gone "$pid" || e2e_fail "verimind.exe did not end when closed"
    wait "$pid" 2>/dev/null
  done
}
games_done() { e2e_wait "$2" e2e_at_least "$1" ' finished ' "$3"; }

echo "== the hint display marks the lobby's button"
start_board 21 "$work/hint.log"
start_app
nudge hint 60 || e2e_fail "no marker on the hint display"
close_apps "$app_pid"
e2e_stop "$board_pid"

echo "== three games with AutoPlay, every question learned as it goes"
start_board 21 "$work/first.log"
start_app
autoplay
games_done 3 600 "$work/first.log" || e2e_fail "three games did not finish"
asked=$(e2e_count ' question ' "$work/first.log")
learned_count=$(lines_in "$learned")
echo "asked $asked, learned $learned_count before closing"
[ "$learned_count" -ge 3 ] || e2e_fail "only $learned_count learned questions reached the file"
close_apps "$app_pid"
e2e_stop "$board_pid"

echo "== the first game again"
start_board 21 "$work/replay.log"
start_app
autoplay
games_done 1 300 "$work/replay.log" || e2e_fail "the replayed game did not finish"
close_apps "$app_pid"
e2e_stop "$board_pid"
grep ' answer game=1 ' "$work/replay.log"
# Every wrong answer of the replay is learned (a question the store did not hold, or a stored
# answer the marker contradicts), so each one adds a line.
wrong=$(grep ' answer game=1 ' "$work/replay.log" | grep -c 'result=wrong' || true)
relearned=$(($(lines_in "$learned") - learned_count))
[ "$wrong" -le "$relearned" ] ||
  e2e_fail "$wrong wrong answers but only $relearned new lines: a learned question was answered wrong"

echo "== killed right after a learn: the line is kept"
before=$(lines_in "$learned")
start_board 33 "$work/killed.log"
start_app
autoplay
e2e_wait 300 has_more_lines "$learned" "$before" || e2e_fail "nothing was learned"
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null
e2e_stop "$board_pid"
after=$(lines_in "$learned")
[ "$after" -gt "$before" ] || e2e_fail "the learned line was lost with the killed run"
grep -qvE '^[0-9]+(:-?[0-9]+)+;[0-3]'$'\r''?$' "$learned" && e2e_fail "a damaged line in the learned file"
echo "kept: $before -> $after lines"

echo "== a learned file that cannot be read is not replaced"
cp "$learned" "$work/before-locked.txt"
before=$(lines_in "$learned")
rm -f "$work/held"
e2e_start "$work/app" "$nudge" hold "$(e2e_winpath "$learned")" "$(e2e_winpath "$work/held")"
holder=$e2e_last
e2e_wait 60 test -f "$work/held" || e2e_fail "the learned file could not be locked"
start_board 44 "$work/locked.log"
start_app
autoplay
# Two questions answered: the first one's marker has been seen and learned by then.
e2e_wait 300 e2e_at_least 2 ' answer ' "$work/locked.log" || e2e_fail "no question was answered"
cmp -s "$work/before-locked.txt" "$learned" || e2e_fail "the unreadable learned file was replaced"
echo "unchanged while locked"
e2e_stop "$holder"
e2e_wait 60 has_more_lines "$learned" "$before" || e2e_fail "what was learned never reached the file"
head -c "$(stat -c %s "$work/before-locked.txt")" "$learned" | cmp -s - "$work/before-locked.txt" ||
  e2e_fail "the file's own lines were not kept"
close_apps "$app_pid"
e2e_stop "$board_pid"
echo "once readable again: $before -> $(lines_in "$learned") lines"

echo "== two copies at once lose nothing"
before=$(lines_in "$learned")
start_board 55 "$work/two.log"
start_app
first=$app_pid
autoplay
e2e_wait 300 has_more_lines "$learned" "$before" || e2e_fail "the first copy learned nothing"
# The second copy reads the file as it is now and then learns alongside the first.
e2e_start "$work/app" ./verimind.exe
second=$e2e_last
games_done 1 300 "$work/two.log" || e2e_fail "the game did not finish"
cp "$learned" "$work/before-closing.txt"
close_apps "$first" "$second"
e2e_stop "$board_pid"
missing=$(grep -Fxv -f "$learned" "$work/before-closing.txt" | wc -l)
[ "$missing" -eq 0 ] || e2e_fail "closing the two copies lost $missing learned lines"
echo "two copies: $before -> $(lines_in "$learned") lines, none lost at closing"
[ -z "$(ls "$work/app" | grep '\.tmp$')" ] || e2e_fail "a temporary file was left beside the learned file"
e2e_no_ignored "$work"/{hint,first,replay,killed,locked,two}.log
echo "ignored clicks: 0"
echo "PASS"
