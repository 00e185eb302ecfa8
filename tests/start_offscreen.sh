#!/bin/sh
# Starts the desktop program once without a display on a copy of a cruise folder and lets it
# end by itself: exit 0 when it started and ran without crashing.
#   tests/start_offscreen.sh VONT_BINARY DEMO_DIR
set -u
binary=$1
demo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -d "$demo" ]; then
  cp -R "$demo"/. "$work"/
else
  echo "start_offscreen: no cruise folder $demo; starting on an empty one" >&2
fi
VONT_ROOT=$work VONT_NO_USER_MAP=1 QT_QPA_PLATFORM=offscreen VONT_QUIT_AFTER_MS=${VONT_QUIT_AFTER_MS:-3000} \
  XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local \
  timeout 60 "$binary" 2>"$work/stderr.txt"
status=$?
cat "$work/stderr.txt" >&2
if [ $status -ne 0 ]; then
  echo "start_offscreen: $binary ended with status $status" >&2
  exit 1
fi
if ! grep -q "unattended run over" "$work/stderr.txt"; then
  echo "start_offscreen: $binary ended before its time was up" >&2
  exit 1
fi
echo "start_offscreen: $binary started and ran"
