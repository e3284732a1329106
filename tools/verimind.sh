#!/usr/bin/env bash
# Set-up, build and run for a fresh Debian machine.
#   tools/verimind.sh demo    install what is missing, build, run the main job
#   tools/verimind.sh test    install what is missing, build both targets, run every test
#   tools/verimind.sh bench   build the native release tree and run the benchmarks
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The demo: the Windows programs, built with mingw-w64 and run under Wine on a virtual display.
demo_packages=(cmake ninja-build g++ googletest
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 xvfb xauth x11-utils imagemagick libstb-dev fonts-liberation fonts-dejavu-core)

# The tests add the native trees and what they are tested with.
packages=("${demo_packages[@]}" pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libopencv-core-dev libopencv-imgproc-dev libsimpleini-dev)

# The native X11 build: its backend, the served practice board and the real browser it is
# tested in (with a small window manager for the tests that need one).
packages+=(libx11-dev libxtst-dev libxext-dev libcpp-httplib-dev chromium openbox)

# The Linux desktop front end and its package.
packages+=(libwxgtk3.2-dev dpkg-dev file)

install_missing() {  # PACKAGE...
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # The package manager's own lines go to a log that an error names.
  local sudo="" log="$root/build/apt-get.log"
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  mkdir -p "$root/build"
  echo "Installing ${#missing[@]} packages with apt-get (its output: build/apt-get.log)"
  if ! { $sudo apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}"; } >"$log" 2>&1; then
    echo "apt-get could not install the packages; see $log. Its last lines:" >&2
    tail -n 5 "$log" >&2
    exit 1
  fi
}

# A virtual display for Wine and the windows under test, unless one is already there; wide
# enough that the assistant's dialog never covers the practice board. Ended with the script.
xvfb_pid=""
ensure_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  local fifo number=""
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 2200x1300x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 60 number <"$fifo"
  rm -f "$fifo"
  [ -n "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number"
}

declare -A test_pids=() test_logs=() test_started=()
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
deb_installed=0

# Runs under errexit: a Wine server already gone must not stop the rest.
finish() {
  local pid
  for pid in "${test_pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
  for pid in "${test_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ $deb_installed -eq 1 ]; then
    $sudo_cmd apt-get remove -y -qq verimind >/dev/null 2>&1 || true
  fi
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap finish EXIT
trap 'exit 130' INT TERM

ensure_wine_prefix() {
  export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix} WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
  fi
  wineserver -p >/dev/null 2>&1 || true  # kept warm between test programs, ended at exit
  # Wine's own services start with the first program of a session and keep its output open;
  # started here, they never hold a test's pipe until ctest's timeout.
  wine cmd.exe /c exit >/dev/null 2>&1 </dev/null || true
}

