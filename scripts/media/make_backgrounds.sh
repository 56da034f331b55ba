#!/usr/bin/env bash
# Generates the default background images with ImageMagick:
#   media/tree/background/skybox/clouds.jpg       sky with soft clouds
#   media/tree/background/skybox/grass_1024.jpg   grass for the floor
#   media/tree/background/dynamic/rotate_blue.png blue swirl for the dynamic background
#   media/tree/background/image/*.jpg             pictures for the image background
# Seeded, so a rerun gives the same pictures.
set -euo pipefail
cd "$(dirname "$0")/../.."
SKY=media/tree/background/skybox
DYN=media/tree/background/dynamic
IMG=media/tree/background/image
mkdir -p "$SKY" "$DYN" "$IMG"

# Clouds: fractal plasma mapped from a deep blue through to white, lighter
# towards the horizon at the bottom.
convert -seed 31 -size 512x256 plasma:fractal -blur 0x4 -colorspace Gray -auto-level \
    -sigmoidal-contrast 4x60% -colorspace sRGB -type TrueColor \
    \( -size 1x256 gradient:'#2f6fd6'-'#ffffff' \) -clut \
    \( -size 512x256 gradient:'#000000'-'#5a5a5a' \) -compose Screen -composite \
    -quality 85 -strip "$SKY/clouds.jpg"

# Grass: green noise streaked upwards into blades, with darker patches.
convert -seed 32 -size 256x256 xc: +noise Random -channel G -separate +channel \
    -motion-blur 0x6+90 -auto-level -colorspace sRGB -type TrueColor \
    \( -size 1x256 gradient:'#1f4a12'-'#8fcf4a' \) -clut \
    \( -seed 33 -size 256x256 plasma:fractal -blur 0x8 -colorspace Gray -auto-level +level 55%,100% \) \
    -compose Multiply -composite -quality 85 -strip "$SKY/grass_1024.jpg"

# Rotating blue: spiral arms around the centre, in a small palette.
convert -size 256x256 xc: -fx '0.5+0.5*sin(6*atan2(j-128,i-128)+hypot(i-128,j-128)/12.8)' \
    -colorspace sRGB -type TrueColor \( -size 1x256 gradient:'#06204f'-'#6fc3ff' \) -clut \
    -depth 8 -dither None -colors 48 -strip -define png:compression-level=9 -define png:exclude-chunk=date,time "$DYN/rotate_blue.png"

# Image backgrounds, 1280 x 720.
# Sunset: warm sky over a dark sea line.
convert -size 1280x460 gradient:'#1b2a5a'-'#f29a4a' \( -size 1280x260 gradient:'#24304f'-'#05070f' \) -append \
    -quality 85 -strip "$IMG/sunset.jpg"
# Night sky: sparse stars over deep blue.
convert -seed 41 -size 1280x720 xc:black +noise Random -channel G -separate +channel -threshold 99.6% \
    -morphology Dilate Disk:1 -blur 0x0.6 \( -size 1280x720 gradient:'#0b1a3a'-'#000000' \) -compose Screen -composite \
    -quality 85 -strip "$IMG/night_sky.jpg"
# Studio: a soft spot of light on grey.
convert -size 1280x720 radial-gradient:'#d8d8d8'-'#3a3a3a' -quality 85 -strip "$IMG/studio.jpg"
# Bokeh: blurred coloured discs on dark purple.
convert -seed 42 -size 1280x720 xc:'#1a0f2a' -fill '#ff7ab666' -draw 'circle 200,200 260,200' \
    -fill '#7ad0ff55' -draw 'circle 900,150 990,150' -fill '#ffd27a55' -draw 'circle 640,520 720,520' \
    -fill '#9aff7a44' -draw 'circle 1100,600 1170,600' -fill '#ff9a7a44' -draw 'circle 380,620 430,620' \
    -blur 0x18 -quality 85 -strip "$IMG/bokeh.jpg"
