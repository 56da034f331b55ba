#!/usr/bin/env bash
# Draws the icons of the text format bar, the shape style bar and its
# Arrange menu with ImageMagick into app/resources/stylebar/, each a 32x32
# drawing saved as an ICO holding 32, 24 and 16 pixel images, and writes
# their resource file (names with spaces go in as aliases).
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=app/resources/stylebar
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
SERIF=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
INK='#202020'
ACCENT='#1a5fb4'
WARM='#c0392b'
mkdir -p "$OUT"
NAMES=()

# draw <name> <convert drawing arguments...>; the file name has no spaces.
draw() {
    local name=$1
    shift
    convert -size 32x32 xc:none "$@" "$TMP/icon.png"
    convert "$TMP/icon.png" -define icon:auto-resize=32,24,16 "$OUT/${name// /_}.ico"
    NAMES+=("$name")
}

# Text bar: "2D" over a flat plate beside "3D" over a slab; three dots.
draw 2d23dtext -font "$FONT" -pointsize 11 -fill "$INK" -annotate +1+13 2D -fill "$ACCENT" -annotate +15+29 3D \
    -stroke "$INK" -strokewidth 1 -draw 'line 3,17 13,17' -fill '#7f9fd1' -draw 'polygon 16,8 28,8 30,6 18,6'
draw more -fill "$INK" -draw 'circle 7,16 7,19' -draw 'circle 16,16 16,19' -draw 'circle 25,16 25,19'

# Colour buttons: a letter or a square over a bar of colour.
draw 'text fill' -font "$SERIF" -pointsize 22 -fill "$INK" -annotate +8+21 A -fill "$WARM" -draw 'rectangle 3,25 28,30'
draw 'outline fill' -font "$SERIF" -pointsize 22 -fill none -stroke "$INK" -strokewidth 1 -annotate +8+21 A \
    -stroke none -fill "$ACCENT" -draw 'rectangle 3,25 28,30'
draw 'shape fill' -fill "$WARM" -stroke "$INK" -strokewidth 1 -draw 'rectangle 6,4 25,21' \
    -stroke none -fill "$WARM" -draw 'rectangle 3,25 28,30'
draw 'bevel fill' -fill '#e6e6e6' -stroke "$INK" -strokewidth 1 -draw 'rectangle 6,4 25,21' \
    -fill "$ACCENT" -stroke none -draw 'polygon 6,4 25,4 21,8 10,8' -draw 'rectangle 3,25 28,30'

# Bevels: a letter and a square with a lit slanted rim.
draw 'text effect' -font "$SERIF" -pointsize 24 -fill '#8a8a8a' -annotate +9+26 A -fill "$INK" -annotate +7+24 A
draw effect -fill '#5a5a5a' -draw 'rectangle 3,3 28,28' -fill '#d8d8d8' -draw 'polygon 3,3 28,3 22,9 9,9' \
    -fill '#a0a0a0' -draw 'polygon 3,3 9,9 9,22 3,28' -fill "$ACCENT" -draw 'rectangle 9,9 22,22'

# Transform: a box with arrows out of two corners.
draw size -fill none -stroke "$INK" -strokewidth 2 -draw 'rectangle 8,8 23,23' \
    -stroke "$ACCENT" -draw 'line 23,23 29,29' -draw 'line 8,8 2,2' \
    -stroke none -fill "$ACCENT" -draw 'polygon 30,30 30,23 23,30' -draw 'polygon 1,1 1,8 8,1'

# Shape type: a circle, a triangle and a square; properties: sliders.
draw 'shape type' -fill "$WARM" -draw 'circle 9,9 9,15' -fill "$ACCENT" -draw 'polygon 23,2 30,15 16,15' \
    -fill '#2e8b3a' -draw 'rectangle 9,18 23,30'
draw property -stroke "$INK" -strokewidth 2 -draw 'line 4,8 28,8' -draw 'line 4,16 28,16' -draw 'line 4,24 28,24' \
    -stroke none -fill "$ACCENT" -draw 'rectangle 18,5 22,11' -draw 'rectangle 8,13 12,19' -draw 'rectangle 14,21 18,27'

# Arrange: three boxes on one line; reflection: a letter over its faded mirror image.
draw arrange -fill "$ACCENT" -draw 'rectangle 2,8 9,15' -draw 'rectangle 12,4 19,15' -draw 'rectangle 22,10 29,15' \
    -stroke "$INK" -strokewidth 2 -draw 'line 1,17 30,17' -stroke none -fill '#7f9fd1' -draw 'rectangle 12,20 19,28'