build() {  # PRESET [CONFIGURE-ARGS...] [-- PREFIX-COMMAND...]
  local preset=$1 prefix=()
  shift
  local args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do args+=("$1") && shift; done
  [ $# -gt 0 ] && shift && prefix=("$@")
  cmake --preset "$preset" "${args[@]}" >/dev/null
  "${prefix[@]}" cmake --build --preset "$preset"
}

# ctest runs in a session of its own, so that an interrupted run ends every test it started.
test_in_background() {  # NAME CTEST-ARGS...
  local name=$1
  shift
  test_logs[$name]=$root/build/test-$name.log
  test_started[$name]=$SECONDS
  setsid ctest "$@" >"${test_logs[$name]}" 2>&1 </dev/null &
  test_pids[$name]=$!
}
report_tests() {  # NAME: waits for it and prints its output
  local name=$1 rc=0
  wait "${test_pids[$name]}" || rc=$?
  unset "test_pids[$name]"
  step "Tests of $name ended after $((SECONDS - test_started[$name])) s (exit $rc)"
  cat "${test_logs[$name]}"
  return $rc
}

# The Linux package from the release tree: its contents checked, installed on this machine
# through apt, run once without a display, and removed again.
check_deb() {
  local tree=$root/build/linux deb listing
  rm -f "$tree"/verimind_*.deb
  (cd "$tree" && cpack -G DEB >/dev/null) || return 1
  deb=$(ls "$tree"/verimind_*.deb) || return 1
  listing=$(dpkg-deb -c "$deb")
  for f in usr/bin/verimind usr/bin/verimind-practice usr/share/verimind/questionsCore.txt \
    usr/share/verimind/instructions.html usr/share/applications/verimind.desktop \
    usr/share/icons/hicolor/32x32/apps/verimind.png; do
    grep -q " \./$f\$" <<<"$listing" || { echo "the package lacks /$f" >&2; return 1; }
  done
  dpkg-deb -f "$deb" Depends | grep -q libwxgtk3 || { echo "the package names no wx library" >&2; return 1; }
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$deb" >/dev/null || return 1
  deb_installed=1
  local ok=0
  env -u DISPLAY /usr/bin/verimind --version | grep -q "^verimind " || ok=1
  $sudo_cmd apt-get remove -y -qq -o DPkg::Lock::Timeout=300 verimind >/dev/null || ok=1
  deb_installed=0
  return $ok
}

run_started=$SECONDS
# A command whose own lines go to a log (appended), named with its last lines if it fails.
quietly() {  # LOG COMMAND...
  local log=$1
  shift
  "$@" >>"$log" 2>&1 && return 0
  echo "failed: $*; see $log. Its last lines:" >&2
  tail -n 5 "$log" >&2
  exit 1
}

step() { echo "== $1 ($(date +%H:%M:%S), $((SECONDS - run_started)) s in)"; }

werror=()
[ -n "${CI:-}" ] && werror=(-DVERIMIND_WERROR=ON)

case "${1:-}" in
  test)
    step "Installing what is missing"
    install_missing "${packages[@]}"
    ensure_display
    ensure_wine_prefix
    # The scenes in a real browser run on the release tree and mostly wait for the game, so
    # only what they and the package use is built there, and they start first. The Windows
    # tests are the longest chain, so that tree is next: its scenes (each on a display and
    # prefix of its own) run two at a time beside its other tests, which share one display and
    # prefix and so run one at a time. The builds beside running tests go at a lower priority.
    step "Building linux (release): the programs of its scenes and of the package"
    cmake --preset linux "${werror[@]}" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build --preset linux --target x11_scene_programs verimind verimind-practice verimind-icon
    step "Starting the end-to-end scenes of linux in the background"
    test_in_background linux-e2e --preset linux -L e2e
    step "Building windows"
    build windows "${werror[@]}" -- nice
    step "Starting the windows tests in the background"
    test_in_background windows-e2e --preset windows -L e2e -j2
    test_in_background windows --preset windows -LE e2e
    step "Building linux-asan"
    build linux-asan "${werror[@]}" -- nice
    status=0
    step "Checking the Linux package"
    check_deb || { echo "the Linux package failed its check" >&2; status=1; }
    # Each native test program has an X display of its own, so they run side by side.
    step "Testing linux-asan"
    test_in_background linux-asan --preset linux-asan -j2
    for name in linux-asan windows windows-e2e linux-e2e; do
      report_tests "$name" || status=1
    done
    step "All tests done"
    exit $status
    ;;
  demo)
    # Only what the demo runs: three Windows programs.
    step "Installing what the demo needs"
    install_missing "${demo_packages[@]}"
    step "Building verimind.exe and the practice board"
    mkdir -p "$root/build" && : >"$root/build/demo-build.log"
    quietly "$root/build/demo-build.log" cmake --preset windows
    quietly "$root/build/demo-build.log" \
      cmake --build --preset windows --target verimind verimind-practice verimind-nudge
    bash "$root/tools/demo.sh"
    ;;
  bench)
    install_missing "${packages[@]}"
    build linux
    for b in "$root"/build/linux/bench/verimind_bench_*; do
      [ -x "$b" ] && "$b" --benchmark_min_time=0.2
    done
    ;;
  *)
    echo "usage: $0 demo|test|bench" >&2
    exit 2
    ;;
esac
