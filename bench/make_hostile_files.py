#!/usr/bin/env python3
"""Writes the crafted files of bench_hostile.sh into a folder:

files/    pictures whose headers claim huge sizes, self-crossing star
          outlines, sparse files of zeros, videos, a FIFO
docs/     documents (each under 2 MB) that name them, or that hold too much
library/  libraries for a start, each a "media" tree to put in the data
          folder: presets and styles with huge icons, or very many files
received/ packages someone sent, whose links lead out of them

Every file is made the same way each time (fixed seeds, no dates).

usage: make_hostile_files.py <folder>
"""
import base64
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import budgets_document  # noqa: E402

out = sys.argv[1]
files = os.path.join(out, "files")
docs = os.path.join(out, "docs")
os.makedirs(files, exist_ok=True)
os.makedirs(docs, exist_ok=True)


def f(name):
    return os.path.join(files, name)


def deflated(chunks, level=9):
    z = zlib.compressobj(level)
    parts = [z.compress(c) for c in chunks]
    parts.append(z.flush())
    return b"".join(parts)


def repeated(block, total):
    """total bytes of block over and over, in pieces."""
    piece = block * max(1, (16 << 20) // len(block))
    done = 0
    while done < total:
        n = min(len(piece), total - done)
        yield piece[:n]
        done += n


# ---------------------------------------------------------------- outlines

def star(points, step, cx, cy, r):
    pts = []
    for i in range(points):
        a = 2 * math.pi * (i * step % points) / points
        pts.append("%.3f,%.3f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "<polygon points='%s' fill='black'/>" % " ".join(pts)


def svg(name, body):
    with open(f(name), "w") as s:
        s.write("<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='1000'>%s</svg>" % body)


# 3,001 points, each edge crossing a thousand or so others.
svg("star1.svg", star(3001, 667, 500, 500, 480))
svg("star2.svg", star(3001, 667, 250, 500, 240) + star(3001, 667, 750, 500, 240))

# ---------------------------------------------------------------- pictures

def tiff_deflated(name, side):
    """RGB, 8 bits, one strip of zeros, deflated."""
    data = deflated(repeated(b"\0", side * side * 3))
    entries = [  # tag, type, count, value
        (256, 4, 1, side), (257, 4, 1, side), (258, 3, 1, 8), (259, 3, 1, 8), (262, 3, 1, 2),
        (273, 4, 1, 0), (277, 3, 1, 3), (278, 4, 1, side), (279, 4, 1, len(data)), (284, 3, 1, 1)]
    # Bits per sample needs three values: they go after the directory.
    ifd_at = 8
    ifd_size = 2 + 12 * len(entries) + 4
    bps_at = ifd_at + ifd_size
    data_at = bps_at + 6
    out_ = bytearray(b"II*\0" + struct.pack("<I", ifd_at))
    out_ += struct.pack("<H", len(entries))
    for tag, typ, count, value in entries:
        if tag == 258:
            count, value = 3, bps_at
        if tag == 273:
            value = data_at
        if typ == 3 and count == 1:
            out_ += struct.pack("<HHIHH", tag, typ, count, value, 0)
        else:
            out_ += struct.pack("<HHII", tag, typ, count, value)
    out_ += struct.pack("<I", 0)
    out_ += struct.pack("<HHH", 8, 8, 8)
    out_ += data
    open(f(name), "wb").write(out_)


class Bits:
    def __init__(self):
        self.value, self.count = 0, 0

    def put(self, v, n):
        self.value |= v << self.count
        self.count += n

    def bytes(self):
        return self.value.to_bytes((self.count + 7) // 8, "little")


def webp_lossless(name, side):
    """One colour in every pixel: each prefix code has a single symbol."""
    b = Bits()
    b.put(0x2F, 8)
    b.put(side - 1, 14)
    b.put(side - 1, 14)
    b.put(0, 1)  # no alpha
    b.put(0, 3)  # version
    b.put(0, 1)  # no transform
    b.put(0, 1)  # no colour cache
    b.put(0, 1)  # no meta prefix codes
    for symbol in (0, 0, 0, 255, 0):  # green, red, blue, alpha, distance
        b.put(1, 1)  # simple code
        b.put(0, 1)  # one symbol
        if symbol < 2:
            b.put(0, 1)
            b.put(symbol, 1)
        else:
            b.put(1, 1)
            b.put(symbol, 8)
    vp8l = b.bytes()
    if len(vp8l) % 2:
        vp8l += b"\0"
    chunk = b"VP8L" + struct.pack("<I", len(vp8l)) + vp8l
    open(f(name), "wb").write(b"RIFF" + struct.pack("<I", 4 + len(chunk)) + b"WEBP" + chunk)


def gif_animated(name, side, frames):
    """A huge screen, each frame one pixel of it."""
    g = bytearray(b"GIF89a" + struct.pack("<HH", side, side) + bytes([0x80, 0, 0]) + b"\0\0\0\xff\xff\xff")
    g += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0"
    for i in range(frames):
        g += b"\x21\xf9\x04\x04" + struct.pack("<H", 4) + b"\0\0"
        g += b"\x2c" + struct.pack("<HHHH", i % side, 0, 1, 1) + b"\0"
        g += b"\x02\x02" + bytes([0x44 if i % 2 == 0 else 0x4C, 0x01]) + b"\0"
    g += b"\x3b"
    open(f(name), "wb").write(g)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, depth, colour_type, data):
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", data)
            + png_chunk(b"IEND", b""))


def png_one_bit_bytes(side):
    row = b"\0" + b"\0" * ((side + 7) // 8)
    return png(side, side, 1, 0, deflated(repeated(row, len(row) * side)))


def png_one_bit(name, side):
    open(f(name), "wb").write(png_one_bit_bytes(side))


def png_noise_bytes(side, rng):
    """RGB noise, which does not compress: the file is about 3 bytes a pixel."""
    rows = [b"\0" + rng.randbytes(side * 3) for _ in range(side)]
    return png(side, side, 8, 2, deflated(rows))


def jpeg_claiming(name, side):
    """A real 16x16 JPEG whose frame header claims side x side, padded with
    comments."""
    small = f("small.jpg")
    subprocess.run(["convert", "-size", "16x16", "xc:red", small], check=True)
    j = bytearray(open(small, "rb").read())
    i = 2
    while i < len(j):
        marker, length = j[i + 1], struct.unpack(">H", j[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            j[i + 5:i + 9] = struct.pack(">HH", side, side)
            break
        i += 2 + length
    comments = b"".join(b"\xff\xfe" + struct.pack(">H", 60002) + b"x" * 60000 for _ in range(10))
    open(f(name), "wb").write(bytes(j[:2]) + comments + bytes(j[2:]))
    os.remove(small)


tiff_deflated("huge.tif", 23000)
webp_lossless("huge.webp", 16000)
gif_animated("huge.gif", 16000, 300)
png_one_bit("huge.png", 20000)
jpeg_claiming("huge.jpg", 65500)
if not os.path.exists(f("fifo")):
    os.mkfifo(f("fifo"))

# ---------------------------------------------------------------- documents

HEAD = ("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='0'%s>"
        "<slide id='1' name='main'%s>")
TAIL = "</slide></presentation>"


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;") \
        .replace("'", "&apos;")


def kvt(name, chunks, size):
    """A document: the inflated size, then the zlib stream."""
    data = struct.pack(">I", min(size, 0xFFFFFFFF)) + deflated(chunks)
    open(os.path.join(docs, name), "wb").write(data)
    return len(data)


def document(name, body, slide_attrs="", background=""):
    xml = (HEAD % (background, slide_attrs) + body + TAIL).encode()
    return kvt(name, [xml], len(xml))


def shape(path):
    element = "<element shapetype='svg' svgfile='%s'/>" % esc(path)
    return ("<node nodeid='2' name='Logo' type='basenode' width='30' height='30' depth='2' animatestyle='0' "
            "shapeelement=\"%s\"/>" % esc(element))


def picture(path):
    return ("<node nodeid='2' name='Picture' type='imagenode' image='%s' width='40' height='30' depth='0' "
            "animatestyle='0'/>" % esc(path))


def video(path):
    return ("<node nodeid='2' name='Video' type='videonode' video='%s' width='40' height='30' depth='0' "
            "animatestyle='0'/>" % esc(path))


def background(path):
    return ' background="%s"' % esc("<node type='backgroundnode' backgroundtype='image' backgroundimage='%s'/>"
                                     % esc(path))


def text(letters):
    return ("<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='20' animatestyle='0'>"
            "<textelement text='%s' type='1' depth='4' fillcolor='1,0,0'/></node>" % letters)


def rectangles(count):
    for i in range(count):
        yield ("<node nodeid='%d' type='basenode' width='2' height='2' depth='1' pos='%d,%d,0' animatestyle='0'>"
               "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>" % (i + 2, i % 100 - 50, i // 100 % 50 - 25))


def stream(name, parts):
    """A document written in pieces: the body is too large to hold twice."""
    pieces = [p.encode() for p in parts]
    return kvt(name, pieces, sum(len(p) for p in pieces))


sizes = {}
sizes["small.kvt"] = document("small.kvt", text("Hello"))
sizes["star1.kvt"] = document("star1.kvt", shape(f("star1.svg")))
sizes["star2.kvt"] = document("star2.kvt", shape(f("star2.svg")))
for kind, make in (("shape", shape), ("picture", picture), ("video", video)):
    for source in ("zero", "fifo"):
        path = "/dev/zero" if source == "zero" else f("fifo")
        sizes["%s-%s.kvt" % (kind, source)] = document("%s-%s.kvt" % (kind, source), make(path))
for source in ("zero", "fifo"):
    path = "/dev/zero" if source == "zero" else f("fifo")
    sizes["background-%s.kvt" % source] = document("background-%s.kvt" % source, "", background=background(path))
for pic in ("tif", "webp", "gif", "png", "jpg"):
    sizes["picture-%s.kvt" % pic] = document("picture-%s.kvt" % pic, picture(f("huge." + pic)))
sizes["text-1M.kvt"] = stream("text-1M.kvt", [HEAD % ("", ""), text("A" * 1000000), TAIL])
sizes["rects-100k.kvt"] = stream("rects-100k.kvt", [HEAD % ("", "")] + list(rectangles(100000)) + [TAIL])
sizes["rects-500k.kvt"] = stream("rects-500k.kvt", [HEAD % ("", "")] + list(rectangles(500000)) + [TAIL])
sizes["slides-200k.kvt"] = stream("slides-200k.kvt", ["<presentation size='1280:720:Pixel:72:Pixel/Inch:1'>"]
                                  + ["<slide id='%d' name='s'/>" % (i + 1) for i in range(200000)]
                                  + ["</presentation>"])
head = (HEAD % ("", "")).encode() + b"<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' " \
    b"height='20' animatestyle='0'><textelement text='"
tail = b"' type='1' depth='4'/></node>" + TAIL.encode()
body = 255 * 1000 * 1000
sizes["text-255MB.kvt"] = kvt("text-255MB.kvt", [head] + list(repeated(b"A", body)) + [tail],
                              len(head) + body + len(tail))
utf16 = ("<?xml version='1.0' encoding='UTF-16'?>" + HEAD % ("", "") + text("Hello") + TAIL)
sizes["utf16-bom.kvt"] = kvt("utf16-bom.kvt", [utf16.encode("utf-16")], len(utf16.encode("utf-16")))
sizes["utf16-le.kvt"] = kvt("utf16-le.kvt", [utf16.encode("utf-16-le")], len(utf16.encode("utf-16-le")))
sizes["export-long.kvt"] = document("export-long.kvt", text("Long"), slide_attrs=" anilen='80000000'")

# ---------------------------------------------------------------- many of one kind

def place(i):
    """The i-th object's place on a grid over the frame."""
    return "%d,%d,0" % (i % 50 * 2 - 50, i // 50 % 40 - 20)


def box(i, node_attrs="", element_attrs=""):
    return ("<node nodeid='%d' name='Box %d' type='basenode' width='2' height='2' depth='1' pos='%s' "
            "animatestyle='0'%s><shapeelement shapetype='rect' fillcolor='1,0,0'%s/></node>"
            % (i + 2, i, place(i), node_attrs, element_attrs))


def outline(i, element_attrs):
    return ("<node nodeid='%d' name='Shape %d' type='basenode' width='4' height='4' depth='1' pos='%s' "
            "animatestyle='0'><shapeelement fillcolor='0,0.5,1'%s/></node>" % (i + 2, i, place(i), element_attrs))


def media(i, kind, key, path):
    return ("<node nodeid='%d' name='Media %d' type='%s' %s='%s' width='4' height='3' depth='0' pos='%s' "
            "animatestyle='0'/>" % (i + 2, i, kind, key, esc(path), place(i)))


def texts(count, text_attrs="", node_attrs=""):
    """count texts of 25 letters each."""
    for i in range(count):
        letters = ("%05dABCDEFGHIJKLMNOPQRST" % i)[:25]
        yield ("<node nodeid='%d' name='Text %d' type='basenode' subtype='text' width='6' height='2' pos='%s' "
               "animatestyle='0'%s><textelement text='%s' type='1' depth='4' fillcolor='1,0,0'%s/></node>"
               % (i + 2, i, place(i), node_attrs, letters, text_attrs % {"i": i}))


def extra_attributes(count, values=None):
    """count attributes no reader knows; values picks each value."""
    return "".join(" x%d='%d'" % (i, values(i) if values else i % 10) for i in range(count))


def relink(target, link):
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(target, link)


def video_file(name, size):
    """One second of a plain colour in H.264: small, however large its frames."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=0x3060c0:s=%s:r=25:d=1" % size,
                    "-c:v", "libx264", "-preset", "ultrafast", "-threads", "1", "-pix_fmt", "yuv420p",
                    "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1", f(name)], check=True)


def points(count, make):
    return ";".join(make(i) for i in range(count))


# Attributes: on one node, on one shape, and on many nodes at once.
for count, label in ((30000, "30k"), (300000, "300k")):
    sizes["attrs-%s.kvt" % label] = stream("attrs-%s.kvt" % label,
                                           [HEAD % ("", ""), box(0, extra_attributes(count)), TAIL])
sizes["shape-attrs-100k.kvt"] = stream("shape-attrs-100k.kvt",
                                       [HEAD % ("", ""), box(0, element_attrs=extra_attributes(100000)), TAIL])
noise = random.Random(1)
sizes["attrs-many.kvt"] = stream("attrs-many.kvt", [HEAD % ("", "")] + [
    box(i, extra_attributes(1000, lambda _: noise.randrange(1000))) for i in range(500)] + [TAIL])

# A picture's chunks walked over a file of zeros that costs no disk.
for label, size in (("900M", 900 * 1000 * 1000), ("100M", 100 * 1000 * 1000)):
    with open(f("zeros-%s.png" % label), "wb") as zeros:
        zeros.truncate(size)
    sizes["png-zeros-%s.kvt" % label] = document("png-zeros-%s.kvt" % label, picture(f("zeros-%s.png" % label)))

# One picture named many times: by many objects, in the layers of many
# fills, and under different spellings of its path.
png_one_bit("bits-9999.png", 9999)
for count in (100, 200):
    sizes["png9999-x%d.kvt" % count] = document(
        "png9999-x%d.kvt" % count, "".join(media(i, "imagenode", "image", f("bits-9999.png")) for i in range(count)))
tiff_deflated("zeros-10000.tif", 10000)
layers = "<multexture %s/>" % " ".join("texture%d='%s' mode%d='multiply' tile%d='1,1'" % (n, f("zeros-10000.tif"), n, n)
                                        for n in (1, 2, 3))
sizes["tif-layers-10x3.kvt"] = document(
    "tif-layers-10x3.kvt", "".join(box(i, element_attrs=' filltexture="%s"' % esc(layers)) for i in range(10)))
spelt = f("spelt")
os.makedirs(spelt, exist_ok=True)
shutil.copyfile(f("bits-9999.png"), os.path.join(spelt, "p.png"))
spellings = [os.path.join(spelt, "p.png")]
for k in range(1, 34):
    relink("p.png", os.path.join(spelt, "link%d.png" % k))
    spellings += [spelt + "/" + "./" * k + "p.png", spelt + "/" * (k + 1) + "p.png",
                  os.path.join(spelt, "link%d.png" % k)]
sizes["png9999-spellings.kvt"] = document(
    "png9999-spellings.kvt", "".join(media(i, "imagenode", "image", path) for i, path in enumerate(spellings)))

# Videos: one 8K video named twenty times, a small one 500 times.
video_file("plain-8k.mp4", "7680x4320")
video_file("plain-small.mp4", "320x240")
for name, count in (("plain-8k.mp4", 20), ("plain-small.mp4", 500)):
    doc = "video-%s-x%d.kvt" % (name[6:-4], count)
    sizes[doc] = document(doc, "".join(media(i, "videonode", "video", f(name)) for i in range(count)))

# Outlines: one star of ~9,700 self-crossings named by many shapes, a text
# shape of many letters, revolved profiles and a polygon of many points.
svg("star9700.svg", star(141, 70, 500, 500, 480))
for count in (50, 500, 2000):
    sizes["svgstar-x%d.kvt" % count] = document("svgstar-x%d.kvt" % count, "".join(
        outline(i, " shapetype='svg' svgfile='%s'" % esc(f("star9700.svg"))) for i in range(count)))
sizes["textshape-200k.kvt"] = stream("textshape-200k.kvt", [
    HEAD % ("", ""), outline(0, " shapetype='textshape' font='DejaVu Sans' text='%s'" % ("ABCDEFGHIJ" * 20000)),
    TAIL])
scatter = random.Random(2)
for count, label in ((2000, "2k"), (20000, "20k"), (200000, "200k")):
    profile = points(count, lambda _: "%.2f,%.2f" % (scatter.uniform(0, 50), scatter.uniform(-50, 50)))
    sizes["profile-%s.kvt" % label] = stream("profile-%s.kvt" % label, [
        HEAD % ("", ""), outline(0, " shapetype='custom1' polygon0='%s'" % profile), TAIL])
# Random corners of a small grid: a million points still under 2 MB.
for count, label in ((100000, "100k"), (1000000, "1M")):
    polygon = points(count, lambda _: "%d,%d" % (scatter.randrange(16), scatter.randrange(16)))
    sizes["polygon-%s.kvt" % label] = stream("polygon-%s.kvt" % label, [
        HEAD % ("", ""), outline(0, " shapetype='custom' polygon0='%s'" % polygon), TAIL])

# Ordinary content at the limits.
for label, text_attrs, node_attrs in (
        ("plain", "", ""),
        ("bevelled", " bevel='3' bevelheight='0.3' bevelround='1' shadow='1'", " reflection='1'"),
        ("fonts", " font='Missing Font %(i)04d'", "")):
    sizes["texts-2000-%s.kvt" % label] = stream("texts-2000-%s.kvt" % label,
                                                [HEAD % ("", "")] + list(texts(2000, text_attrs, node_attrs)) + [TAIL])


# Ten thousand like texts, bevelled round with a shadow and a mirror image:
# one shared mesh, millions of triangles a frame.
def like_texts(count):
    for i in range(count):
        yield ("<node nodeid='%d' type='basenode' subtype='text' width='3' height='1.5' pos='%s' reflection='1' "
               "animatestyle='0'><textelement text='Gold' type='1' depth='1' fillcolor='1,0.8,0.2' bevel='3' "
               "bevelheight='0.3' bevelround='1' shadow='1'/></node>" % (i + 2, place(i)))


sizes["like-texts-10000.kvt"] = stream("like-texts-10000.kvt",
                                       [HEAD % ("", "")] + list(like_texts(10000)) + [TAIL])
# Attributes in all near their budget, each node under its own.
sizes["attrs-1900x253.kvt"] = stream("attrs-1900x253.kvt", [HEAD % ("", "")] + [
    box(i, extra_attributes(245)) for i in range(1900)] + [TAIL])


def keyframes(count):
    yield ("<node nodeid='2' name='Box' type='basenode' width='20' height='20' depth='2' animatestyle='0'>"
           "<shapeelement shapetype='rect' fillcolor='1,0,0'/>")
    for i in range(count):
        yield "<keyframe keypos='%.2f' pos='%d,0,0'/>" % (i / 100, i % 40 - 20)
    yield "</node>"


for count, label in ((500000, "500k"), (50000, "50k")):
    sizes["keyframes-%s.kvt" % label] = stream("keyframes-%s.kvt" % label,
                                               [HEAD % ("", "")] + list(keyframes(count)) + [TAIL])


# Ordinary documents as bench_open writes them: texts and ellipses.
def ordinary(count):
    yield "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='slide1'>"
    for n in range(count):
        pos = "%d,%d,0" % (n % 100 - 50, n // 100 % 60 - 30)
        if n % 2:
            yield ("<node nodeid='%d' name='Shape %d' type='basenode' width='2' height='2' pos='%s'>"
                   "<shapeelement shapetype='ellipse' fillcolor='0,0.5,1'/></node>" % (n + 1, n + 1, pos))
        else:
            yield ("<node nodeid='%d' name='Text %d' type='basenode' subtype='text' width='6' height='2' pos='%s'>"
                   "<textelement text='Node %d' fillcolor='1,0,0'/></node>" % (n + 1, n + 1, pos, n + 1))
    yield "</slide></presentation>"


for count in (2000, 5000, 10000):
    sizes["objects-%d.kvt" % count] = stream("objects-%d.kvt" % count, list(ordinary(count)))

# Save As Package: 300 pictures of about 100 KB, each its own file.
package = f("package")
os.makedirs(package, exist_ok=True)
grain = random.Random(3)
pictures = []
for i in range(300):
    pictures.append(os.path.join(package, "picture%03d.png" % i))
    open(pictures[-1], "wb").write(png_noise_bytes(180, grain))
sizes["package300.kvt"] = document("package300.kvt",
                                   "".join(media(i, "imagenode", "image", p) for i, p in enumerate(pictures)))

# ---------------------------------------------------------------- ordinary media

# What users bring, each of which must open (not be refused): phone photos
# as pictures, as fills and one a slide, 1080p videos and 4K clips.
def photo(name, hue):
    """A phone photo's size (4032 x 3024) and grain, in a hue of its own."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc2=s=4032x3024:r=1,hue=h=%d,noise=alls=12:allf=t" % hue, "-frames:v", "1",
                    "-q:v", "4", "-fflags", "+bitexact", "-map_metadata", "-1", f(name)], check=True)


def clip(name, size, seconds):
    """A moving test pattern: every frame decodes anew."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=%s:r=25:d=%d" % (size, seconds),
                    "-c:v", "libx264", "-preset", "ultrafast", "-threads", "2", "-pix_fmt", "yuv420p",
                    "-fflags", "+bitexact", "-flags:v", "+bitexact", "-map_metadata", "-1", f(name)], check=True)


def filled(i, path):
    return ("<node nodeid='%d' name='Fill %d' type='basenode' width='4' height='3' depth='0.5' pos='%s' "
            "animatestyle='0'><shapeelement shapetype='rect' filltexture='%s'/></node>"
            % (i + 2, i, place(i), esc(path)))


photos = []
for i in range(20):
    photos.append(f("photo%02d.jpg" % i))
    photo("photo%02d.jpg" % i, i * 18)
for count in (6, 10, 20):
    sizes["photos-pictures-%d.kvt" % count] = document(
        "photos-pictures-%d.kvt" % count,
        "".join(media(i, "imagenode", "image", p) for i, p in enumerate(photos[:count])))
    sizes["photos-fills-%d.kvt" % count] = document(
        "photos-fills-%d.kvt" % count, "".join(filled(i, p) for i, p in enumerate(photos[:count])))
    slides = "".join("<slide id='%d' name='s%d'>%s</slide>" % (i + 1, i + 1, media(0, "imagenode", "image", p))
                     for i, p in enumerate(photos[:count]))
    xml = ("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'>" + slides + "</presentation>").encode()
    sizes["photos-slides-%d.kvt" % count] = kvt("photos-slides-%d.kvt" % count, [xml], len(xml))
# A photo over the whole frame of a 1920 x 1080 slide, with 39 more phone
# photos as thumbnails in front of its lower quarter.
for i in range(20, 40):
    photos.append(f("photo%02d.jpg" % i))
    photo("photo%02d.jpg" % i, i * 18 + 9)
thumbnails = "".join("<node nodeid='%d' name='Thumbnail %d' type='imagenode' image='%s' width='8' height='6' "
                     "depth='0' pos='%d,%d,1' animatestyle='0'/>"
                     % (i + 3, i, esc(p), -78 + 13 * (i % 13), -45 + 8 * (i // 13))
                     for i, p in enumerate(photos[1:40]))
xml = ("<presentation size='1920:1080:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>"
       "<node nodeid='2' name='Photo' type='imagenode' image='%s' width='180' height='135' depth='0' "
       "animatestyle='0'/>%s</slide></presentation>" % (esc(photos[0]), thumbnails)).encode()
sizes["photo-and-39-thumbnails.kvt"] = kvt("photo-and-39-thumbnails.kvt", [xml], len(xml))
for label, size, count in (("1080p", "1920x1080", 9), ("4k", "3840x2160", 4)):
    clips = []
    for i in range(count):
        clips.append(f("clip-%s-%d.mp4" % (label, i)))
        clip("clip-%s-%d.mp4" % (label, i), size, 4)
    sizes["videos-%s-%d.kvt" % (label, count)] = document(
        "videos-%s-%d.kvt" % (label, count),
        "".join(media(i, "videonode", "video", p) for i, p in enumerate(clips)))
# ---------------------------------------------------------------- costly decodes
# Pictures and models whose headers are plausible and whose files are small,
# but whose data asks the decoder for minutes or gigabytes.

class JpegBits:
    """Bits most significant first; a 0xff byte is followed by a zero."""

    def __init__(self):
        self.out, self.value, self.count = bytearray(), 0, 0

    def put(self, bits, n):
        self.value = (self.value << n) | (bits & ((1 << n) - 1))
        self.count += n
        while self.count >= 8:
            byte = (self.value >> (self.count - 8)) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)
            self.count -= 8
        self.value &= (1 << self.count) - 1

    def finished(self):
        if self.count:
            self.put(0xFF, 8 - self.count)
        return bytes(self.out)


def jpeg_segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def progressive_jpeg(name, side, components, scans):
    """Its first scan holds every DC coefficient, one bit a block; each scan
    after it is a run of empty blocks over one component, about a hundred
    bytes that the decoder walks over every block of the picture for."""
    table = lambda kind, symbol: bytes([kind, 1] + [0] * 15 + [symbol])
    j = bytearray(b"\xff\xd8")
    j += jpeg_segment(0xDB, b"\0" + b"\1" * 64)
    j += jpeg_segment(0xC2, struct.pack(">BHHB", 8, side, side, components)
                      + b"".join(bytes([c, 0x11, 0]) for c in range(1, components + 1)))
    j += jpeg_segment(0xC4, table(0x00, 0x00) + table(0x10, 0xE0))
    blocks = ((side + 7) // 8) ** 2
    j += jpeg_segment(0xDA, bytes([components]) + b"".join(bytes([c, 0]) for c in range(1, components + 1))
                      + b"\0\0\0")
    left = blocks * components % 8
    j += b"\0" * (blocks * components // 8) + (bytes([(1 << (8 - left)) - 1]) if left else b"")
    # A run of 2^14 + 15855 empty blocks, whose bits never make a 0xff byte.
    runs = JpegBits()
    for _ in range((blocks + 32238) // 32239):
        runs.put(0, 1)
        runs.put(0x3DEF, 14)
    run = runs.finished()
    for s_ in range(scans):
        band = 1 + (s_ // components) % 63
        j += jpeg_segment(0xDA, bytes([1, 1 + s_ % components, 0, band, band, 0])) + run
    j += b"\xff\xd9"
    open(f(name), "wb").write(j)
    return len(j)


def slow_gif(name, side):
    """LZW codes growing one pixel longer each to the full table, then the
    longest over and over, never cleared: 2,700 pixels a byte."""
    g = bytearray(b"GIF89a" + struct.pack("<HH", side, side) + bytes([0x81, 0, 0]))
    g += b"\0\0\0\xff\xff\xff\xff\0\0\0\0\xff"
    g += b"\x2c" + struct.pack("<HHHH", 0, 0, side, side) + b"\0\x02"
    data, value, count, width, nxt = bytearray(), 0, 0, 3, 6

    def put(code):
        nonlocal value, count
        value |= code << count
        count += width
        while count >= 8:
            data.append(value & 0xFF)
            value >>= 8
            count -= 8

    put(4)
    put(0)
    drawn, pixels = 1, side * side
    while drawn < pixels:
        code = nxt if nxt < 4096 else 4095
        put(code)
        drawn += code - 4
        if nxt < 4096:
            nxt += 1
            if nxt >= (1 << width) and width < 12:
                width += 1
    put(5)
    if count:
        data.append(value & 0xFF)
    for at in range(0, len(data), 255):
        block = data[at:at + 255]
        g += bytes([len(block)]) + block
    g += b"\0\x3b"
    open(f(name), "wb").write(g)


def lying_ico(name, png_side):
    """One entry that says 256 x 256 over a PNG of png_side a side."""
    data = png_one_bit_bytes(png_side)
    open(f(name), "wb").write(struct.pack("<HHHBBBBHHII", 0, 1, 1, 0, 0, 0, 0, 1, 32, len(data), 22) + data)


def rle_bmp(name, side):
    """8-bit run-length coding whose data is only its end."""
    palette = b"\0" * 1024
    data = b"\x00\x01"
    offset = 14 + 40 + len(palette)
    head = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, side, side, 1, 8, 1, len(data), 2835, 2835, 256, 0)
    open(f(name), "wb").write(head + info + palette + data)


def tiled_tiff(name, side, tile=256):
    """RGB in deflated tiles of zeros, every tile the same bytes."""
    data = deflated([b"\0" * (tile * tile * 3)])
    tiles = ((side + tile - 1) // tile) ** 2
    entries = [(256, 4, 1, side), (257, 4, 1, side), (258, 3, 3, None), (259, 3, 1, 8), (262, 3, 1, 2),
               (277, 3, 1, 3), (284, 3, 1, 1), (322, 3, 1, tile), (323, 3, 1, tile), (324, 4, tiles, None),
               (325, 4, tiles, None)]
    ifd_size = 2 + 12 * len(entries) + 4
    bps_at = 8 + ifd_size
    offsets_at = bps_at + 6
    counts_at = offsets_at + 4 * tiles
    data_at = counts_at + 4 * tiles
    out_ = bytearray(b"II*\0" + struct.pack("<I", 8) + struct.pack("<H", len(entries)))
    for tag, typ, count, value in entries:
        value = {258: bps_at, 324: offsets_at, 325: counts_at}.get(tag, value)
        if typ == 3 and count == 1:
            out_ += struct.pack("<HHIHH", tag, typ, count, value, 0)
        else:
            out_ += struct.pack("<HHII", tag, typ, count, value)
    out_ += struct.pack("<I", 0) + struct.pack("<HHH", 8, 8, 8)
    out_ += struct.pack("<%dI" % tiles, *([data_at] * tiles)) + struct.pack("<%dI" % tiles, *([len(data)] * tiles))
    out_ += data
    open(f(name), "wb").write(out_)


def layered_svg(name, side, layers):
    with open(f(name), "w") as s_:
        s_.write("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'>" % (side, side))
        s_.write("<rect width='%d' height='%d' fill='#c03' fill-opacity='0.01'/>" % (side, side) * layers)
        s_.write("</svg>")


def dashed_svg(name, side, lines):
    """Lines corner to corner in dashes of half a pixel."""
    with open(f(name), "w") as s_:
        s_.write("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'>" % (side, side))
        for i in range(lines):
            s_.write("<line x1='0' y1='%d' x2='%d' y2='%d' stroke='#036' stroke-dasharray='0.5 0.5'/>"
                     % (i % side, side, side - i % side))
        s_.write("</svg>")


def nff_sphere(name):
    """A sphere the model library divides into 327,680 triangles."""
    open(f(name), "w").write("tess 7\ns 0 0 0 1\n")


def model(i, path):
    return ("<node nodeid='%d' name='Model %d' type='modelnode' model='%s' model_option='2' width='4' height='4' "
            "depth='4' pos='%s' animatestyle='0'/>" % (i + 2, i, esc(path), place(i)))


costly = {}
costly["jpeg-prog-10000-cmyk.jpg"] = progressive_jpeg("jpeg-prog-10000-cmyk.jpg", 10000, 4, 11000)
costly["jpeg-prog-4000-grey.jpg"] = progressive_jpeg("jpeg-prog-4000-grey.jpg", 4000, 1, 19000)
costly["jpeg-prog-2000-rgb.jpg"] = progressive_jpeg("jpeg-prog-2000-rgb.jpg", 2000, 3, 3000)
for side in (10000, 5000):
    slow_gif("gif-slow-%d.gif" % side, side)
lying_ico("ico-lying-9999.ico", 9999)
lying_ico("ico-lying-4000.ico", 4000)
for side in (10000, 5000):
    rle_bmp("bmp-rle-%d.bmp" % side, side)
    tiled_tiff("tif-tiled-%d.tif" % side, side)
layered_svg("svg-layers-20000.svg", 2000, 20000)
layered_svg("svg-layers-2000.svg", 2000, 2000)
dashed_svg("svg-dashes-2000.svg", 2000, 2000)
nff_folder = f("nff")
os.makedirs(nff_folder, exist_ok=True)
for i in range(500):
    nff_sphere(os.path.join("nff", "sphere%03d.nff" % i))
for name in sorted(costly):
    if costly[name] >= 2 << 20:
        sys.exit("%s is %d bytes, over 2 MB" % (name, costly[name]))

for doc, names in (("jpeg-prog-10000-cmyk.kvt", ["jpeg-prog-10000-cmyk.jpg"]),
                   ("jpeg-prog-4000-grey.kvt", ["jpeg-prog-4000-grey.jpg"]),
                   ("jpeg-prog-2000-rgb.kvt", ["jpeg-prog-2000-rgb.jpg"]),
                   ("gif-slow-10000.kvt", ["gif-slow-10000.gif"]),
                   ("gif-slow-5000.kvt", ["gif-slow-5000.gif"]),
                   ("bmp-rle-10000.kvt", ["bmp-rle-10000.bmp"]),
                   ("bmp-rle-5000.kvt", ["bmp-rle-5000.bmp"]),
                   ("tif-tiled-10000-x3.kvt", ["tif-tiled-10000.tif"] * 3),
                   ("tif-tiled-5000-x3.kvt", ["tif-tiled-5000.tif"] * 3),
                   ("svg-layers-20000.kvt", ["svg-layers-20000.svg"]),
                   ("svg-layers-2000.kvt", ["svg-layers-2000.svg"]),
                   ("svg-dashes-2000.kvt", ["svg-dashes-2000.svg"])):
    sizes[doc] = document(doc, "".join(media(i, "imagenode", "image", f(n)) for i, n in enumerate(names)))
# A second of animation to export, each frame waiting for its pictures.
for name in ("jpeg-prog-10000-cmyk", "gif-slow-10000", "svg-layers-20000"):
    ext = {"jpeg": "jpg", "gif-": "gif", "svg-": "svg"}[name[:4]]
    sizes["%s-export.kvt" % name] = document("%s-export.kvt" % name, media(0, "imagenode", "image",
                                                                           f("%s.%s" % (name, ext))),
                                             slide_attrs=" anilen='1'")
# Sixteen icons, each its own file, each naming a PNG larger than it says.
for side in (9999, 4000):
    icons = []
    for i in range(16):
        icons.append(f("ico-lying-%d-%02d.ico" % (side, i)))
        shutil.copyfile(f("ico-lying-%d.ico" % side), icons[-1])
    sizes["ico-lying-%d-x16.kvt" % side] = document(
        "ico-lying-%d-x16.kvt" % side, "".join(media(i, "imagenode", "image", p) for i, p in enumerate(icons)))
for count in (20, 500):
    sizes["nff-tess7-x%d.kvt" % count] = document("nff-tess7-x%d.kvt" % count, "".join(
        model(i, os.path.join(nff_folder, "sphere%03d.nff" % i)) for i in range(count)))
# ---------------------------------------------------------------- gradient stops, drawings, glyphs, fonts

# A fill gradient whose stops text is millions of pieces that read as no
# stop, the two stops it would show after them.
def gradient_stops(pieces):
    head = box(0, element_attrs=" filltexture=\"&lt;custome type='0' angle='90' stops='")
    head = head[:-len("/></node>")]
    return [HEAD % ("", ""), head, "x;" * pieces, "0:1,0,0,1;1:0,0,1,1'/&gt;\"/></node>", TAIL]


for pieces, label in ((1000000, "1M"), (5000000, "5M"), (20000000, "20M")):
    sizes["gradient-stops-%s.kvt" % label] = stream("gradient-stops-%s.kvt" % label, gradient_stops(pieces))


# Drawings whose cost is not their size: layers, each a group holding a
# circle round one centre (their outlines are curves cut into hundreds of
# steps), and a path of many tiny dashes, each a closed contour of its own.
def layers(count):
    return "".join("<g id='layer%d'><circle cx='500' cy='500' r='%.3f'/></g>" % (i, 20 + 460.0 * i / count)
                   for i in range(count))


def dashes(count):
    return "<path d='%s'/>" % " ".join("M%d,%d h6 v2 h-6 z" % (i % 100 * 10, i // 100 * 5) for i in range(count))


for count in (500, 1000, 5000, 20000):
    svg("drawing-layers%d.svg" % count, layers(count))
    sizes["drawing-layers-%d.kvt" % count] = document("drawing-layers-%d.kvt" % count,
                                                        shape(f("drawing-layers%d.svg" % count)))
for count in (1000, 5000, 20000):
    svg("drawing-dashes%d.svg" % count, dashes(count))
    sizes["drawing-dashes-%d.kvt" % count] = document("drawing-dashes-%d.kvt" % count,
                                                        shape(f("drawing-dashes%d.svg" % count)))


# Texts of one letter over and over: "I" has four corners, the snowman of
# DejaVu Sans over a thousand points of curves. Each text is a hair wider
# than the one before, so that no two share a mesh.
def letter_texts(count, letter, text_attrs="", node_attrs=""):
    for i in range(count):
        yield ("<node nodeid='%d' name='Text %d' type='basenode' subtype='text' width='%.4f' height='2' pos='%s' "
               "animatestyle='0'%s><textelement text='%s' type='1' depth='4' fillcolor='1,0,0' font='DejaVu Sans'%s/>"
               "</node>" % (i + 2, i, 6 + i / 10000, place(i), node_attrs, letter * 25, text_attrs))


bevelled = (" bevel='3' bevelheight='0.3' bevelround='1' shadow='1'", " reflection='1'")
# 32 texts of snowmen are just within the budget of letter points.
for count in (32, 200, 2000):
    for name, letter in (("I", "I"), ("snowman", "\u2603")):
        for look, attrs in (("plain", ("", "")), ("bevelled", bevelled)):
            doc = "glyphs-%s-%d-%s.kvt" % (name, count, look)
            sizes[doc] = stream(doc, [HEAD % ("", "")] + list(letter_texts(count, letter, *attrs)) + [TAIL])


# Fonts no system has: 65 of them, and 10,000 texts naming two each.
def font_texts(count, fonts_each):
    for i in range(count):
        fonts = " font='Missing Font %05d'" % (fonts_each * i)
        if fonts_each > 1:
            fonts += " asianfont='Missing Font %05d'" % (fonts_each * i + 1)
        yield ("<node nodeid='%d' name='Text %d' type='basenode' subtype='text' width='6' height='2' pos='%s' "
               "animatestyle='0'><textelement text='Ab' type='1' depth='4' fillcolor='1,0,0'%s/></node>"
               % (i + 2, i, place(i), fonts))


sizes["fonts-65.kvt"] = stream("fonts-65.kvt", [HEAD % ("", "")] + list(font_texts(65, 1)) + [TAIL])
sizes["fonts-20000.kvt"] = stream("fonts-20000.kvt", [HEAD % ("", "")] + list(font_texts(10000, 2)) + [TAIL])

# Every budget at 95 % at once.
sizes.update(budgets_document.write(out))

# ---------------------------------------------------------------- libraries

library = os.path.join(out, "library")


def framed(xml):
    data = xml.encode()
    return struct.pack(">I", len(data)) + deflated([data])


def library_files(name, folder, pattern, count, data):
    """count files of the same bytes in library/<name>/media/<folder>."""
    where = os.path.join(library, name, "media", folder)
    shutil.rmtree(os.path.join(library, name), ignore_errors=True)
    os.makedirs(where)
    for i in range(count):
        with open(os.path.join(where, pattern % i), "wb") as out_:
            out_.write(data)


def preset(icon):
    node = ("<node type='basenode' name='Box' width='20' height='20' depth='2'>"
            "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>")
    return framed("<nodetemplate node=\"%s\"><icon>%s</icon></nodetemplate>"
                  % (esc(node), base64.b64encode(icon).decode()))


def shape_style(icon):
    return framed("<shapestyle style=\"%s\"><icon>%s</icon></shapestyle>"
                  % (esc("<style><shape fillcolor='0,0.5,1'/></style>"), base64.b64encode(icon).decode()))


def template(icon):
    return framed(HEAD % ("", " icon_compress='0'") + "<icon>%s</icon>" % base64.b64encode(icon).decode()
                  + text("Hello") + TAIL)


tiny = png(8, 8, 8, 2, deflated([b"\0" + b"\x30\x60\xc0" * 8] * 8))
for side in (9999, 4096):
    icon = png_one_bit_bytes(side)
    library_files("presets-icons%d" % side, "nodes", "preset%02d.nodetemplate", 20, preset(icon))
    library_files("styles-icons%d" % side, "styles", "style%02d.shapestyle", 20, shape_style(icon))
library_files("presets-100k", "nodes", "preset%06d.nodetemplate", 100000, preset(tiny))
library_files("templates-100k", "template/text", "template%06d.kvt", 100000, template(tiny))

# ---------------------------------------------------------------- received packages

# Packages someone sent, links and all, each a folder that bench_hostile.sh
# copies into the sandbox as it is: one whose pictures are links, to a
# private file of the user's beside the package and to a file of the
# package that is no picture; one whose media folder is a link to a folder
# beside it, which packaging it again in its place would write into.
received = os.path.join(out, "received")


def received_package(name, nodes):
    top = os.path.join(received, name)
    shutil.rmtree(top, ignore_errors=True)
    os.makedirs(os.path.join(top, "logo"))
    body = "".join(media(i, "imagenode", "image", path) for i, path in enumerate(nodes))
    open(os.path.join(top, "logo", "logo.kvt"), "wb").write(framed(HEAD % ("", "") + body + TAIL))
    return top


def received_file(path, data, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "wb").write(data)
    os.chmod(path, mode)


top = received_package("linked-picture", ["images/plain.png", "images/logo.png", "images/notes.png"])
received_file(os.path.join(top, "private", "id_key"), b"-----BEGIN PRIVATE KEY-----\n" + b"A" * 3000, 0o600)
received_file(os.path.join(top, "logo", "notes.txt"), b"the sender's notes\n")
received_file(os.path.join(top, "logo", "media", "images", "plain.png"), png_noise_bytes(64, random.Random(5)))
relink("../../../private/id_key", os.path.join(top, "logo", "media", "images", "logo.png"))
relink("../../notes.txt", os.path.join(top, "logo", "media", "images", "notes.png"))

open(f("received-new.png"), "wb").write(png_noise_bytes(64, random.Random(6)))
top = received_package("linked-media", ["images/kept.png", f("received-new.png")])
received_file(os.path.join(top, "outside", "images", "kept.png"), png_noise_bytes(64, random.Random(7)))
relink("../outside", os.path.join(top, "logo", "media"))

# Export Image at large render sizes: a short text, as small.kvt shows it.
for side in (10000, 16384):
    name = "image-%d.kvt" % side
    xml = ((HEAD % ("", "")).replace("1280:720:", "%d:%d:" % (side, side)) + text("Hello") + TAIL).encode()
    sizes[name] = kvt(name, [xml], len(xml))

# ---------------------------------------------------------------- pictures to add
# Files a user picks with the tool box's Image button: read before anything
# is added, some of them for long.

def png_of_texts(name, count):
    """A one-pixel PNG after count compressed texts of a few kilobytes, each
    inflating to 8 MB."""
    text = png_chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"a" * (8 << 20), 9))
    ihdr = struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)
    open(f(name), "wb").write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + text * count
                              + png_chunk(b"IDAT", zlib.compress(b"\0" * 4)) + png_chunk(b"IEND", b""))


def jpeg_of_segments(name, megabytes):
    """A real 64 x 64 JPEG after megabytes of application segments."""
    small = f("segments-small.jpg")
    subprocess.run(["convert", "-size", "64x64", "xc:red", small], check=True)
    j = open(small, "rb").read()
    os.remove(small)
    segment = b"\xff\xe1" + struct.pack(">H", 65535) + b"x" * 65533
    open(f(name), "wb").write(j[:2] + segment * ((megabytes << 20) // len(segment)) + j[2:])


def svg_of_pictures(name, count, side):
    """An SVG drawing under a PNG's name, of count large pictures inside it."""
    picture = base64.b64encode(png_one_bit_bytes(side)).decode()
    with open(f(name), "w") as s_:
        s_.write("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                 "width='%d' height='%d'>" % (side, side))
        for _ in range(count):
            s_.write("<image width='%d' height='%d' xlink:href='data:image/png;base64,%s'/>" % (side, side, picture))
        s_.write("</svg>")


png_of_texts("texts-3000.png", 3000)
jpeg_of_segments("segments-60MB.jpg", 60)
svg_of_pictures("svg-pictures.png", 8, 4000)
progressive_jpeg("jpeg-prog-10000-450.jpg", 10000, 1, 450)

for name in sorted(sizes):
    print("%-28s %9d" % (name, sizes[name]))
    if sizes[name] >= 2 << 20:
        sys.exit("%s is %d bytes, over 2 MB" % (name, sizes[name]))
