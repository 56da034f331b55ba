#!/usr/bin/env bash
# Draws the main window's icons: a rounded tile in a colour per family with a
# short label. Run from the repository root; the .ico files are committed.
set -euo pipefail
OUT=app/resources/res
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$OUT/language"

tile() { # file colour label [pointsize]
  local file=$1 colour=$2 label=$3 size=${4:-14}
  convert -size 32x32 xc:none -fill "$colour" -draw "roundrectangle 1,1,30,30,7,7" \
    -font "$FONT" -pointsize "$size" -fill white -gravity center -annotate +0+0 "$label" \
    -define icon:auto-resize=32 "$OUT/$file.ico"
}

tile kvt '#1f6fd1' 'Z' 20
tile new '#3b8d3b' '+' 22
tile open '#c98a16' 'O'
tile 'recent files' '#c98a16' 'R'
tile save '#2f64b5' 'S'
tile 'save as' '#2f64b5' 'S+' 12
tile 'save as package' '#2f64b5' 'P'
tile import '#7a4fb5' 'SVG' 9
tile image '#7a4fb5' 'IMG' 9
tile 3dmodel '#7a4fb5' '3D' 12
tile export_clipboard '#b5442f' 'C'
tile export_image '#b5442f' 'E'
tile export_animation '#b5442f' '>' 18
tile exit '#555555' 'X'
tile help '#1f8f9d' '?' 20
tile update '#1f8f9d' 'U'
tile website '#1f8f9d' 'W'
tile about '#1f8f9d' 'i' 20
tile properties '#444c63' 'P'
tile toolbar '#444c63' 'T'
tile text_toolbar '#444c63' 'Tt' 12
tile shape_toolbar '#444c63' 'Sh' 12
tile toolbox '#444c63' 'Tb' 12
tile sizedesign '#6b6b20' 'px' 12
tile background '#20606b' 'Bg' 12
tile 'background color' '#20606b' 'C'
tile 'background gradient' '#20606b' 'G'
tile 'background image' '#20606b' 'I'
tile 'background skybox' '#20606b' 'S'
tile 'background dynamic' '#20606b' 'D'
tile sample_text '#8d3b6b' 'Aa' 12
tile sample_logo '#8d3b6b' 'L'
tile sample_button '#8d3b6b' 'B'
tile ok '#3b8d3b' 'OK' 11
tile cancel '#b5442f' 'X'
tile clear '#777777' 'C'
tile downarrow '#777777' 'v'

# The transform panel's reset buttons, shown at 12 x 12: white pictograms
# (a cross on a point, a turning arrow, a corner arrow out of a square).
pictogram() { # file colour draw-commands…
  local file=$1 colour=$2
  shift 2
  convert -size 32x32 xc:none -fill "$colour" -draw "roundrectangle 1,1,30,30,7,7" \
    -stroke white -strokewidth 3.5 -fill none "$@" \
    -define icon:auto-resize=32 "$OUT/$file.ico"
}
pictogram 'reset position' '#4a5d7a' -draw "line 16,5 16,27" -draw "line 5,16 27,16" \
  -fill white -draw "circle 16,16 16,20"
pictogram 'reset rotation' '#4a5d7a' -draw "arc 7,7 25,25 -60,200" \
  -fill white -strokewidth 1 -draw "polygon 20,4 28,9 19,13"
pictogram 'reset scale' '#4a5d7a' -draw "rectangle 6,14 18,26" -draw "line 14,18 25,7" \
  -fill white -strokewidth 1 -draw "polygon 27,5 27,14 18,5"

for pair in language:L English:EN French:FR Japanese:JA Chinese:ZH German:DE Spanish:ES Russian:RU Arabic:AR Dutch:NL; do
  tile "language/${pair%%:*}" '#35506e' "${pair##*:}" 11
done

{
  echo '<RCC>'
  echo '  <qresource prefix="/">'
  (cd app/resources && find res -name '*.ico' | sort | while read -r f; do echo "    <file>$f</file>"; done)
  echo '  </qresource>'
  echo '</RCC>'
} > app/resources/app_icons.qrc
