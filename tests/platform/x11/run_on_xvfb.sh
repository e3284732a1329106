#!/usr/bin/env bash
# Runs a test program on an X server of its own: run_on_xvfb.sh [--wm] PROGRAM ARGS...
# With --wm a window manager (openbox) runs on it too. Ends both whatever happens.
set -u
with_wm=0
if [ "${1:-}" = "--wm" ]; then with_wm=1; shift; fi
xvfb_pid="" wm_pid=""
fifo=$(mktemp -u)
finish() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$fifo"
}
trap finish EXIT
trap 'exit 130' INT TERM
mkfifo "$fifo"
# -noreset: without it the server resets when its last client goes, and a test that connects
# during the reset finds no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
number=""
read -r -t 60 number <"$fifo" || true
[ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
if [ $with_wm -eq 1 ]; then
  command -v openbox >/dev/null || { echo "openbox is not installed" >&2; exit 1; }
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  export VERIMIND_TEST_WM=1
  # The manager is ready once it names itself on the root window.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$wm_pid" 2>/dev/null || { echo "openbox ended" >&2; exit 1; }
    read -r -t 0.05 <> <(:) || true
  done
fi
"$@"
