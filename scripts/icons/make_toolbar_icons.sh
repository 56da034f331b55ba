#!/usr/bin/env bash
# Draws the main tool bar's icons (Edit Text, Style Brush, Play, Export) with
# ImageMagick into app/resources/toolbar/, each a 32x32 drawing saved as an
# ICO holding 32, 24 and 16 pixel images, and writes their resource file.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=app/resources/toolbar
SERIF=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
INK='#202020'
ACCENT='#1a5fb4'
mkdir -p "$OUT"

draw() { # output.ico, then convert drawing arguments
    local out=$1
    shift
    convert -size 32x32 xc:none "$@" "$TMP/icon.png"
    convert "$TMP/icon.png" -define icon:auto-resize=32,24,16 "$OUT/$out"
}

# A letter T with a pencil writing under it.
draw edit_node.ico -font "$SERIF" -pointsize 22 -fill "$INK" -annotate +2+20 T \
    -fill '#e0a526' -stroke "$INK" -strokewidth 1 -draw 'polygon 14,27 26,15 30,19 18,31' \
    -fill '#f2d6a0' -draw 'polygon 14,27 18,31 12,32' -fill "$INK" -stroke none -draw 'polygon 12,30 13,32 11,32'

# A paint brush: handle, ferrule and a blue tip with a stroke of paint.
draw format.ico -stroke "$INK" -strokewidth 1 -fill '#b07a3b' -draw 'polygon 24,2 29,7 19,17 14,12' \
    -fill '#9a9a9a' -draw 'polygon 14,12 19,17 16,20 11,15' \
    -fill "$ACCENT" -draw 'polygon 11,15 16,20 9,28 3,29 4,23' \
    -stroke none -fill "$ACCENT" -draw 'rectangle 2,30 20,31'

# A play triangle in a green disc.
draw play.ico -fill '#2e8b3a' -draw 'circle 16,16 16,2' -fill white -draw 'polygon 12,9 12,23 24,16'

# A tray with an arrow leaving it upwards.
draw export.ico -stroke "$INK" -strokewidth 2 -fill none -draw 'polyline 4,17 4,28 28,28 28,17' \
    -stroke none -fill '#b5442f' -draw 'rectangle 14,9 18,22' -draw 'polygon 8,11 16,2 24,11'

{
    echo '<RCC>'
    echo '    <qresource prefix="/res">'
    for f in edit_node format play export; do
        echo "        <file alias=\"$f.ico\">toolbar/$f.ico</file>"
    done
    echo '    </qresource>'
    echo '</RCC>'
} > app/resources/toolbar_icons.qrc
