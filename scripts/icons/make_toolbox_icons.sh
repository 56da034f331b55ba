#!/usr/bin/env bash
# Draws the tool box's own icons (the shape icons come from the dialogs
# library): white pictograms on a rounded tile. Run from the repository root;
# the .ico files are committed and app_icons.sh lists them in the resources.
set -euo pipefail
OUT=app/resources/res
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
CONVERT=/usr/bin/convert
COLOUR='#2d6f73'

tile() { # file draw-arguments…
  local file=$1
  shift
  "$CONVERT" -size 32x32 xc:none -fill "$COLOUR" -draw "roundrectangle 1,1,30,30,7,7" "$@" \
    -define icon:auto-resize=32 "$OUT/$file.ico"
}

# Select: the mouse pointer.
tile select -fill white -stroke '#123a3c' -strokewidth 1 \
  -draw "polygon 10,5 10,25 15,20 19,28 22,27 18,19 25,19"
# Text: a serif capital.
tile text -font "$FONT" -pointsize 24 -fill white -gravity center -annotate +0+1 'T'
# Freehand shape: an irregular outline with its points.
tile 'custom shape' -fill none -stroke white -strokewidth 2.5 \
  -draw "polygon 6,12 14,6 26,9 22,18 27,26 13,25 8,20" \
  -stroke none -fill '#ffd166' -draw "circle 6,12 6,14" -draw "circle 26,9 26,11" -draw "circle 27,26 27,28"
# Revolving solid: a vase, its profile turned about the dashed axis.
tile CustomShpe -fill white -stroke none \
  -draw "polygon 12,5 20,5 19,9 24,15 24,21 20,27 12,27 8,21 8,15 13,9" \
  -stroke '#123a3c' -strokewidth 1 -draw "stroke-dasharray 2 2 line 16,3 16,29"
# Particle: a burst of sparks.
tile particle -fill white -stroke none -draw "circle 16,16 16,19" -draw "circle 8,9 8,11" \
  -draw "circle 24,8 24,10" -draw "circle 7,23 7,25" -draw "circle 25,24 25,26" -draw "circle 16,6 16,7" \
  -draw "circle 16,27 16,28"