draw reflection \( -size 32x32 xc:none -font "$SERIF" -pointsize 17 -fill '#b0b0b0' -annotate +9+15 R -flip \) \
    -composite -font "$SERIF" -pointsize 17 -fill "$INK" -annotate +9+15 R \
    -stroke "$ACCENT" -strokewidth 1 -draw 'line 3,16 29,16'

# Align: boxes lined up on a guide along x, y or in depth.
draw 'align hor' -stroke "$WARM" -strokewidth 2 -draw 'line 16,1 16,31' -stroke none -fill "$ACCENT" \
    -draw 'rectangle 10,3 22,9' -draw 'rectangle 6,12 26,19' -draw 'rectangle 12,22 20,29'
draw 'align ver' -stroke "$WARM" -strokewidth 2 -draw 'line 1,16 31,16' -stroke none -fill "$ACCENT" \
    -draw 'rectangle 3,10 9,22' -draw 'rectangle 12,6 19,26' -draw 'rectangle 22,12 29,20'
draw 'align dep' -fill '#7f9fd1' -stroke "$INK" -strokewidth 1 -draw 'polygon 4,24 14,14 28,14 18,24' \
    -fill "$ACCENT" -draw 'rectangle 8,6 14,12' -draw 'rectangle 18,6 24,12' -stroke "$WARM" -strokewidth 2 \
    -draw 'line 2,26 30,12'

# Same size, position, rotation, scale: a grey model and a blue copy.
draw 'same size' -fill '#9a9a9a' -draw 'rectangle 2,8 13,22' -fill "$ACCENT" -draw 'rectangle 18,8 29,22' \
    -stroke "$INK" -strokewidth 1 -draw 'line 2,27 13,27' -draw 'line 18,27 29,27'
draw 'same position' -fill '#9a9a9a' -draw 'rectangle 4,4 20,20' -fill "$ACCENT" -draw 'rectangle 11,11 27,27' \
    -stroke "$WARM" -strokewidth 2 -draw 'line 12,12 19,19'
draw 'same rotate' -fill '#9a9a9a' -draw 'polygon 8,2 15,9 8,16 1,9' -fill "$ACCENT" -draw 'polygon 24,2 31,9 24,16 17,9' \
    -fill none -stroke "$INK" -strokewidth 2 -draw 'arc 6,16 26,30 20,160'
draw 'same scale' -fill '#9a9a9a' -draw 'rectangle 2,14 10,22' -fill "$ACCENT" -draw 'rectangle 16,6 30,22' \
    -stroke "$INK" -strokewidth 1 -draw 'line 2,27 30,27'

# Distribute: boxes at even steps along x, y or in depth, or round a circle.
draw 'Distribute Horizon' -fill "$ACCENT" -draw 'rectangle 1,10 7,22' -draw 'rectangle 13,10 19,22' \
    -draw 'rectangle 25,10 31,22' -stroke "$INK" -strokewidth 1 -draw 'line 1,27 31,27'
draw 'Distribute Vertical' -fill "$ACCENT" -draw 'rectangle 10,1 22,7' -draw 'rectangle 10,13 22,19' \
    -draw 'rectangle 10,25 22,31' -stroke "$INK" -strokewidth 1 -draw 'line 27,1 27,31'
draw 'Distribute Depth' -fill '#c6d4ec' -draw 'rectangle 20,3 28,11' -fill '#7f9fd1' -draw 'rectangle 12,11 21,20' \
    -fill "$ACCENT" -draw 'rectangle 3,19 13,29'
draw 'Distribute Circle' -fill none -stroke "$INK" -strokewidth 1 -draw 'circle 16,16 16,4' -stroke none \
    -fill "$ACCENT" -draw 'circle 16,4 16,8' -draw 'circle 27,22 27,26' -draw 'circle 5,22 5,26'

{
    echo '<RCC>'
    echo '    <qresource prefix="/res">'
    for n in "${NAMES[@]}"; do
        echo "        <file alias=\"$n.ico\">stylebar/${n// /_}.ico</file>"
    done
    echo '    </qresource>'
    echo '</RCC>'
} > app/resources/style_bar_icons.qrc
