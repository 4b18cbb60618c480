#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual X server of its own, in a
# Wine session of its own (see wine-run.sh --wait). Exits 77 (skipped)
# without Xvfb.
#
#   with_xvfb.sh WINE_RUN PROGRAM [ARGS...]
set -uo pipefail
command -v Xvfb >/dev/null || exit 77
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap '"$1" --end; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
"$1" --wait
"$1" --keep
"$@"
