#!/usr/bin/env bash
# Draws the picture of the Windows setup's welcome and finish pages,
# packaging/windows/welcome.bmp (164 x 314, 24-bit, as the setup's pages
# expect), from Torvane's own pictures: a slice of its first background with
# one of its walkers standing in the meadow. Kept in the tree, like the
# icons; run this again when those pictures change. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v convert >/dev/null || { echo "windows-setup-picture.sh: needs ImageMagick" >&2; exit 1; }
art=assets/torvane
# The background from 150 px in, as tall as it is; the walker facing the
# viewer (third row, first image of its first sheet) at twice its size.
convert "$art/Image1.png" -crop 251x480+150+0 +repage -resize '164x314!' \
  \( "$art/ImageList1.png" -crop 64x64+0+128 +repage -filter point -resize 200% \) \
  -geometry +18+176 -composite -alpha off -type TrueColor \
  BMP3:packaging/windows/welcome.bmp
