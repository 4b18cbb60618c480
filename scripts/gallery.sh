#!/usr/bin/env bash
# Writes the gallery of the savers into docs/gallery/, what a user sees with the
# default settings (five walkers, a new picture every 60 seconds, random fill
# colours; the slide show's five seconds a slide):
#   <name>.png          one frame 58 s into the first phase on a 1920 × 1080 screen
#                       (the slide show: 60 s in), the clock advanced 10 ms per
#                       frame-loop call
#   <name>-preview.gif  the four seconds before it on a 1280 × 720 screen (the
#                       slide show: 53 to 57 s), ten frames a second, at half size
#   <name>-sheets.png   every sprite sheet of the character, each image framed,
#                       on grey so that the transparent parts show
#   slideshow-slides.png  the fifteen slides on one sheet
# for every saver in the list of parade/profiles/Characters.cmake. Builds saver-capture
# first; needs ImageMagick (montage and convert) and gifsicle.
#
#   scripts/gallery.sh            (BUILD_DIR and JOBS change the build folder and job count)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
jobs="${JOBS:-$(nproc)}"
out="$here/docs/gallery"

seed=1
tick_ms=10
# The still: 58 s into the first phase.
still_screen=1920x1080
still_calls=5800
# The preview: the four seconds before it, every 100 ms, on a smaller screen so
# that the walkers stay visible at half size.
preview_screen=1280x720
preview_size=640x360
preview_every=10
preview_frames=40
preview_colors=96
sheet_background='#c8c8c8'
frame_outline='#8a8a8a'

for tool in montage convert gifsicle; do
  command -v "$tool" >/dev/null || { echo "gallery.sh needs $tool: apt-get install imagemagick gifsicle" >&2; exit 1; }
done

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target saver-capture
capture="$build/bin/saver-capture"

# The characters, lower-cased, from the one list of them.
mapfile -t names < <(sed -n 's/^[[:space:]]*saver_character(\([A-Za-z0-9]*\).*/\L\1/p' \
  "$here/parade/profiles/Characters.cmake")
[ ${#names[@]} -gt 0 ] || { echo "no saver_character entries in parade/profiles/Characters.cmake" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# The value of a numeric field on one line of index.json.
field() { sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p" <<<"$1"; }

# The still and the animated preview of one saver (the default settings).
still_and_preview() {  # NAME STILL_CALLS PREVIEW_CALLS
  local name="$1" calls="$2" preview_calls="$3" frames
  mkdir -p "$work/$name/still" "$work/$name/preview"
  "$capture" "$name" --screen "$still_screen" --seed "$seed" --tick-ms "$tick_ms" \
    --calls "$calls" --png-every "$calls" --png "$work/$name/still" >/dev/null
  cp "$work/$name/still/$(printf '%06d' "$calls").png" "$out/$name.png"
  "$capture" "$name" --screen "$preview_screen" --seed "$seed" --tick-ms "$tick_ms" \
    --calls "$preview_calls" --png-every "$preview_every" --png "$work/$name/preview" >/dev/null
  mapfile -t frames < <(ls "$work/$name/preview"/*.png | sort | tail -n "$preview_frames")
  # One palette for every frame, so that a frame stores only what changed.
  convert "${frames[-1]}" -resize "$preview_size" +dither -colors "$preview_colors" -unique-colors \
    "$work/$name/palette.gif"
  convert -delay $((preview_every * tick_ms / 10)) -loop 0 "${frames[@]}" -resize "$preview_size" \
    +dither -remap "$work/$name/palette.gif" -layers OptimizeTransparency "$work/$name/preview.gif"
  gifsicle -O3 "$work/$name/preview.gif" -o "$out/$name-preview.gif"
}

for name in "${names[@]}"; do
  echo "gallery: $name"
  still_and_preview "$name" "$still_calls" "$still_calls"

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

# The slide show a minute in (a slide on display); the preview from 53 to 57 s
# (a slide going, the black second, the next one coming in). And its fifteen
# slides, numbered, on one sheet.
echo "gallery: slideshow"
still_and_preview slideshow 6000 5700
"$capture" slideshow --dump-assets "$work/slideshow" --calls 1 >/dev/null
slides=()
for ((k = 1; k <= 15; k++)); do
  file=$(grep "\"component\":\"Image$k\"" "$work/slideshow/index.json" | sed -n 's/.*"file":"\([^"]*\)".*/\1/p')
  convert "$work/slideshow/$file" -resize 320x240 "$work/slideshow/small-$k.png"
  slides+=(-label "slide $k" "$work/slideshow/small-$k.png")
done
montage "${slides[@]}" -tile 3x -geometry +8+8 -background white -pointsize 16 "$out/slideshow-slides.png"
echo "gallery: wrote $out/slideshow-slides.png"
