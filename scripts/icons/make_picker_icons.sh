#!/usr/bin/env bash
# Draws the colour and texture picker icons with ImageMagick. Each icon is a
# 32x32 drawing saved as a real ICO holding 32, 24 and 16 pixel images.
# Output: nuvui/resources/ (library icons) and app/resources/ (icons the
# application's resources provide to the picker).
set -euo pipefail
cd "$(dirname "$0")/../.."
LIB=nuvui/resources
APP=app/resources
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# draw <output.ico> <convert drawing arguments...>
draw() {
    local out=$1
    shift
    convert -size 32x32 xc:none "$@" "$TMP/icon.png"
    convert "$TMP/icon.png" -define icon:auto-resize=32,24,16 "$out"
}

# Library: two overlapping swatches with an arrow (copy colour).
draw "$LIB/copy_color.ico" \
    -fill '#d83b3b' -stroke '#6b1c1c' -draw 'roundrectangle 2,2 17,17 3,3' \
    -fill '#3b7dd8' -stroke '#1c3b6b' -draw 'roundrectangle 14,14 29,29 3,3' \
    -stroke '#202020' -strokewidth 2 -draw 'line 10,22 20,22' -fill '#202020' -draw 'polygon 20,18 25,22 20,26'

# Library: an eyedropper (pick colour).
draw "$LIB/picker.ico" \
    -stroke '#303030' -strokewidth 1 -fill '#9aa4ad' -draw 'polygon 6,22 20,8 24,12 10,26' \
    -fill '#404040' -draw 'roundrectangle 19,3 29,13 3,3' \
    -stroke '#1a5fb4' -strokewidth 3 -draw 'line 4,28 8,24'

# Library: a small downward triangle (more textures).
draw "$LIB/downarrow.ico" \
    -fill '#303030' -stroke '#101010' -draw 'polygon 7,11 25,11 16,23'

# Library: a square with a linear colour ramp (gradient).
convert -size 26x26 gradient:'#ffd24a'-'#c0392b' -rotate -45 -gravity center -extent 26x26 "$TMP/ramp.png"
convert -size 32x32 xc:none "$TMP/ramp.png" -geometry +3+3 -composite \
    -fill none -stroke '#303030' -draw 'rectangle 3,3 28,28' "$TMP/gradient.png"
convert "$TMP/gradient.png" -define icon:auto-resize=32,24,16 "$LIB/gradient.ico"

# Library: three stacked tiles (multi-texture).
draw "$LIB/multi_texture.ico" \
    -stroke '#303030' -fill '#c8a165' -draw 'rectangle 12,2 29,19' \
    -fill '#7fa35a' -draw 'rectangle 7,7 24,24' \
    -fill '#6c8fc7' -draw 'rectangle 2,12 19,29'

# Library: an eraser (clear texture).
draw "$LIB/clear.ico" \
    -stroke '#303030' -fill '#f2a3b3' -draw 'polygon 4,20 16,8 28,20 16,32' \
    -fill '#e9e9e9' -draw 'polygon 4,20 10,14 22,26 16,32' \
    -stroke '#303030' -strokewidth 2 -draw 'line 2,30 30,30'

# Application: a tile of bricks (texture).
draw "$APP/texture.ico" \
    -fill '#b5532f' -stroke '#5b2a17' -draw 'rectangle 2,4 29,27' \
    -stroke '#e8d8c8' -strokewidth 2 \
    -draw 'line 2,11 29,11' -draw 'line 2,19 29,19' \
    -draw 'line 12,4 12,11' -draw 'line 22,11 22,19' -draw 'line 8,19 8,27' -draw 'line 20,19 20,27'

# Application: a tile with a move cross (texture transform).
draw "$APP/texture_transform.ico" \
    -fill '#d9b77a' -stroke '#6b5431' -draw 'rectangle 2,2 22,22' \
    -stroke '#1a5fb4' -strokewidth 2 -draw 'line 12,30 30,30' -draw 'line 30,12 30,30' \
    -fill '#1a5fb4' -draw 'polygon 30,8 27,13 33,13' -draw 'polygon 8,30 13,27 13,33'

# Application: a tile with a circular arrow (texture animation).
draw "$APP/texture_animation.ico" \
    -fill '#d9b77a' -stroke '#6b5431' -draw 'rectangle 2,2 22,22' \
    -fill none -stroke '#2e9e46' -strokewidth 3 -draw 'arc 12,12 30,30 200,520' \
    -fill '#2e9e46' -stroke none -draw 'polygon 26,8 31,14 23,15'

# Application: a colour wheel made of four quarters (custom colour).
draw "$APP/custom_color.ico" \
    -stroke none -fill '#e74c3c' -draw 'path "M 16,16 L 16,2 A 14,14 0 0,1 30,16 Z"' \
    -fill '#f1c40f' -draw 'path "M 16,16 L 30,16 A 14,14 0 0,1 16,30 Z"' \
    -fill '#2ecc71' -draw 'path "M 16,16 L 16,30 A 14,14 0 0,1 2,16 Z"' \
    -fill '#3498db' -draw 'path "M 16,16 L 2,16 A 14,14 0 0,1 16,2 Z"' \
    -fill none -stroke '#303030' -draw 'circle 16,16 16,2'

# Application: a white swatch crossed out in red (no colour, no texture).
draw "$APP/nocolor_notexture.ico" \
    -fill white -stroke '#606060' -draw 'rectangle 3,3 28,28' \
    -stroke '#d01c1c' -strokewidth 3 -draw 'line 5,26 26,5'
