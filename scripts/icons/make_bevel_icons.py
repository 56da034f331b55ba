#!/usr/bin/env python3
"""Draws the 16 bevel profile pictures nuvui/resources/bevel_1.ico ... bevel_16.ico.

Each picture plots one profile: the bevel's height (up) over its width
(right), the area under the curve filled. The curve points are computed here
and drawn with ImageMagick; each ICO holds 32, 24 and 16 pixel images.
"""
import math
import os
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "nuvui", "resources")


def clamp(v):
    return max(0.0, min(1.0, v))


# Height 0..1 over width 0..1, one function per profile, in index order.
PROFILES = [
    lambda x: x,                                              # 1 straight chamfer
    lambda x: math.sqrt(1 - (1 - x) ** 2),                    # 2 round, convex
    lambda x: 1 - math.sqrt(1 - x * x),                       # 3 cove, concave
    lambda x: 0.5 if x < 0.5 else 1.0,                        # 4 one step
    lambda x: (1 + math.floor(x * 3)) / 3 if x < 1 else 1.0,  # 5 two steps
    lambda x: 0.5 - 0.5 * math.cos(math.pi * x),              # 6 ogee
    lambda x: clamp(2 * x),                                   # 7 steep chamfer
    lambda x: clamp(2 * x - 1),                               # 8 shallow chamfer
    lambda x: math.sqrt(1 - (1 - clamp(2 * x)) ** 2),         # 9 round then flat
    lambda x: clamp(x + 0.3 * math.sin(math.pi * x)),         # 10 bulge
    lambda x: clamp(x - 0.25 * math.sin(math.pi * x)),        # 11 groove
    lambda x: clamp(x + 0.12 * math.sin(3 * math.pi * x)),    # 12 wave
    lambda x: 1 - abs(2 * x - 1) * 0.5 if x < 0.5 else 1.0,   # 13 ridge and shelf
    lambda x: math.sqrt(math.sin(math.pi * x / 2)),           # 14 pillow
    lambda x: 0.5 * math.sqrt(1 - (1 - clamp(2 * x)) ** 2) + 0.5 * clamp(2 * x - 1),  # 15 round step
    lambda x: clamp(1.4 * x * x if x < 0.6 else 1 - 0.9 * (1 - x) ** 1.5),  # 16 soft shoulder
]

LEFT, RIGHT, BOTTOM, TOP = 3.0, 29.0, 28.0, 5.0
STEPS = 48


def points(profile):
    pts = []
    for i in range(STEPS + 1):
        x = i / STEPS
        # Steps need both ends of each riser: sample just before the jump too.
        for xx in ((x - 1e-3, x) if 0 < x < 1 else (x,)):
            px = LEFT + (RIGHT - LEFT) * xx
            py = BOTTOM - (BOTTOM - TOP) * clamp(profile(xx))
            pts.append(f"{px:.2f},{py:.2f}")
    return pts


def draw(index, profile, tmp):
    curve = points(profile)
    area = [f"{LEFT:.2f},{BOTTOM:.2f}"] + curve + [f"{RIGHT:.2f},{BOTTOM:.2f}"]
    png = os.path.join(tmp, f"bevel_{index}.png")
    subprocess.run([
        "convert", "-size", "32x32", "xc:none",
        "-fill", "#f4f6f8", "-stroke", "#7a8794", "-draw", "roundrectangle 0,0 31,31 4,4",
        "-stroke", "none", "-fill", "#8fb3d9", "-draw", "polygon " + " ".join(area),
        "-fill", "none", "-stroke", "#1f4f82", "-strokewidth", "1.6", "-draw", "polyline " + " ".join(curve),
        png,
    ], check=True)
    subprocess.run(["convert", png, "-define", "icon:auto-resize=32,24,16",
                    os.path.join(OUT, f"bevel_{index}.ico")], check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for i, profile in enumerate(PROFILES, start=1):
            draw(i, profile, tmp)


if __name__ == "__main__":
    main()
