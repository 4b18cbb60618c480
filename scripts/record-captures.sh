#!/usr/bin/env bash
# Records saver-capture traces, frames and asset dumps of every saver for a few
# fixed seeds and settings, and prints one checksum per file. Run it before and
# after a change that must not alter behaviour and compare the two listings:
#
#   scripts/record-captures.sh build/bin/saver-capture /tmp/before > /tmp/before.sums
#   ... change, rebuild ...
#   scripts/record-captures.sh build/bin/saver-capture /tmp/after > /tmp/after.sums
#   diff /tmp/before.sums /tmp/after.sums && echo identical
set -euo pipefail
capture="$(realpath "$1")"
out="$2"
rm -rf "$out"
mkdir -p "$out"
savers=(torvane esmerod pivelle nollis orlinde kestrow sallowe draymont wendrick gorvath lunetta carrowin slideshow)

run() {  # run NAME TAG ARGS...
  local name="$1" tag="$2"
  shift 2
  mkdir -p "$out/$name/$tag"
  "$capture" "$name" --trace "$out/$name/$tag/trace.jsonl" --png "$out/$name/$tag" --png-every 97 "$@"
}

for name in "${savers[@]}"; do
  busy=(--set Delay=1) slow=(--set Delay=2)
  if [ "$name" != slideshow ]; then
    busy+=(--set Member=20 --set Speed=5 --set SolidMode=0 --set Color=0x123456)
    slow+=(--set Member=3 --set Speed=0)
  fi
  run "$name" default --seed 1 --screen 640x480 --tick-ms 3 --calls 4000 &
  run "$name" busy --seed 12345 --screen 1024x768 --tick-ms 7 --calls 4000 --start-tick 4294960000 "${busy[@]}" &
  run "$name" slow --seed 7 --screen 333x250 --tick-ms 11 --calls 2500 "${slow[@]}" &
  run "$name" preview --seed 99 --screen 800x600 --preview 152x112 --tick-ms 55 --calls 600 &
  wait
  mkdir -p "$out/$name/assets"
  "$capture" "$name" --calls 0 --dump-assets "$out/$name/assets" >/dev/null
done
cd "$out"
find . -type f | sort | xargs sha256sum
