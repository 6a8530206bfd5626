#!/usr/bin/env bash
# Takes the manual's pictures of the real windows under a virtual X server
# and writes them to doc/manual/images/ (PNG, reduced to a small palette).
#   tools/screenshots.sh [BUILD_DIR]     (default: build)
# Needs xvfb, xdotool, imagemagick and the CJK font of the program.
#
# Each picture starts the program afresh, so no window of an earlier one is
# left in the way.  The main window has a fixed size and layout, so the
# buttons of its input panel are clicked where they lie; the menus are
# opened with their Alt keys.  The coin hexagram is cast at random, so its
# picture differs from run to run.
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

# Xvfb picks a free display itself and writes its number when it is ready;
# it must not reset when the program quits between two pictures.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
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

# The visible windows of the program, one id a line.
windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null || true; }

# Starts the program and waits for its main window (in $window); it starts
# with the focus in the surname box.
start() {
  "$program" &
  app=$!
  window=
  for _ in $(seq 100); do
    window=$(windows | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
  sleep 1
  xdotool windowfocus --sync "$window"
}

stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
}

# The id of the window the last command opened (in $dialog).
opened() {
  dialog=
  for _ in $(seq 100); do
    dialog=$(windows | grep -vx "$window" | tail -n 1 || true)
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || { echo "no window opened for $1" >&2; exit 1; }
  sleep 1.5
}

shot() { # name window: the window as it is now
  import -window "$2" "$out/$1.tmp.png"
  # Without dithering the flat colours of a window compress well: the seven
  # pictures stay under 200 KB together.
  convert "$out/$1.tmp.png" -strip +dither -colors 128 -define png:compression-level=9 "PNG8:$out/$1.png"
  rm -f "$out/$1.tmp.png"
  echo "$out/$1.png"
}

click() { # window x y
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 1.5
}

# A birth typed as a user types it (the other boxes keep their start
# values: solar 1990-1-1, hour 子 0, 男, A型).
# xdotool may lose the first character it maps to a spare key, so each box
# gets its text twice, the second time over the selected first.
fill() {
  xdotool type --delay 100 "$1"
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 100 "$1"
  sleep 0.3
}

# The buttons of the input panel's third row.
row=107
bazi=437 name=500 zhuge=635 coins=697 almanac=758

start
fill "张"
xdotool key Tab
fill "三"
click "$window" $bazi $row
shot main-window "$window"
click "$window" $name $row
shot name-report "$window"
stop

# 工具 → 万年历法, the last item of the menu.
start
xdotool key alt+t
sleep 0.5
xdotool key Up Return
opened calendar
shot calendar "$dialog"
stop

start
click "$window" $almanac $row
opened almanac
shot almanac "$dialog"
stop

# The automatic cast: 查看起卦, the first button under the coins.
start
click "$window" $coins $row
opened hexagram
click "$dialog" 60 222
shot hexagram "$dialog"
stop

# Three characters in the boxes of 测字算命.
start
click "$window" $zhuge $row
opened zhuge
xdotool windowfocus --sync "$dialog"
for c in 天 地 人; do
  fill "$c"
  xdotool key Tab
done
sleep 0.5
shot zhuge "$dialog"
stop

# 面相 → 面型分析, the first item of the menu.
start
xdotool key alt+i
sleep 0.5
xdotool key Return
opened "picture topic"
shot picture-topic "$dialog"
stop
