#!/usr/bin/env python3
"""Draws the property panel's icons into app/resources/property/ and writes
app/resources/property_icons.qrc, which serves them as ":/res/<name>.ico".

Every icon is a 48x48 drawing (the panel shows the distortion and animation
presets at 36 pixels) saved as an ICO holding 48, 32, 24 and 16 pixel images.
Curves are computed here and drawn with ImageMagick.
"""
import math
import os
import subprocess
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "app", "resources", "property")
QRC = os.path.join(ROOT, "app", "resources", "property_icons.qrc")
SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

INK = "#202020"
ACCENT = "#1a5fb4"
PLATE = "#8fb3d9"
SIDE = "#4a78aa"
SHADE = "#9a9a9a"
SUN = "#f5c211"


# ------------------------------------------------------------ drawing helpers

def text(s, size, x, y, fill=INK, font=SANS):
    return ["-font", font, "-pointsize", str(size), "-fill", fill, "-stroke", "none", "-annotate", f"+{x}+{y}", s]


def centred(s, size, dx=0, dy=0, fill=INK):
    return ["-font", SANS, "-pointsize", str(size), "-fill", fill, "-stroke", "none", "-gravity", "center",
            "-annotate", f"{dx:+d}{dy:+d}", s, "-gravity", "northwest"]


def poly(points, fill, stroke="none", width=1.0):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width), "-draw", "polygon " + pts]


def line(points, stroke, width=2.5):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return ["-fill", "none", "-stroke", stroke, "-strokewidth", str(width), "-draw", "polyline " + pts]


def arrow_head(tip, direction, stroke=INK, size=6.0):
    """A filled triangle pointing along direction (radians) with its tip at tip."""
    x, y = tip
    back = direction + math.pi
    left = (x + size * math.cos(back - 0.45), y + size * math.sin(back - 0.45))
    right = (x + size * math.cos(back + 0.45), y + size * math.sin(back + 0.45))
    return poly([tip, left, right], stroke)


def arrow(a, b, stroke=INK, width=2.5, both=False):
    ang = math.atan2(b[1] - a[1], b[0] - a[0])
    args = line([a, b], stroke, width) + arrow_head(b, ang, stroke)
    if both:
        args += arrow_head(a, ang + math.pi, stroke)
    return args


def arc(cx, cy, rx, ry, start, end, stroke=INK, width=2.5, head=True, steps=40):
    """An elliptic arc from start to end degrees (clockwise on screen), with an arrow head at its end."""
    pts = []
    for i in range(steps + 1):
        t = math.radians(start + (end - start) * i / steps)
        pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    args = line(pts, stroke, width)
    if head:
        (x0, y0), (x1, y1) = pts[-2], pts[-1]
        args += arrow_head((x1, y1), math.atan2(y1 - y0, x1 - x0), stroke)
    return args


def band(top, bottom, x0=5.0, x1=43.0, steps=40, fill=PLATE, stroke=SIDE):
    """A text band between two curves y = top(x) and y = bottom(x)."""
    xs = [x0 + (x1 - x0) * i / steps for i in range(steps + 1)]
    pts = [(x, top(x)) for x in xs] + [(x, bottom(x)) for x in reversed(xs)]
    return poly(pts, fill, stroke, 1.5)


def plate(fill=PLATE, stroke=SIDE, width=1.5):
    return ["-fill", fill, "-stroke", stroke, "-strokewidth", str(width), "-draw", "roundrectangle 3,7 44,41 5,5"]


def extruded(s, size, dx=0, dy=0, fill=INK):
    """A letter with three grey copies behind it, so it reads as solid."""
    args = []
    for k in (3, 2, 1):
        args += centred(s, size, dx + k, dy + k, SHADE)
    return args + centred(s, size, dx, dy, fill)


def bulb(cx=24, cy=21, r=11):
    args = ["-fill", SUN, "-stroke", "#9c6f00", "-strokewidth", "1.5", "-draw", f"circle {cx},{cy} {cx + r},{cy}"]
    args += ["-fill", "#7a7a7a", "-stroke", "#404040", "-draw", f"roundrectangle {cx - 6},{cy + r} {cx + 6},{cy + r + 9} 2,2"]
    for k in range(3):
        y = cy + r + 3 + 3 * k
        args += line([(cx - 6, y), (cx + 6, y)], "#404040", 1)
    return args


# ------------------------------------------------------------ the icons

def distort(top, bottom):
    return band(top, bottom)


def sine(amplitude, periods, phase=0.0):
    return lambda x: amplitude * math.sin(2 * math.pi * periods * (x - 5) / 38 + phase)


def _fish_half(x):
    return 11 * math.sin(math.pi * min(1.0, (x - 5) / 30)) if x < 35 else 3 + 6 * (x - 35) / 8


def fish_top(x):
    return 24 - _fish_half(x)


def fish_bottom(x):
    return 24 + _fish_half(x)


