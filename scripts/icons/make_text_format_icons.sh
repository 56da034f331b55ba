#!/usr/bin/env bash
# Draws the text format picker's icons with ImageMagick into app/resources/
# (the picker finds them in the application's resources). Each icon is a
# 32x32 drawing saved as a real ICO holding 32, 24 and 16 pixel images.
set -euo pipefail
cd "$(dirname "$0")/../.."
APP=app/resources
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
SERIF=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
INK='#202020'
ACCENT='#1a5fb4'

# draw <output.ico> <convert drawing arguments...>
draw() {
    local out=$1
    shift
    convert -size 32x32 xc:none "$@" "$TMP/icon.png"
    convert "$TMP/icon.png" -define icon:auto-resize=32,24,16 "$out"
}

# A letter drawn in the middle of the icon.
letter() { # text pointsize x y
    echo -font "$SERIF" -pointsize "$2" -fill "$INK" -stroke none -annotate "+$3+$4" "$1"
}

# Underlined U.
draw "$APP/underline.ico" $(letter U 24 7 23) -fill "$ACCENT" -draw 'rectangle 5,26 27,29'

# Struck-through S.
draw "$APP/strikeout.ico" $(letter S 24 8 24) -fill "$ACCENT" -draw 'rectangle 3,14 29,17'

# x with a small raised 2, and with a small lowered 2.
draw "$APP/textsp.ico" $(letter x 22 2 26) -font "$FONT" -pointsize 13 -fill "$ACCENT" -annotate +20+13 2
draw "$APP/textsu.ico" $(letter x 22 2 20) -font "$FONT" -pointsize 13 -fill "$ACCENT" -annotate +20+31 2

# A bulleted list.
draw "$APP/line_head.ico" -fill "$ACCENT" -draw 'circle 6,8 6,11' -draw 'circle 6,16 6,19' -draw 'circle 6,24 6,27' \
    -fill "$INK" -draw 'rectangle 12,7 29,9' -draw 'rectangle 12,15 29,17' -draw 'rectangle 12,23 29,25'

# Letters in a row with an arrow to the right; letters in a column with an
# arrow down.
draw "$APP/2d_hor_text.ico" -font "$FONT" -pointsize 15 -fill "$INK" -annotate +2+15 Ab \
    -stroke "$ACCENT" -strokewidth 2 -draw 'line 3,25 24,25' -fill "$ACCENT" -stroke none -draw 'polygon 23,20 30,25 23,30'
draw "$APP/2d_ver_text.ico" -font "$FONT" -pointsize 13 -fill "$INK" -annotate +3+13 A -annotate +4+27 b \
    -stroke "$ACCENT" -strokewidth 2 -draw 'line 24,3 24,23' -fill "$ACCENT" -stroke none -draw 'polygon 19,22 24,30 29,22'

# Text lines aligned left, centred, right and spread over the width.
lines() { # output x1,x2 of each of the four lines
    local out=$1
    shift
    local args=()
    local y=5
    for span in "$@"; do
        args+=(-draw "rectangle ${span%,*},$y ${span#*,},$((y + 2))")
        y=$((y + 7))
    done
    draw "$out" -fill "$INK" "${args[@]}"
}
lines "$APP/align_text_left.ico" 3,28 3,20 3,25 3,16
lines "$APP/align_text_center.ico" 3,28 7,24 5,26 9,22
lines "$APP/align_text_right.ico" 3,28 11,28 6,28 15,28
lines "$APP/align_text_distributed.ico" 3,28 3,28 3,28 3,28

# A frame with the text at its top, middle and bottom.
frame() { # output y of the text block
    draw "$1" -fill none -stroke "$INK" -strokewidth 1 -draw 'rectangle 3,2 28,29' \
        -stroke none -fill "$ACCENT" -draw "rectangle 7,$2 24,$(($2 + 2))" -draw "rectangle 7,$(($2 + 5)) 20,$(($2 + 7))"
}
frame "$APP/align_text_top.ico" 5
frame "$APP/align_text_ver_center.ico" 12
frame "$APP/align_text_bottom.ico" 19
