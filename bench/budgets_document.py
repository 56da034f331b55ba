#!/usr/bin/env python3
"""Writes documents that hold 95 % of every budget a document is counted
against, all at once: slides, objects, letters in one text and in all,
points of the letters' outlines, points and crossings of drawn outlines,
key frames, fonts, attributes of one element and in all, elements and
attributes of the markup, and the size of the text. Everything but the
empty slides is on the first slide, which shows at open.

budgets-95.kvt           plain texts
budgets-95-bevelled.kvt  every text bevelled round, with a shadow and a
                         mirror image

Each document is under 2 MB; it names two files it writes beside it.

usage: budgets_document.py <folder>   (writes <folder>/docs, <folder>/files)
"""
import math
import os
import random
import re
import struct
import sys
import zlib

# The budgets, as the program counts them.
SLIDES = 2000
OBJECTS = 10000
LETTERS_PER_TEXT = 20000
LETTERS = 50000
GLYPH_POINTS = 3000000
OUTLINE_POINTS = 200000
CROSSINGS = 40000
KEY_FRAMES = 50000
FONTS = 1000
ELEMENT_ATTRIBUTES = 256
ATTRIBUTES = 500000
MARKUP = 1 << 20
TEXT_BYTES = 64 << 20

# A star of 139 corners joining every 69th: 139 x 68 crossings.
STAR_CORNERS, STAR_STEP = 139, 69


def share(budget):
    return budget * 95 // 100


