#!/usr/bin/env python3
"""Writes the SVG outline library media/tree/svg/<NN.Group>/<name>.svg.

Each drawing is a single-colour outline computed here (arrows, stars, hearts,
badges, speech bubbles). Between them they use every element and path command
the engine's SVG reader handles: paths with lines, curves and arcs in absolute
and relative form, rect, circle, ellipse, line-free polylines, polygons,
grouped transforms and both fill rules. The folder names carry a number for
their order; the chooser shows the part after the first dot.

Run from anywhere:  scripts/media/make_svgs.py
"""
import math
import os
import shutil

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "media", "tree", "svg")


def fmt(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def star_points(cx, cy, outer, inner, n, turn=-90.0):
    out = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def svg(body, width=100, height=100, view="0 0 100 100"):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n'
            f'{body}\n</svg>\n')


def heart_path():
    # Two cubic lobes meeting at the bottom point, carried on smoothly.
    return ("M50,88 C20,66 6,48 6,31 S17,8 29,8 S45,13 50,21 "
            "C55,13 62,8 71,8 S94,17 94,31 S80,66 50,88 Z")


def rounded_star(cx, cy, outer, inner, n, cut=0.22):
    # Each tip is cut short and rounded with a quadratic curve through it.
    p = star_points(cx, cy, outer, inner, n)
    d = ""
    for i in range(n):
        tip, before, after = p[2 * i], p[2 * i - 1], p[2 * i + 1]
        a = (tip[0] + (before[0] - tip[0]) * cut, tip[1] + (before[1] - tip[1]) * cut)
        b = (tip[0] + (after[0] - tip[0]) * cut, tip[1] + (after[1] - tip[1]) * cut)
        d += ("M" if i == 0 else " L") + f"{fmt(a[0])},{fmt(a[1])}"
        d += f" Q{fmt(tip[0])},{fmt(tip[1])} {fmt(b[0])},{fmt(b[1])} L{fmt(after[0])},{fmt(after[1])}"
    return d + " Z"


def scallops(cx, cy, r, n, bump):
    # A seal edge: n arcs bulging outwards between points on a circle.
    points = [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n)) for i in range(n)]
    d = f"M{fmt(points[0][0])},{fmt(points[0][1])}"
    for i in range(1, n + 1):
        x, y = points[i % n]
        d += f" A{fmt(bump)},{fmt(bump)} 0 0,1 {fmt(x)},{fmt(y)}"
    return d + " Z"


DRAWINGS = {
    "01.Arrows": {
        "arrow_right": svg(f'<polygon points="{pts([(5, 35), (60, 35), (60, 15), (95, 50), (60, 85), (60, 65), (5, 65)])}"/>'),
        # Relative commands with H and V; the drawing is twice as wide as high.
        "arrow_double": svg('<path d="M2,25 l22,-20 v12 h52 v-12 l22,20 l-22,20 v-12 h-52 v12 z"/>',
                            width=200, height=100, view="0 0 100 50"),
        # A thick arc band with a head: outer arc forwards, inner arc back.
        "arrow_curved": svg('<path d="M15,75 A40,40 0 0,1 75,30 L75,15 L97,40 L75,65 L75,50 '
                            'A25,25 0 0,0 30,75 Z"/>'),
        "arrow_fast": svg('<g transform="skewX(-20) translate(18,0)">'
                          f'<polygon points="{pts([(10, 40), (55, 40), (55, 25), (85, 50), (55, 75), (55, 60), (10, 60)])}"/>'
                          '<rect x="0" y="40" width="6" height="20"/></g>'),
    },
    "02.Stars": {
        "star5": svg(f'<polygon points="{pts(star_points(50, 52, 48, 19, 5))}"/>'),
        "burst8": svg(f'<polygon points="{pts(star_points(50, 50, 48, 32, 8, -90 + 22.5))}"/>'),
        "star_rounded": svg(f'<path d="{rounded_star(50, 53, 50, 21, 5)}"/>'),
        # Four-point sparkle of cubic curves.
        "sparkle": svg('<path d="M50,2 C54,40 60,46 98,50 C60,54 54,60 50,98 C46,60 40,54 2,50 C40,46 46,40 50,2 Z"/>'),
    },
    "03.Hearts": {
        "heart": svg(f'<path d="{heart_path()}"/>'),
        # Two half circles on a point, drawn with arcs.
        "heart_arcs": svg('<path d="M50,90 L10,46 A21,21 0 0,1 50,20 A21,21 0 0,1 90,46 Z"/>'),
        # The same heart twice, placed by nested group transforms.
        "hearts_pair": svg(f'<g transform="translate(4,30) scale(0.55)"><path d="{heart_path()}"/></g>'
                           f'<g transform="translate(48,14)"><g transform="rotate(15 25 25) scale(0.5)">'
                           f'<path d="{heart_path()}"/></g></g>'),
    },
    "04.Badges": {
        # A ring (even-odd hole) around a star.
        "badge_star": svg('<path fill-rule="evenodd" d="M50,2 A48,48 0 1,1 49.99,2 Z M50,14 A36,36 0 1,0 50.01,14 Z"/>'
                          f'<polygon points="{pts(star_points(50, 52, 30, 12, 5))}"/>'),
        "badge_ribbon": svg('<circle cx="50" cy="38" r="34"/>'
                            f'<polygon points="{pts([(28, 60), (18, 98), (32, 88), (42, 98), (46, 68)])}"/>'
                            f'<polygon points="{pts([(72, 60), (82, 98), (68, 88), (58, 98), (54, 68)])}"/>'),
        "badge_seal": svg(f'<path d="{scallops(50, 50, 40, 16, 8)}"/>'),
        # A waving banner: quadratic curves, the smooth form carrying them on.
        "banner": svg('<path d="M5,30 Q27.5,15 50,30 T95,30 V70 Q72.5,85 50,70 T5,70 Z"/>'),
        "shield": svg('<path d="M50,3 L92,16 Q94,66 50,97 Q6,66 8,16 Z"/>'),
    },
    "05.Bubbles": {
        "bubble_round": svg('<ellipse cx="50" cy="42" rx="47" ry="34"/>'
                            f'<polygon points="{pts([(30, 66), (16, 96), (50, 72)])}"/>'),
        "bubble_box": svg('<rect x="3" y="6" width="94" height="64" rx="12"/>'
                          '<path d="M60,68 L78,96 L74,68 Z"/>'),
        "bubble_thought": svg('<g transform="matrix(1,0,0,1,0,-4)">'
                              '<circle cx="30" cy="40" r="20"/><circle cx="52" cy="30" r="24"/>'
                              '<circle cx="74" cy="42" r="20"/><ellipse cx="50" cy="52" rx="34" ry="16"/>'
                              '<circle cx="24" cy="78" r="7"/><circle cx="12" cy="92" r="4"/></g>'),
        # A jagged shout, written as a polyline the reader closes by filling.
        "bubble_shout": svg(f'<polyline points="{pts(star_points(50, 50, 48, 34, 11))}"/>'),
    },
}


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    for folder, files in DRAWINGS.items():
        os.makedirs(os.path.join(OUT, folder))
        for name, text in files.items():
            with open(os.path.join(OUT, folder, name + ".svg"), "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main()
