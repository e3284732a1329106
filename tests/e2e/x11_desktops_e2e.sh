#!/usr/bin/env bash
# The served board in a real Chromium window as users keep one: page-sized, 1000 x 800 or
# maximized, at display scales 1 to 2, alone or in a site's page, beside other browser windows.
# The native assistant, started with AutoPlay at once, plays a whole game of five questions,
# break page included; the board's log must show the game finished and no ignored click.
#   x11_desktops_e2e.sh DESKTOP BOARD HEADLESS NUDGE WORKDIR
# DESKTOP is one of: page, 1000x800, max, 1000x800-150, max-125, max-150, max-200, site-max,
# crowd-150 (1000 x 800 at 150 % beside three other browser windows, where the user sets the
# game tab's zoom to 67 % as the instructions ask, since Verimind sends zoom keys to a lone
# browser window only). Each line it prints ends with the seconds the game took.
set -euo pipefail
desktop=$1 board=$2 headless=$3 nudge=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/learn"
cd "$work"

. "$here/x11_lib.sh"
ratio_now() { grep -o 'pixel-ratio percent=[0-9]*' board.log | tail -1 | cut -d= -f2; }
ratio_is() { [ "$(ratio_now)" = "$1" ]; }

# Window size in the browser's own units (screen pixels over the scale), or "max".
size=max scale=1 site=() others=0 app=() user_zoom_outs=0
target=
case $desktop in
  page) size=860,640 app=(--app) ;;  # an app window the page fills, as the other scenes use
  1000x800) size=1000,800 ;;
  max) ;;
  1000x800-150) size=667,533 scale=1.5 ;;
  max-125) scale=1.25 ;;
  max-150) scale=1.5 ;;
  max-200) scale=2 ;;
  site-max) site=(--site) ;;
  crowd-150) size=667,533 scale=1.5 others=3 user_zoom_outs=4 ;;  # 90, 80, 75, 67 %
  *) fail "unknown desktop $desktop" ;;
esac
dpi=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 96 + 0.5 }')
# A window manager maximizes windows as on a user's desktop; 1920 x 1200 is a common screen.
x11_start_display 1920x1200x24 wm "$dpi"

# Other browser windows first, each with a page of its own, as a user has them open.
for ((i = 1; i <= others; i++)); do
  mkdir -p "other$i"
  flags=(--window-size=700,500 --force-device-scale-factor="$scale" --no-first-run
    --disable-background-networking --disable-component-update --disable-sync --disable-gpu
    --user-data-dir="$PWD/other$i/profile")
  [ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox --test-type)
  setsid chromium --app="data:text/html,<h1>Page $i</h1><p>Some other site.</p>" "${flags[@]}" \
    >"other$i/chromium.log" 2>&1 &
  pids+=($!)
  groups+=($!)
done

x11_start_board board.log 21 0 --questions 5 --delays 3000,1200 "${site[@]}"
started=$SECONDS
flags=(--force-device-scale-factor="$scale" --no-first-run --disable-background-networking
  --disable-component-update --disable-sync --disable-gpu --user-data-dir="$PWD/profile")
if [ "$size" = max ]; then flags+=(--start-maximized); else flags+=(--window-size="$size"); fi
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox --test-type)
# A plain browser window with its tab strip and toolbar, the way a user opens the game.
if [ ${#app[@]} -gt 0 ]; then target=--app="$url"; else target=$url; fi
setsid chromium "${flags[@]}" "$target" >chromium.log 2>&1 &
pids+=($!)
groups+=($!)
wait_for 60 log_has "pixel-ratio" board.log || fail "the page did not load"
if [ "$user_zoom_outs" -gt 0 ]; then
  game_window=$("$nudge" find-title "Trivia Practice" 30) || fail "no window shows the game"
  for ((i = 0; i < user_zoom_outs; i++)); do "$nudge" zoom-out "$game_window"; done
  wait_for 30 ratio_is 100 || fail "the user's zoom did not take ($(ratio_now) %)"
fi

# AutoPlay is pressed at once, before the game is found.
"$headless" --autoplay --games 1 --seconds 400 --speed 1 --folder "$PWD/learn" >play.out 2>&1 &
player=$!
pids+=($player)
wait_for 60 log_has " button " board.log || fail "no button clicked ($(tail -3 play.out))"
import -window root shot_found.png
wait_for 400 log_has "finished game=1 " board.log || fail "the game did not finish ($(tail -3 play.out))"
wait "$player" || true
import -window root shot_end.png
log_has "action=break-continue" board.log || fail "the break page was not continued"
no_ignored_clicks board.log
echo "$desktop: $(count 'result=right' board.log) of $(count ' answer ' board.log) right," \
  "$(grep -c ' button ' board.log) buttons," \
  "browser pixels per page pixel $(ratio_now) %," \
  "$((SECONDS - started)) s"
