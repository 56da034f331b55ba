#!/usr/bin/env bash
# Draws the timeline panel's icons with ImageMagick into
# app/resources/timeline/ and lists them in timeline_icons.qrc, where they
# appear as ":/res/<name>.ico". Each icon is a 32x32 drawing on a rounded tile,
# saved as an ICO holding 32, 24 and 16 pixel images.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=app/resources/timeline
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

PLAY='#2f7d32'   # playback
KEY='#c77700'    # key frames
DROP='#b5442f'   # removing
TARGET='#2f64b5' # camera, light, scene
TOOL='#555555'

# icon <name> <tile colour> <convert drawing arguments in white...>
icon() {
    local name=$1 colour=$2
    shift 2
    convert -size 32x32 xc:none -fill "$colour" -draw 'roundrectangle 1,1,30,30,7,7' \
        -fill white -stroke none "$@" "$TMP/icon.png"
    convert "$TMP/icon.png" -define icon:auto-resize=32,24,16 "$OUT/$name.ico"
}

DIAMOND='polygon 16,5 27,16 16,27 5,16'
SMALL_DIAMOND='polygon 12,8 20,16 12,24 4,16'
PLUS=(-draw 'rectangle 21,17 29,19' -draw 'rectangle 24,14 26,22')
MINUS=(-draw 'rectangle 20,20 29,23')

icon play "$PLAY" -draw 'polygon 11,8 25,16 11,24'
icon pause "$PLAY" -draw 'rectangle 10,8 14,24' -draw 'rectangle 18,8 22,24'
icon stop "$PLAY" -draw 'rectangle 9,9 23,23'
icon prev_keyframe "$KEY" -draw 'rectangle 6,8 9,24' -draw 'polygon 25,8 11,16 25,24'
icon next_keyframe "$KEY" -draw 'rectangle 23,8 26,24' -draw 'polygon 7,8 21,16 7,24'
icon add_keyframe "$KEY" -draw "$SMALL_DIAMOND" "${PLUS[@]}"
icon remove_keyframe "$DROP" -draw "$SMALL_DIAMOND" "${MINUS[@]}"
icon remove_allkey "$DROP" -draw 'polygon 9,9 15,15 9,21 3,15' -draw 'polygon 18,9 24,15 18,21 12,15' \
    -draw 'rectangle 5,24 27,27'
icon remove_properties "$DROP" -fill none -stroke white -strokewidth 2 -draw "$SMALL_DIAMOND" \
    -fill white -stroke none "${MINUS[@]}"
# Auto key: a recording dot inside a key.
icon autokey "$KEY" -draw "$DIAMOND" -fill '#d01010' -draw 'circle 16,16 16,11'
# A circling arrow.
icon loop "$TOOL" -fill none -stroke white -strokewidth 3 -draw 'arc 7,7 25,25 200,500' \
    -fill white -stroke none -draw 'polygon 4,11 13,11 8,18'
icon add_camera "$TARGET" -draw 'rectangle 4,11 16,21' -draw 'polygon 16,16 21,11 21,21' "${PLUS[@]}"
icon add_light "$TARGET" -draw 'circle 11,15 11,10' -stroke white -strokewidth 2 \
    -draw 'line 11,3 11,6' -draw 'line 11,24 11,27' -draw 'line 1,15 3,15' -draw 'line 19,15 20,15' \
    -stroke none "${PLUS[@]}"
icon add_scene "$TARGET" -draw 'polygon 4,11 10,6 19,6 19,17 13,22 4,22' -fill "$TARGET" \
    -draw 'polygon 6,12 10,9 17,9 13,12' "${PLUS[@]}"
# Reset of the key panels' values: an arrow turning back.
icon reset "$TOOL" -fill none -stroke white -strokewidth 3 -draw 'arc 7,7 25,25 30,290' \
    -fill white -stroke none -draw 'polygon 17,3 17,13 25,8'
icon export "$TOOL" -fill none -stroke white -strokewidth 2 -draw 'polyline 12,8 6,8 6,25 24,25 24,19' \
    -fill white -stroke none -draw 'polygon 17,5 27,5 27,15' -stroke white -strokewidth 3 -draw 'line 14,18 25,7'

{
    echo '<RCC>'
    echo '  <qresource prefix="/res">'
    (cd app/resources && find timeline -name '*.ico' | sort | while read -r f; do
        echo "    <file alias=\"$(basename "$f")\">$f</file>"
    done)
    echo '  </qresource>'
    echo '</RCC>'
} > app/resources/timeline_icons.qrc
