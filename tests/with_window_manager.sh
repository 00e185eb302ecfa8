#!/bin/sh
# Runs a command on the X display $DISPLAY under a window manager (openbox), as on a desktop:
# the windows are framed, placed and activated by it. Without openbox the command runs alone.
#   tests/with_window_manager.sh COMMAND [ARGS...]
set -u
wm=
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Managing the display once it names itself on the root window.
  i=0
  while [ $i -lt 50 ] && ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    sleep 0.1
    i=$((i + 1))
  done
else
  echo "with_window_manager: openbox is not installed; no window manager" >&2
fi
"$@"
status=$?
[ -n "$wm" ] && kill "$wm" 2>/dev/null
exit $status
