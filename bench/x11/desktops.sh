#!/usr/bin/env bash
# Every desktop of the browser-window scene, one after another, and a table of what each
# showed: a whole game of five questions with its break page in each.
#   bench/x11/desktops.sh [BUILD-DIR]   (default build/linux, built with its scene programs)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/linux}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-14s %s\n' desktop result
for desktop in page 1000x800 max 1000x800-150 max-150 max-125 max-200 site-max crowd-150; do
  if line=$(bash "$root/tests/e2e/x11_desktops_e2e.sh" "$desktop" \
    "$build/practice/host/web/verimind-practice" "$build/src/app/x11/verimind-headless" \
    "$build/tests/e2e/x11-nudge" "$work/$desktop" 2>&1 | tail -1); then
    printf '%-14s %s\n' "$desktop" "${line#*: }"
  else
    printf '%-14s FAILED: %s\n' "$desktop" "$line"
  fi
done
