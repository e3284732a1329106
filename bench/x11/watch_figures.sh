#!/usr/bin/env bash
# The CPU the native assistant takes while it only watches, on six desktops of a real Chromium
# on Xvfb: no browser; one window showing the served board's lobby, page-sized or as large as
# a browser maximized on a 2560 x 1440 screen; 4 ordinary windows; 4 ordinary windows in front
# of the one with the game; 10 ordinary windows. Ordinary windows are cheap data: pages, a
# profile each. Where the game shows, it also prints how long the
# assistant took to find it. A benchmark, not a test.
# Each watch starts once the pages have painted and is measured after a start of SETTLE seconds,
# in which the assistant looks at each new window once.
#   watch_figures.sh BOARD HEADLESS NUDGE WORKDIR [SECONDS] [SETTLE]
# e.g. bench/x11/watch_figures.sh build/linux/practice/host/web/verimind-practice \
#        build/linux/src/app/x11/verimind-headless build/linux/tests/e2e/x11-nudge /tmp/watch
set -euo pipefail
board=$1 headless=$2 nudge=$3 work=$4 seconds=${5:-60} settle=${6:-20}
here=$(cd "$(dirname "$0")" && pwd)
for program in board headless nudge; do
  [[ ${!program} = /* ]] || printf -v "$program" '%s' "$PWD/${!program}"
done
rm -rf "$work"
mkdir -p "$work"
cd "$work"
. "$here/../../tests/e2e/x11_lib.sh"

# Room for 12 windows of 860 x 640 side by side: none covers another, so the game's window
# shows whatever stands in front of it in the stacking order.
x11_start_display 3600x2100x24
x11_start_board board.log 5 0 --questions 20

pages=0 desktop_groups=()
chromium_windows() {
  xwininfo -root -children 2>/dev/null | grep -c '("chromium" "Chromium")' || true
}
# A Chromium window of its own profile at slot N of the grid, mapped above the earlier ones.
open_window() {  # url [size]
  local slot=$pages flags
  pages=$((pages + 1))
  flags=(--window-size="${2:-860,640}" --window-position=$((slot % 4 * 880)),$((slot / 4 * 680))
    --force-device-scale-factor=1 --no-first-run --disable-background-networking
    --disable-component-update --disable-sync --disable-gpu --user-data-dir="$PWD/profile$slot")
  [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox --test-type)
  local before
  before=$(chromium_windows)
  setsid chromium --app="$1" "${flags[@]}" >"chromium$slot.log" 2>&1 &
  pids+=($!)
  groups+=($!)
  desktop_groups+=($!)
  wait_for 90 sh -c "[ \$(xwininfo -root -children 2>/dev/null |
    grep -c '(\"chromium\" \"Chromium\")') -gt $before ]" || fail "no Chromium window $slot"
}
open_ordinary() {  # count
  for ((i = 0; i < $1; i++)); do
    open_window "data:text/html,<title>Notes $pages</title><h1>Notes $pages</h1><p>Nothing moves here.</p>"
  done
}
# The board's page, loaded before the assistant starts watching.
open_game() {  # [size]
  local loads
  loads=$(count pixel-ratio board.log)
  open_window "$url" "${1:-860,640}"
  wait_for 90 log_count_at_least pixel-ratio board.log $((loads + 1)) || fail "the page did not load"
}
close_windows() {
  for g in "${desktop_groups[@]}"; do kill -TERM -- "-$g" 2>/dev/null || true; done
  for g in "${desktop_groups[@]}"; do wait "$g" 2>/dev/null || true; done
  desktop_groups=()
  pages=0
  rm -rf profile*
}

ticks=$(getconf CLK_TCK)
# Watches the desktop for the given time after a settling start; prints one row of the table.
watch() {  # name game-expected
  local out="watch$((++watches)).out" found="-" start
  read -r -t 5 <> <(:) || true # the pages paint
  "$headless" --seconds $((seconds + settle + 130)) --folder "$work/watch" >"$out" 2>&1 &
  local watcher=$!
  pids+=($watcher)
  start=$SECONDS
  if [ "$2" = yes ]; then
    wait_for 120 log_has 'Monitoring game' "$out" || fail "$1: the game was not found"
    found="$((SECONDS - start)) s"
  fi
  read -r -t "$settle" <> <(:) || true # past its start-up
  local before used begin
  before=$(awk '{print $14 + $15}' "/proc/$watcher/stat")
  begin=$SECONDS
  read -r -t "$seconds" <> <(:) || true
  used=$(($(awk '{print $14 + $15}' "/proc/$watcher/stat") - before))
  awk -v n="$1" -v u="$used" -v t="$ticks" -v s="$((SECONDS - begin))" -v f="$found" \
    'BEGIN { printf "| %-52s | %6.2f %% | %-8s |\n", n, 100 * u / t / s, f }'
  kill "$watcher" && wait "$watcher" || true
}
watches=0

echo "| desktop | CPU while watching (one core) | game found after |"
echo "|---|---|---|"
watch "no browser" no
open_game
watch "one Chromium showing the served board's lobby" yes
close_windows
# The size of a browser maximized on a 2560 x 1440 screen, the page at its content's top left.
open_game 2560,1400
watch "one 2560 x 1400 Chromium showing the lobby" yes
close_windows
open_ordinary 4
watch "4 ordinary Chromium windows, no game" no
close_windows
open_game
open_ordinary 4
watch "4 ordinary windows in front of the one with the game" yes
close_windows
open_ordinary 10
watch "10 ordinary Chromium windows" no
close_windows
