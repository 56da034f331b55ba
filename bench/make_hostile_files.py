#!/usr/bin/env python3
"""Writes the crafted files of bench_hostile.sh into a folder:

files/  pictures whose headers claim huge sizes, self-crossing star outlines,
        a FIFO
docs/   documents (each under 2 MB) that name them, or that hold too much

usage: make_hostile_files.py <folder>
"""
import math
import os
import struct
import subprocess
import sys
import zlib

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


def png_one_bit(name, side):
    row = b"\0" + b"\0" * ((side + 7) // 8)
    data = deflated(repeated(row, len(row) * side))
    ihdr = struct.pack(">IIBBBBB", side, side, 1, 0, 0, 0, 0)
    open(f(name), "wb").write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", data)
                              + png_chunk(b"IEND", b""))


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

for name in sorted(sizes):
    if sizes[name] >= 2 << 20:
        sys.exit("%s is %d bytes, over 2 MB" % (name, sizes[name]))