def place(i):
    return "%d,%d,0" % (i % 50 * 2 - 50, i // 50 % 40 - 20)


class Body:
    """The first slide's nodes, numbered as they are added. Each is a hair
    wider than the one before, so that no two share a mesh."""

    def __init__(self, look):
        self.parts, self.objects, self.look = [], 0, look

    def node(self, attrs, inner):
        self.objects += 1
        i = self.objects
        self.parts.append("<node nodeid='%d' name='N%d' width='%.4f' height='2' pos='%s' animatestyle='0'%s>%s</node>"
                          % (i + 1, i, 4 + i / 10000, place(i), attrs, inner))

    def text(self, letters, font="DejaVu Sans"):
        bevel, mirror = self.look
        self.node(" type='basenode' subtype='text'%s" % mirror,
                  "<textelement text='%s' type='1' depth='4' fillcolor='1,0,0' font='%s'%s/>" % (letters, font, bevel))

    def shape(self, element_attrs, node_attrs="", inner=""):
        self.node(" type='basenode'" + node_attrs,
                  "<shapeelement fillcolor='0,0.5,1'%s/>%s" % (element_attrs, inner))


def star_svg(path):
    pts = []
    for i in range(STAR_CORNERS):
        a = 2 * math.pi * (i * STAR_STEP % STAR_CORNERS) / STAR_CORNERS
        pts.append("%.3f,%.3f" % (500 + 480 * math.cos(a), 500 + 480 * math.sin(a)))
    with open(path, "w") as s:
        s.write("<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='1000'>"
                "<polygon points='%s' fill='black'/></svg>" % " ".join(pts))


ATTRIBUTE = re.compile(r"\s[A-Za-z_][\w:.-]*=['\"]")
ELEMENT = re.compile(r"<[A-Za-z_]")
COUNTED = re.compile(r"<(?:presentation|slide|node|shapeelement|textelement|keyframe)\b[^>]*>")


def counted_attributes(xml):
    """Attributes of the items the document's cost counts."""
    return sum(len(ATTRIBUTE.findall(tag)) for tag in COUNTED.findall(xml))


def extra(count, start=0):
    return "".join(" x%d='%d'" % (k, k % 10) for k in range(start, start + count))


def document(files, look):
    rng = random.Random(95)
    b = Body(look)
    # Letters: one long text, texts in fonts no system has, and texts of
    # snowmen, whose outlines bring the letters' points to their share (in
    # DejaVu Sans a snowman has 1,239 points, curves' control points
    # counted, and "I" has 5).
    b.text("I" * share(LETTERS_PER_TEXT))
    fonts = share(FONTS)
    snowman_texts = 85
    left = share(LETTERS) - share(LETTERS_PER_TEXT)
    each = left // (fonts + snowman_texts + 105)
    for k in range(fonts):
        b.text("I" * each, "Missing Font %04d" % k)
    for _ in range(snowman_texts):
        b.text("\u2603" * each)
    left -= each * (fonts + snowman_texts)
    while left > 0:
        b.text("I" * min(each, left))
        left -= min(each, left)
    # Drawn outlines: stars of many crossings, and for the rest of the
    # points polygons that never cross themselves, each of about as many
    # points as a shape may have: corners at random distances round a
    # centre, in the order of their angles.
    star = os.path.join(files, "budget-star.svg")
    star_svg(star)
    stars = share(CROSSINGS) // (STAR_CORNERS * (STAR_STEP - 1))
    for _ in range(stars):
        b.shape(" shapetype='svg' svgfile='%s'" % star)
    polygon_points = share(OUTLINE_POINTS) - stars * STAR_CORNERS
    polygons = 10
    for k in range(polygons):
        count = polygon_points // polygons + (k < polygon_points % polygons)
        corners = []
        for c in range(count):
            a, r = 2 * math.pi * c / count, rng.uniform(10, 20)
            corners.append("%.2f,%.2f" % (r * math.cos(a), r * math.sin(a)))
        corners = ";".join(corners)
        b.shape(" shapetype='custom' polygon0='%s'" % corners)
    # Key frames, 500 an object.
    for _ in range(share(KEY_FRAMES) // 500):
        b.shape(" shapetype='rect'", inner="".join("<keyframe keypos='%.2f' pos='%d,0,0'/>" % (k / 100, k % 40 - 20)
                                                   for k in range(500)))
    # One object of nearly as many attributes as an element may have.
    b.shape(" shapetype='rect'", node_attrs=extra(share(ELEMENT_ATTRIBUTES) - 7))
    # The rest of the objects are boxes; their attributes make up those in all.
    boxes = share(OBJECTS) - b.objects
    head = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='0'><slide id='1' name='main'>"
    empty = "".join("<slide id='%d' name='s'/>" % (k + 2) for k in range(share(SLIDES) - 1))
    tail = "</slide>" + empty + "</presentation>"
    so_far = counted_attributes(head + "".join(b.parts) + tail) + boxes * 9
    per_box, more = divmod(share(ATTRIBUTES) - so_far, boxes)
    for k in range(boxes):
        b.shape(" shapetype='rect'", node_attrs=extra(per_box + (k < more)))
    body = head + "".join(b.parts) + "</slide>"
    # Markup no reader keeps, up to the share of elements and attributes.
    markup = len(ELEMENT.findall(body + tail)) + len(ATTRIBUTE.findall(body + tail))
    pads = []
    while markup < share(MARKUP):
        n = min(240, share(MARKUP) - markup - 1)
        pads.append("<pad%s/>" % "".join(" a%d='0'" % k for k in range(n)))
        markup += n + 1
    xml = body + "".join(pads) + empty + "</presentation>"
    # The rest of the text's share in a comment.
    room = share(TEXT_BYTES) - len(xml.encode()) - len("<!---->")
    xml = xml[:-len("</presentation>")] + "<!--" + " " * room + "-->" + "</presentation>"
    return xml.encode()


def kvt(path, data):
    z = zlib.compressobj(9)
    packed = struct.pack(">I", len(data)) + z.compress(data) + z.flush()
    open(path, "wb").write(packed)
    return len(packed)


def write(out):
    files, docs = os.path.join(out, "files"), os.path.join(out, "docs")
    os.makedirs(files, exist_ok=True)
    os.makedirs(docs, exist_ok=True)
    sizes = {}
    bevelled = (" bevel='3' bevelheight='0.3' bevelround='1' shadow='1'", " reflection='1'")
    for name, look in (("budgets-95.kvt", ("", "")), ("budgets-95-bevelled.kvt", bevelled)):
        sizes[name] = kvt(os.path.join(docs, name), document(files, look))
    return sizes


if __name__ == "__main__":
    for name, size in sorted(write(sys.argv[1]).items()):
        print("%-28s %9d" % (name, size))
