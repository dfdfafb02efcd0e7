#!/usr/bin/env bash
# End to end: the real program under its own Xvfb. The window appears as a tool window that
# skips the taskbar with a 388 x 387 client area at 96 DPI; a click at Next's place brings up
# the size page; closing the window ends the process.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
title="The Pellmark Wizard 1.0"

"$program" >"$work/app.log" 2>&1 &
app=$!
for _ in $(seq 100); do
  /usr/bin/python3 "$here/xwindow.py" info "$title" >"$work/info" 2>/dev/null && break
  sleep 0.1
done
cat "$work/info"
fail() { echo "FAIL: $*"; exit 1; }
grep -qx "size=388x387" "$work/info" || fail "client area is not 388 x 387"
grep -qx "pos=50,43" "$work/info" || fail "window is not at 750, 645 twips"
grep -q "_NET_WM_WINDOW_TYPE_UTILITY" "$work/info" || fail "not a tool window"
grep -q "_NET_WM_STATE_SKIP_TASKBAR" "$work/info" || fail "window shows in the taskbar"

sleep 0.5
import -window root -crop 388x387+50+43 "$work/before.png"
# Next: 4200, 3720 twips, 1455 x 375 -> its middle at (328, 260) in the client area.
xdotool mousemove 378 303 click 1
sleep 0.5
import -window root -crop 388x387+50+43 "$work/after.png"
# The size frame (4200, 120, 1455 x 735 twips -> 280, 8, 97 x 49 px) appears; the work area
# on the left does not change.
changed() { # pixels that differ inside WxH+X+Y
  convert "$work/before.png" +repage -crop "$1" +repage "$work/b.png"
  convert "$work/after.png" +repage -crop "$1" +repage "$work/a.png"
  compare -metric AE "$work/b.png" "$work/a.png" null: 2>&1 || true
}
frame_change=$(changed 97x49+280+8)
left_change=$(changed 250x250+10+20)
echo "changed pixels: size frame $frame_change, work area $left_change"
[ "${frame_change%%.*}" -gt 500 ] || fail "the size frame did not appear"
[ "${left_change%%.*}" -eq 0 ] || fail "the work area changed"

/usr/bin/python3 "$here/xwindow.py" close "$title"
# A busy machine (CI runs the tests side by side) may take a while to deliver and act on it.
for _ in $(seq 150); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
  if /usr/bin/python3 "$here/xwindow.py" info "$title" >/dev/null 2>&1; then
    fail "closing the window did not end the program (the window is still there)"
  fi
  fail "the window closed but the program did not end: $(cat "$work/app.log")"
fi
wait $app || fail "the program ended with an error: $(cat "$work/app.log")"
echo "PASS"
