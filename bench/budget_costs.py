#!/usr/bin/env python3
"""Measures what one item of each kind costs the window to open, as the
main thread's processor time (what a quiet machine takes in real time;
the machine need not be quiet): documents of one kind near its budget are
opened by bench_open --window, and each kind's figure is what its document
took beyond the others' items in it, per item. Prints the figures for
kItemCosts (engine/model/nuvdocumentcost.cpp).

usage: xvfb-run -a -s "-screen 0 1920x1080x24" bench/budget_costs.py [build dir] [--runs=N]
"""
import math
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from budgets_document import (Body, counted_attributes, extra, kvt, star_svg, STAR_CORNERS, STAR_STEP)  # noqa: E402

HEAD = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='0'><slide id='1' name='main'>"
# DejaVu Sans: "I" has 5 points, a snowman 1,239.
POINTS = {"I": 5, "\u2603": 1239}


def document(kind, files):
    """The document of one kind and what it holds, by item."""
    b = Body(("", ""))
    held = {"slides": 1, "letters": 0, "glyph points": 0, "outline points": 0, "crossings": 0, "key frames": 0,
            "fonts": 0}
    slides = ""
    if kind == "slides":
        slides = "".join("<slide id='%d' name='s'/>" % (k + 2) for k in range(1899))
        held["slides"] = 1900
        b.shape(" shapetype='rect'")
    elif kind in ("objects", "attributes"):
        for _ in range(9500):
            b.shape(" shapetype='rect'", node_attrs=extra(40) if kind == "attributes" else "")
    elif kind in ("letters", "glyph points"):
        letter, per_text, texts = ("I", 19000, 2) if kind == "letters" else ("\u2603", 20, 115)
        for _ in range(texts):
            b.text(letter * per_text)
        held["letters"] = per_text * texts
        held["glyph points"] = per_text * texts * POINTS[letter]
    elif kind == "outline points":
        rng = random.Random(95)
        for k in range(10):
            corners = []
            for c in range(19000):
                a, r = 2 * math.pi * c / 19000, rng.uniform(10, 20)
                corners.append("%.2f,%.2f" % (r * math.cos(a), r * math.sin(a)))
            b.shape(" shapetype='custom' polygon0='%s'" % ";".join(corners))
        held["outline points"] = 190000
    elif kind == "crossings":
        star = os.path.join(files, "star.svg")
        star_svg(star)
        for _ in range(4):
            b.shape(" shapetype='svg' svgfile='%s'" % star)
        held["crossings"] = 4 * STAR_CORNERS * (STAR_STEP - 1)
        held["outline points"] = 4 * (STAR_CORNERS + 1)
    elif kind == "key frames":
        for _ in range(95):
            b.shape(" shapetype='rect'", inner="".join("<keyframe keypos='%.2f' pos='%d,0,0'/>" % (k / 100, k % 40 - 20)
                                                       for k in range(500)))
        held["key frames"] = 47500
    elif kind == "fonts":
        for k in range(950):
            b.text("I", "Missing Font %04d" % k)
        held["letters"] = held["fonts"] = 950
        held["glyph points"] = 950 * POINTS["I"]
    else:  # the window's own work: one box
        b.shape(" shapetype='rect'")
    xml = HEAD + "".join(b.parts) + "</slide>" + slides + "</presentation>"
    held["objects"] = b.objects
    held["attributes"] = counted_attributes(xml)
    return xml.encode(), held


KINDS = ["empty", "attributes", "objects", "slides", "key frames", "letters", "glyph points", "fonts",
         "outline points", "crossings"]


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = [a for a in sys.argv[1:] if a.startswith("--runs=")]
    build = args[0] if args else "build"
    out = tempfile.mkdtemp(prefix="budget-costs-")
    held, paths = {}, {}
    for kind in KINDS:
        data, held[kind] = document(kind, out)
        paths[kind] = os.path.join(out, kind.replace(" ", "-") + ".kvt")
        kvt(paths[kind], data)
    said = subprocess.run([os.path.join(build, "bin", "bench_open"), "--window"] + runs + list(paths.values()),
                          capture_output=True, text=True).stdout
    cpu = {}
    for kind in KINDS:
        label = os.path.splitext(os.path.basename(paths[kind]))[0]
        m = re.search(r"window open %s: median.*main thread cpu ([0-9.]+)" % re.escape(label), said)
        if not m:
            sys.exit("no figure for %s:\n%s" % (kind, said))
        cpu[kind] = float(m.group(1))
    # Each kind's figure: its document's time beyond the window's own and
    # the other items it holds, each at its figure found before it.
    us = {}
    order = KINDS[1:]
    # Letters and their points are built into meshes off the main thread:
    # their figures hold only the main thread's share.
    base = cpu["empty"]
    us["attributes"] = (cpu["attributes"] - cpu["objects"]) * 1000 / (held["attributes"]["attributes"]
                                                                     - held["objects"]["attributes"])
    for item in order[1:]:
        kind = item
        rest = sum(held[kind][other] * us[other] for other in us)
        extra_ms = cpu[kind] - base - rest / 1000
        us[item] = extra_ms * 1000 / (held[kind][item] - held["empty"][item])
    print("load %s" % open("/proc/loadavg").read().split()[0])
    for kind in KINDS:
        print("%-15s cpu %9.1f ms  %s" % (kind, cpu[kind], held[kind]))
    for item in order:
        print("%-15s %8.2f us" % (item, us[item]))


if __name__ == "__main__":
    main()