def sector():
    cx, cy, outer, inner = 24, 44, 38, 18
    a0, a1 = math.radians(-140), math.radians(-40)
    outer_pts = [(cx + outer * math.cos(a0 + (a1 - a0) * i / 30), cy + outer * math.sin(a0 + (a1 - a0) * i / 30))
                 for i in range(31)]
    inner_pts = [(cx + inner * math.cos(a1 - (a1 - a0) * i / 30), cy + inner * math.sin(a1 - (a1 - a0) * i / 30))
                 for i in range(31)]
    return poly(outer_pts + inner_pts, PLATE, SIDE, 1.5)


def letters_on(ys, size=15, fill=INK, xs=(5, 19, 33)):
    args = []
    for ch, x, y in zip("abc", xs, ys):
        args += text(ch, size, x, y, fill)
    return args


def faded(levels):
    args = []
    for i, grey in enumerate(levels):
        args += text("A", 20, 2 + 15 * i, 33, grey)
    return args


def cube():
    top = [(24, 6), (42, 15), (24, 24), (6, 15)]
    left = [(6, 15), (24, 24), (24, 44), (6, 35)]
    right = [(24, 24), (42, 15), (42, 35), (24, 44)]
    return (poly(top, "#c9dbef", SIDE, 1.5) + poly(left, PLATE, SIDE, 1.5) + poly(right, SIDE, "#2b4f78", 1.5))


