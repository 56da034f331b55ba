#!/usr/bin/env python3
"""Writes a size x size RGB PNG of coloured bands, row by row, so making it
takes little memory: bench/make_big_png.py out.png 16384"""
import struct
import sys
import zlib


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    path, size = sys.argv[1], int(sys.argv[2])
    # Red rises across, green changes every 64 rows, blue falls in four steps
    # down the picture; only a few distinct rows are made.
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)))
        squeeze = zlib.compressobj(6)
        rows = {}
        for y in range(size):
            band = y // 64 % 4
            blue = (255 - (y * 255) // size) & 0xC0
            row = rows.get((band, blue))
            if row is None:
                row = bytearray(b"\x00")
                for x in range(size):
                    row += bytes(((x * 255) // size, 60 * band, blue))
                rows[(band, blue)] = row = bytes(row)
            data = squeeze.compress(row)
            if data:
                out.write(chunk(b"IDAT", data))
        out.write(chunk(b"IDAT", squeeze.flush()))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
