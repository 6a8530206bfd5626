#!/usr/bin/env bash
# Takes the manual's pictures of the real windows under a virtual X server
# and writes them to doc/manual/images/ (PNG, reduced to a small palette).
#   tools/screenshots.sh [BUILD_DIR]     (default: build)
# Needs xvfb, xdotool, imagemagick and the CJK font of the program.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/bin/zorvath
out=doc/manual/images
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
mkdir -p "$out"

# Xvfb picks a free display itself and writes its number when it is ready.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$fifo"
}
trap cleanup EXIT
read -r -t 20 number <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number QT_QPA_PLATFORM=xcb

# The main window; it starts with the focus in the surname box.
"$program" &
app=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1

shot() { # name: the window as it is now
  import -window "$window" "$out/$1.tmp.png"
  convert "$out/$1.tmp.png" -strip -colors 128 "PNG8:$out/$1.png"
  rm -f "$out/$1.tmp.png"
  echo "$out/$1.png"
}

# A birth typed as a user types it (the other boxes keep their start
# values: solar 1990-1-1, hour 子 0, 男, A型).  The window has a fixed size and
# layout, so the buttons of the input panel's third row are clicked where
# they lie.
# xdotool may lose the first character it maps to a spare key, so each box
# gets its text twice, the second time over the selected first.
fill() {
  xdotool type --delay 100 "$1"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 100 "$1"
  sleep 0.3
}
xdotool windowfocus --sync "$window"
fill "张"
xdotool key Tab
fill "三"
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1.5; }

click 437 107   # 八字算命
shot main-window
click 500 107   # 姓名算命
shot name-report
