#!/usr/bin/env python3
"""Writes a one-pixel PNG of a few hundred bytes whose text chunk claims to
be 1.4 GB long: bench/make_lying_png.py out.png"""
import struct
import sys
import zlib

from make_big_png import chunk


def main():
    lying = chunk(b"tEXt", b"Comment\x00" + b"x" * 200)
    lying = struct.pack(">I", 1400 * 1000 * 1000) + lying[4:]
    pixel = chunk(b"IDAT", zlib.compress(b"\x00\x00\x00\x00"))
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0))
    with open(sys.argv[1], "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + header + lying + pixel + chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
