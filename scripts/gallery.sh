#!/usr/bin/env bash
# Writes the gallery of the character savers into docs/gallery/:
#   <name>.png         one frame after two simulated minutes: twenty walkers on a
#                      1024 × 768 screen, the clock advanced 10 ms per frame-loop call
#   <name>-sheets.png  every sprite sheet of the character, each image framed,
#                      on grey so that the transparent parts show
# for every character saver in the list of savers/CMakeLists.txt. Builds
# saver-capture first; needs ImageMagick (montage and convert).
#
#   scripts/gallery.sh            (BUILD_DIR and JOBS change the build folder and job count)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-$(nproc)}"
out="$here/docs/gallery"

# Two minutes at 10 ms a call.
tick_ms=10
calls=12000
walkers=20
screen=1024x768
seed=1
# The first picture stays in its uncovering phase for the whole run.
delay=600
sheet_background='#c8c8c8'
frame_outline='#8a8a8a'

for tool in montage convert; do
  command -v "$tool" >/dev/null || { echo "gallery.sh needs ImageMagick ($tool): apt-get install imagemagick" >&2; exit 1; }
done

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target saver-capture
capture="$build/bin/saver-capture"

mapfile -t names < <(sed -n 's/^[[:space:]]*saver_add_character(\([a-z0-9_]*\).*/\1/p' "$here/savers/CMakeLists.txt")
[ ${#names[@]} -gt 0 ] || { echo "no saver_add_character entries in savers/CMakeLists.txt" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The value of a numeric field on one line of index.json.
field() { sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p" <<<"$1"; }

for name in "${names[@]}"; do
  echo "gallery: $name"
  mkdir -p "$work/$name/frames"
  "$capture" "$name" --screen "$screen" --seed "$seed" --set Member="$walkers" --set Delay="$delay" \
    --tick-ms "$tick_ms" --calls "$calls" --png-every "$calls" --png "$work/$name/frames"
  cp "$work/$name/frames/$(printf '%06d' "$calls").png" "$out/$name.png"

  "$capture" "$name" --dump-assets "$work/$name/assets" >/dev/null
  montage_args=()
  while IFS= read -r line; do
    file=$(sed -n 's/.*"file":"\([^"]*\)".*/\1/p' <<<"$line")
    slot=$(field "$line" slot)
    w=$(field "$line" frameWidth); h=$(field "$line" frameHeight); n=$(field "$line" imageCount)
    bw=$(field "$line" boxWidth); bh=$(field "$line" boxHeight)
    # Outline every image of the strip: four to a row, numbered from the top left.
    draw=()
    for ((i = 0; i < n; i++)); do
      x=$(( (i % 4) * w )); y=$(( (i / 4) * h ))
      draw+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    done
    label="${file%.png}, slot $slot: $n images of ${w}×${h}"
    [ "$bw" = "$w" ] && [ "$bh" = "$h" ] || label+=" in a ${bw}×${bh} box"
    labelled="$work/$name/labelled-$file"
    convert \( "$work/$name/assets/$file" -background "$sheet_background" -flatten \
                -fill none -stroke "$frame_outline" "${draw[@]}" \) \
      \( -background white -fill black -stroke none -pointsize 14 label:"$label" \) \
      -background white -gravity west -append "$labelled"
    montage_args+=("$labelled")
  done < <(grep '"kind":"sheet"' "$work/$name/assets/index.json")
  montage "${montage_args[@]}" -tile 2x -geometry +12+12 -gravity northwest -background white \
    -pointsize 20 -title "$name" "$out/$name-sheets.png"
done
echo "gallery: wrote ${#names[@]} characters to $out"

# The slide show's fifteen slides, numbered, on one sheet.
echo "gallery: slideshow"
"$capture" slideshow --dump-assets "$work/slideshow" --calls 1 >/dev/null
slides=()
for ((k = 1; k <= 15; k++)); do
  file=$(grep "\"component\":\"Image$k\"" "$work/slideshow/index.json" | sed -n 's/.*"file":"\([^"]*\)".*/\1/p')
  convert "$work/slideshow/$file" -resize 320x240 "$work/slideshow/small-$k.png"
  slides+=(-label "slide $k" "$work/slideshow/small-$k.png")
done
montage "${slides[@]}" -tile 3x -geometry +8+8 -background white -pointsize 16 "$out/slideshow-slides.png"
echo "gallery: wrote $out/slideshow-slides.png"
