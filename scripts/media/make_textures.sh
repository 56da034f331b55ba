#!/usr/bin/env bash
# Generates the colour picker's built-in textures with ImageMagick:
# media/tree/textures/effect1.jpg ... effect15.jpg and effect16.png ... effect18.png.
# Every image is 256x256 and seeded, so a rerun gives the same pictures.
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=media/tree/textures
mkdir -p "$OUT"
S=256x256
JPG=(-quality 85 -strip)
PNG=(-strip -define png:compression-level=9 -define png:exclude-chunk=date,time)

# 1 wood: rings around a far centre, wobbled by blurred noise, coloured by a ramp.
convert -seed 11 -size $S xc: +noise Random -channel R -separate +channel -blur 0x10 -auto-level \
    -fx '0.5+0.5*sin(hypot(i+90,(j-128)*0.35)/3+u*5)' \
    -colorspace sRGB -type TrueColor \( -size 1x256 gradient:'#d9a466'-'#6e3f1c' \) -clut "${JPG[@]}" "$OUT/effect1.jpg"
# 2 marble: fractal plasma, grey veins.
convert -seed 12 -size $S plasma:fractal -blur 0x2 -colorspace Gray -auto-level \
    -fx '0.5+0.5*sin(u*14+i/30)' -colorspace sRGB -type TrueColor \( -size 1x256 gradient:'#4a4a52'-'#f4efe6' \) -clut \
    "${JPG[@]}" "$OUT/effect2.jpg"
# 3 brushed metal: noise smeared sideways.
convert -seed 13 -size $S xc:'#9aa0a6' +noise Gaussian -motion-blur 0x18+0 -colorspace Gray \
    -level 20%,85% "${JPG[@]}" "$OUT/effect3.jpg"
# 4 sand noise.
convert -seed 14 -size $S xc:'#c9b38a' +noise Multiplicative -blur 0x0.6 "${JPG[@]}" "$OUT/effect4.jpg"
# 5 diagonal stripes.
convert -size $S xc: -fx '(floor((i+j)/16)%2)?0.85:0.35' -fill '#3b7dd8' -tint 60 "${JPG[@]}" "$OUT/effect5.jpg"
# 6 checker board.
convert -size 128x128 pattern:checkerboard -scale 200% -fill '#6aa84f' -tint 50 \
    "${JPG[@]}" "$OUT/effect6.jpg"
# 7 bricks.
convert -size $S xc:'#a4462a' -fill '#d9d0c1' \
    -draw 'rectangle 0,0 255,3' -draw 'rectangle 0,64 255,67' -draw 'rectangle 0,128 255,131' \
    -draw 'rectangle 0,192 255,195' \
    -draw 'rectangle 0,0 3,63' -draw 'rectangle 128,0 131,63' -draw 'rectangle 64,64 67,127' \
    -draw 'rectangle 192,64 195,127' -draw 'rectangle 0,128 3,191' -draw 'rectangle 128,128 131,191' \
    -draw 'rectangle 64,192 67,255' -draw 'rectangle 192,192 195,255' \
    -seed 17 -attenuate 0.4 +noise Gaussian "${JPG[@]}" "$OUT/effect7.jpg"
# 8 coloured plasma.
convert -seed 18 -size $S plasma:'#ff6f3c'-'#3c9dff' -blur 0x2 "${JPG[@]}" "$OUT/effect8.jpg"
# 9 clouds: soft blue-white plasma.
convert -seed 19 -size $S plasma:fractal -blur 0x3 -colorspace Gray -auto-level -colorspace sRGB -type TrueColor \( -size 1x256 gradient:'#3d7bd9'-'#ffffff' \) -clut \
    "${JPG[@]}" "$OUT/effect9.jpg"
# 10 granite: speckles.
convert -seed 20 -size $S xc:'#9a9a9a' +noise Impulse +noise Gaussian -colorspace Gray \
    -colorspace sRGB -type TrueColor \( -size 1x256 gradient:'#2a1a16'-'#e8c8b8' \) -clut "${JPG[@]}" "$OUT/effect10.jpg"
# 11 carbon weave.
convert -size 16x16 xc:'#1c1c1c' -fill '#3a3a3a' -draw 'rectangle 0,0 7,7' -draw 'rectangle 8,8 15,15' \
    -blur 0x1 -write mpr:tile +delete -size $S tile:mpr:tile "${JPG[@]}" "$OUT/effect11.jpg"
# 12 polka dots.
convert -size 32x32 xc:'#f7d046' -fill '#c0392b' -draw 'circle 16,16 16,6' \
    -write mpr:dot +delete -size $S tile:mpr:dot "${JPG[@]}" "$OUT/effect12.jpg"
# 13 waves.
convert -size $S xc: -fx '0.5+0.5*sin(j/9+4*sin(i/40))' +level-colors '#0b3d5c','#7fd1e8' \
    "${JPG[@]}" "$OUT/effect13.jpg"
# 14 radial rings.
convert -size $S xc: -fx 'hypot(i-128,j-128)%24<12?0.9:0.4' -fill '#8e5bb5' -tint 60 \
    "${JPG[@]}" "$OUT/effect14.jpg"
# 15 fabric: crossed fine stripes.
convert -size $S xc: -fx '0.45+0.25*((i%6)<3)+0.25*((j%6)<3)' -fill '#2e7d6b' -tint 55 \
    -seed 25 -attenuate 0.3 +noise Gaussian "${JPG[@]}" "$OUT/effect15.jpg"

# PNG textures keep transparent parts.
# 16 honeycomb outlines.
convert -size 28x48 xc:none -stroke '#e0a800' -strokewidth 3 -fill none \
    -draw 'polyline 0,8 14,0 28,8 28,24 14,32 0,24 0,8' -draw 'line 14,32 14,48' \
    -write mpr:hex +delete -size $S tile:mpr:hex "${PNG[@]}" "$OUT/effect16.png"
# 17 scattered stars.
convert -size $S xc:none -fill '#ffffff' -stroke '#b0c4ff' \
    -draw 'polygon 40,20 46,36 62,36 49,46 54,62 40,52 26,62 31,46 18,36 34,36' \
    -draw 'polygon 170,60 174,71 186,71 176,78 180,90 170,83 160,90 164,78 154,71 166,71' \
    -draw 'polygon 90,140 97,158 116,158 101,169 107,187 90,176 73,187 79,169 64,158 83,158' \
    -draw 'polygon 210,190 214,201 226,201 216,208 220,220 210,213 200,220 204,208 194,201 206,201' \
    -draw 'polygon 30,200 33,208 42,208 35,213 38,222 30,217 22,222 25,213 18,208 27,208' \
    "${PNG[@]}" "$OUT/effect17.png"
# 18 leopard spots.
convert -seed 28 -size $S xc:none -fill '#3b2412' \
    -draw 'ellipse 40,40 18,12 0,360' -draw 'ellipse 130,30 14,10 0,360' -draw 'ellipse 210,60 16,14 0,360' \
    -draw 'ellipse 80,110 20,12 0,360' -draw 'ellipse 180,140 15,11 0,360' -draw 'ellipse 40,190 16,13 0,360' \
    -draw 'ellipse 120,200 18,10 0,360' -draw 'ellipse 220,220 14,12 0,360' \
    -blur 0x1 "${PNG[@]}" "$OUT/effect18.png"
