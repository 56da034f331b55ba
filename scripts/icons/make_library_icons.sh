#!/usr/bin/env bash
# Draws the shape library's particle icons (application resources, under
# app/resources/library/) and the template dialogs' "Empty" card (library
# resources), and writes the application's resource file for the icons.
# Run from anywhere; the results are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=app/resources/library
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

draw() { # name, then convert drawing arguments on a 48x48 night-blue tile
    local name=$1
    shift
    convert -size 48x48 xc:none -fill '#14213d' -draw 'roundrectangle 1,1,46,46,9,9' "$@" "$TMP/icon.png"
    convert "$TMP/icon.png" -define icon:auto-resize=48,32,16 "$OUT/particle $name.ico"
}

# Rays of three colours bursting from one point.
draw fireworks -strokewidth 2 \
    -stroke '#ff5a5f' -draw 'line 24,24 24,6' -draw 'line 24,24 40,16' -draw 'line 24,24 8,16' \
    -stroke '#ffd166' -draw 'line 24,24 38,36' -draw 'line 24,24 10,36' -draw 'line 24,24 24,42' \
    -stroke '#7bdff2' -draw 'line 24,24 33,8' -draw 'line 24,24 15,8' -draw 'line 24,24 42,26' -draw 'line 24,24 6,26' \
    -stroke none -fill white -draw 'circle 24,24 24,27'
# A yellow disc with rays.
draw sun -stroke '#ffb703' -strokewidth 3 \
    -draw 'line 24,5 24,12' -draw 'line 24,36 24,43' -draw 'line 5,24 12,24' -draw 'line 36,24 43,24' \
    -draw 'line 11,11 16,16' -draw 'line 32,32 37,37' -draw 'line 37,11 32,16' -draw 'line 11,37 16,32' \
    -stroke none -fill '#ffd60a' -draw 'circle 24,24 24,14'
# Stars of several sizes.
draw space -fill white -draw 'circle 12,12 12,14' -draw 'circle 34,9 34,10' -draw 'circle 38,30 38,33' \
    -draw 'circle 20,36 20,37' -draw 'circle 9,28 9,29' -draw 'circle 27,22 27,23' \
    -fill '#ffe66d' -draw 'polygon 30,14 32,19 37,19 33,22 35,27 30,24 25,27 27,22 23,19 28,19'
# Slanted streaks of rain.
draw rain -stroke '#8ecae6' -strokewidth 2 \
    -draw 'line 12,8 8,18' -draw 'line 24,6 20,16' -draw 'line 36,8 32,18' \
    -draw 'line 16,22 12,32' -draw 'line 28,20 24,30' -draw 'line 40,22 36,32' \
    -draw 'line 10,34 7,41' -draw 'line 22,34 19,41' -draw 'line 34,34 31,41'
# Snow flakes: six-armed stars and dots.
FLAKES=()
flake() { # centre x, y, arm length
    local x=$1 y=$2 r=$3
    local dx=$(( r * 87 / 100 )) dy=$(( r / 2 ))
    FLAKES+=(-draw "line $x,$((y - r)) $x,$((y + r))"
             -draw "line $((x - dx)),$((y - dy)) $((x + dx)),$((y + dy))"
             -draw "line $((x - dx)),$((y + dy)) $((x + dx)),$((y - dy))")
}
flake 16 16 8
flake 33 30 9
draw snow -stroke white -strokewidth 2 "${FLAKES[@]}" \
    -stroke none -fill white -draw 'circle 36,11 36,13' -draw 'circle 12,36 12,38' -draw 'circle 24,41 24,42'
# Grey puffs of smoke, the more-particles entry.
draw smoke -fill '#6c757d' -draw 'circle 16,32 16,23' -fill '#adb5bd' -draw 'circle 28,26 28,15' \
    -fill '#dee2e6' -draw 'circle 34,14 34,7' -fill '#ced4da' -draw 'circle 20,18 20,12'

{
    echo '<RCC>'
    echo '    <qresource prefix="/res">'
    for n in fireworks sun space rain snow smoke; do
        echo "        <file alias=\"particle $n.ico\">library/particle $n.ico</file>"
    done
    echo '    </qresource>'
    echo '</RCC>'
} > app/resources/library_icons.qrc

# "Empty": a blank white slide with a light grey frame and a faint plus.
convert -size 300x169 xc:white -fill none -stroke '#b0b0b0' -strokewidth 2 -draw 'rectangle 1,1 298,167' \
    -stroke '#d8d8d8' -strokewidth 6 -draw 'line 150,64 150,104' -draw 'line 130,84 170,84' \
    -define png:exclude-chunks=date,time "PNG24:nuvui/resources/Empty.PNG"
