#!/bin/sh
# The first window on a 1280 x 720 display (Xvfb, no window manager, so the usable
# area is the whole screen): it fits, at most 80 % of the display in 16:9, centred,
# and carries the game's icon; the terminal shows no info lines.
#   first_window_xvfb.sh GAME
set -eu
game=$1
work=$(mktemp -d)
xvfb_pid='' game_pid=''
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "first_window: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null "$game" --data-dir "$work/data" \
  >"$work/out" 2>"$work/err" &
game_pid=$!
window=''
for _ in $(seq 600); do  # a busy machine may take a while to map it
  window=$(xwininfo -root -tree | grep '"Trick Path"' | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "first_window: no window"; cat "$work/err"; exit 1; }
sleep 1  # past the first frames
# Read again: the first sighting may come before SDL has placed the window.
window=$(xwininfo -root -tree | grep '"Trick Path"' | head -n 1 || true)
echo "window: $window"
geometry=$(echo "$window" | grep -o '[0-9]*x[0-9]*+[0-9-]*+[0-9-]*' | head -n 1)
w=${geometry%%x*}; rest=${geometry#*x}; h=${rest%%+*}; rest=${rest#*+}; x=${rest%%+*}; y=${rest#*+}
[ "$w" -le 1024 ] && [ "$h" -le 576 ] || { echo "first_window: ${w}x${h} is over 80 % of 1280x720"; exit 1; }
[ $((w * 9)) -ge $((h * 16 - 16)) ] && [ $((w * 9)) -le $((h * 16 + 16)) ] || { echo "first_window: ${w}x${h} is not 16:9"; exit 1; }
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1280 ] && [ $((y + h)) -le 720 ] ||
  { echo "first_window: ${geometry} leaves the display"; exit 1; }
[ $((x * 2 + w)) -ge 1278 ] && [ $((x * 2 + w)) -le 1282 ] && [ $((y * 2 + h)) -ge 718 ] && [ $((y * 2 + h)) -le 722 ] ||
  { echo "first_window: ${geometry} is not centred"; exit 1; }
id=$(echo "$window" | awk '{print $1}')
xprop -id "$id" _NET_WM_ICON | grep -q 'Icon (' || { echo "first_window: no _NET_WM_ICON"; exit 1; }
if grep -q '^\[info\]' "$work/err"; then
  echo "first_window: info lines on the terminal:"; cat "$work/err"; exit 1
fi
grep -q '\[info\]' "$work/data/trickpath.log" || { echo "first_window: the log file has no info lines"; exit 1; }
echo "first_window: ${geometry}, icon set"
