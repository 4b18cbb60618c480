#!/usr/bin/env bash
# Runs a command under its own virtual X server (800x600 unless XVFB_SIZE
# says otherwise, 24 bits) and returns the command's exit status.
#
#   [XVFB_SIZE=WIDTHxHEIGHT] with_xvfb.sh COMMAND [ARGS...]
set -u
work="$(mktemp -d)"
export XDG_CONFIG_HOME="$work/config"
trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT

. "$(dirname "$0")/xvfb.sh"
start_xvfb "${XVFB_SIZE:-}" || { echo "with_xvfb: no X server" >&2; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$@"
