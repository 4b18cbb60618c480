#!/usr/bin/env bash
# What the full-screen saver shows on two monitors against its scenes' back
# buffers, under Wine on a virtual X server split in two, the primary monitor
# on the right and so the other one at negative coordinates (PresentCheck.cpp).
#
#   present_test.sh WINE_RUN PRESENT_CHECK.exe
#
# Exits 77 (skipped) without Xvfb, xdotool or xrandr.
set -uo pipefail
WINE_RUN="$1" CHECK="$2"
XVFB_SCREEN=2048x768x24
source "$(dirname "$0")/saver_test_lib.sh"
two_monitors right
"$WINE_RUN" "$CHECK" | tr -d '\r'
exit "${PIPESTATUS[0]}"