def grid_tiles():
    colours = ["#d83b3b", "#3b8d3b", "#1a5fb4", "#f5c211"]
    args = []
    for i, c in enumerate(colours):
        x, y = 5 + 20 * (i % 2), 5 + 20 * (i // 2)
        args += ["-fill", c, "-stroke", INK, "-strokewidth", "1", "-draw", f"roundrectangle {x},{y} {x + 17},{y + 17} 3,3"]
    return args


def palette():
    args = ["-fill", "#e8dcc4", "-stroke", "#7a6a4a", "-strokewidth", "1.5", "-draw", "ellipse 24,25 20,17 0,360",
            "-fill", "white", "-stroke", "#7a6a4a", "-draw", "circle 31,33 34,33"]
    for (x, y), c in zip([(14, 20), (22, 13), (32, 16), (15, 31)], ["#d83b3b", "#1a5fb4", "#3b8d3b", "#f5c211"]):
        args += ["-fill", c, "-stroke", "none", "-draw", f"circle {x},{y} {x + 4},{y}"]
    return args


def reset_arrow(cx=24, cy=24, r=14, width=3.5):
    return arc(cx, cy, r, r, -60, 240, ACCENT, width)


def rotate_about(axis):
    """A letter naming an axis, circled by a turning arrow drawn across it."""
    args = centred(axis, 22)
    if axis == "X":
        args += arc(24, 24, 8, 18, -80, 230, ACCENT, 2.5)
    elif axis == "Y":
        args += arc(24, 24, 19, 7, -200, 120, ACCENT, 2.5)
    else:
        args += arc(24, 24, 18, 18, -60, 230, ACCENT, 2.5)
    return args


def both_ways(axis):
    if axis == "x":
        return arrow((6, 24), (42, 24), ACCENT, 3, True)
    if axis == "y":
        return arrow((24, 6), (24, 42), ACCENT, 3, True)
    if axis == "z":
        return arrow((10, 38), (38, 10), ACCENT, 3, True)
    return (arrow((6, 24), (42, 24), ACCENT, 3, True) + arrow((24, 6), (24, 42), ACCENT, 3, True))


ICONS = {
    # Text modes of the Styles page and the page tabs
    "btn_2dtext": centred("A", 34),
    "btn_3dtext": extruded("A", 34, -2, -2),
    "btn_2dtext_shape": plate() + centred("A", 28, 0, 0, "white"),
    "btn_3dtext_shape": plate() + extruded("A", 28, -2, -2, "white"),
    "btn_shape_hole": plate(SIDE, "#2b4f78") + centred("A", 28, 0, 0, "white"),
    "btn_3dtext_shapeborder": plate("none", SIDE, 4) + extruded("A", 26, -2, -2),
    "template": grid_tiles(),
    "style": palette(),
    "cube": cube(),
    "light": bulb(),
    # Distortions
    "distort_none": distort(lambda x: 15, lambda x: 33),
    "distort_sector": sector(),
    "distort_outer_curve": distort(lambda x: 26 - 16 * math.sin(math.pi * (x - 5) / 38),
                                   lambda x: 42 - 16 * math.sin(math.pi * (x - 5) / 38)),
    "distort_heave": distort(lambda x: 16 - 10 * math.sin(math.pi * (x - 5) / 38),
                             lambda x: 32 + 10 * math.sin(math.pi * (x - 5) / 38)),
    "distort_sunken": distort(lambda x: 8 + 10 * math.sin(math.pi * (x - 5) / 38),
                              lambda x: 40 - 10 * math.sin(math.pi * (x - 5) / 38)),
    "distort_banner": distort(lambda x: 16 + sine(5, 1)(x), lambda x: 32 + sine(5, 1)(x)),
    "distort_wave": distort(lambda x: 16 + sine(5, 2)(x), lambda x: 32 - sine(5, 2)(x)),
    "distort_fish": distort(fish_top, fish_bottom),
    # Resets
    "reset": reset_arrow(),
    "reset_position": reset_arrow(24, 24, 12, 4) + ["-fill", INK, "-stroke", "none", "-draw", "circle 24,24 28,24"],
    # Animation directions
    "ani_x": rotate_about("X"),
    "ani_y": rotate_about("Y"),
    "ani_z": rotate_about("Z"),
    "ani_2x": both_ways("x"),
    "ani_2y": both_ways("y"),
    "ani_2z": both_ways("z"),
    "ani_2all": both_ways("all"),
    "invert_path": arrow((6, 16), (42, 16), INK, 3) + arrow((42, 32), (6, 32), ACCENT, 3),
    # Animation presets
    "ani_rotate": centred("A", 24) + arc(24, 24, 19, 19, -70, 230, ACCENT, 2.5),
    "ani_rotate_letter": letters_on((32, 32, 32)) + arc(10, 27, 7, 7, -90, 200, ACCENT, 2, True, 20)
    + arc(24, 27, 7, 7, -90, 200, ACCENT, 2, True, 20) + arc(38, 27, 7, 7, -90, 200, ACCENT, 2, True, 20),
    "ani_swing": centred("A", 24, 0, -4) + arc(24, 8, 18, 34, 35, 145, ACCENT, 2.5)
    + arrow_head((24 + 18 * math.cos(math.radians(35)), 8 + 34 * math.sin(math.radians(35))),
                 math.radians(-55), ACCENT),
    "ani_swing_letter": letters_on((28, 28, 28)) + arc(10, 22, 7, 14, 40, 140, ACCENT, 2, True, 12)
    + arc(24, 22, 7, 14, 40, 140, ACCENT, 2, True, 12) + arc(38, 22, 7, 14, 40, 140, ACCENT, 2, True, 12),
    "ani_beat": centred("A", 30) + ["-fill", "none", "-stroke", ACCENT, "-strokewidth", "2",
                                    "-draw", "rectangle 4,4 43,43", "-draw", "rectangle 12,12 35,35"],
    "ani_beat_letter": text("a", 12, 3, 33) + text("b", 24, 13, 36) + text("c", 12, 34, 33),
    "ani_wave_y": letters_on((22, 34, 22), 16) + line([(4 + x, 40 + 3 * math.sin(x / 6.0)) for x in range(40)],
                                                      ACCENT, 2),
    "ani_wave_x": text("a", 16, 6, 15) + text("b", 16, 20, 30) + text("c", 16, 6, 45)
    + line([(40 + 3 * math.sin(y / 6.0), 4 + y) for y in range(40)], ACCENT, 2),
    "ani_fade_in": faded(("#d8d8d8", "#8a8a8a", INK)),
    "ani_fade_inout": faded(("#d8d8d8", INK, "#d8d8d8")),
    "ani_type": text("Ab", 22, 3, 33) + ["-fill", ACCENT, "-stroke", "none", "-draw", "rectangle 33,12 36,38"],
    "ani_pulse": text("a", 14, 3, 32) + text("B", 26, 14, 36) + text("c", 14, 35, 32)
    + ["-fill", "none", "-stroke", ACCENT, "-strokewidth", "2", "-draw", "circle 22,26 22,8"],
    # Node-template library categories
    "template_text": centred("T", 34, 0, 0, ACCENT),
    "template_shape": ["-fill", PLATE, "-stroke", SIDE, "-strokewidth", "2", "-draw", "rectangle 5,5 28,28",
                       "-fill", "#d83b3b", "-stroke", "#6b1c1c", "-draw", "circle 30,30 43,30"],
    "template_frame": ["-fill", "none", "-stroke", SIDE, "-strokewidth", "5", "-draw", "roundrectangle 6,8 41,39 4,4"],
    "template_icon": poly([(24 + (18 if k % 2 == 0 else 7) * math.cos(math.radians(-90 + 36 * k)),
                            25 + (18 if k % 2 == 0 else 7) * math.sin(math.radians(-90 + 36 * k)))
                           for k in range(10)], SUN, "#9c6f00", 1.5),
    "template_light": bulb(),
}

# Resource names the program asks for where they differ from the file name.
ALIASES = {
    "distort_outer_curve": "distort_outer curve",
    "reset_position": "reset position",
    "invert_path": "invert path",
}


def draw(name, args, tmp):
    png = os.path.join(tmp, name + ".png")
    subprocess.run(["convert", "-size", "48x48", "xc:none"] + args + [png], check=True)
    subprocess.run(["convert", png, "-define", "icon:auto-resize=48,32,24,16", os.path.join(OUT, name + ".ico")],
                   check=True)


def write_qrc():
    lines = ["<RCC>", '    <qresource prefix="/res">']
    for name in sorted(ICONS):
        lines.append(f'        <file alias="{ALIASES.get(name, name)}.ico">property/{name}.ico</file>')
    lines += ["    </qresource>", "</RCC>", ""]
    with open(QRC, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def main():
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, args in ICONS.items():
            draw(name, args, tmp)
    write_qrc()


if __name__ == "__main__":
    main()
