#!/usr/bin/env bash
# The savers in the user's language under Wine, which takes it from LANG:
# string 1 and the settings dialog in Japanese with LANG=ja_JP.UTF-8 and in
# English with LANG=en_US.UTF-8 (saver_host_test --language). Wine needs the
# C library's locale of that name; a missing one is made when we may, else
# that language is skipped. Exits 77 (skipped) without Xvfb.
#
#   language_test.sh WINE_RUN saver_host_test.exe torvane.scr slideshow.scr
set -uo pipefail
command -v Xvfb >/dev/null || exit 77
wine_run="$1"
shift
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 800x600x24 -noreset -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap '"$wine_run" --end; kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
"$wine_run" --wait
"$wine_run" --keep
fail=0 ran=0
for pair in ja:ja_JP en:en_US; do
  language="${pair%%:*}" locale="${pair#*:}"
  if ! locale -a | grep -qix "$locale.utf8"; then
    localedef -i "$locale" -f UTF-8 "$locale.UTF-8" 2>/dev/null ||
      { echo "skipped: no $locale.UTF-8 locale"; continue; }
  fi
  ran=1
  LANG="$locale.UTF-8" LC_ALL= "$wine_run" "$1" --language "$language" "${@:2}" || fail=1
done
[ $ran -eq 1 ] || exit 77
exit $fail
