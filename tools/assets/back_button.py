#!/usr/bin/env python3
"""Draws the "back" picture of the shareables' back buttons (the shareable detail's edited image
and the image visor) as a PNG file on a transparent ground, anti-aliased by supersampling.
Standard library only: a dark chevron pointing back, which the button's tint colours (a system
button draws its picture as a template).

It is 10 x 18 points, at three pixels a point (back@3x.png): narrow, so that the button's title
keeps its room beside it in the 60-point button.

    python3 tools/assets/back_button.py [output folder]

The default folder is the content area's own pictures folder."""

import os
import struct
import sys
import zlib

# The distance to a stroke is the selling framework's tool's.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rovada_icons import segment_distance  # noqa: E402

WIDTH, HEIGHT = 30, 54
SAMPLES = 4
DARK = (0x33, 0x33, 0x33)


def back(x, y):
    # Two strokes with round ends meeting at the left, in pixels.
    width = 3.2
    if segment_distance(x, y, 26, 4, 5, 27) < width or segment_distance(x, y, 5, 27, 26, 50) < width:
        return DARK
    return None


def render():
    rows = b""
    n = SAMPLES * SAMPLES
    for py in range(HEIGHT):
        row = bytearray([0])
        for px in range(WIDTH):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if back(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                        hits += 1
            row += bytes(DARK + (round(255 * hits / n),)) if hits else bytes(4)
        rows += bytes(row)
    return rows


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "app", "features", "content", "resources", "Assets")
    path = os.path.join(folder, "back@3x.png")
    with open(path, "wb") as out:
        out.write(png(render()))
    print(os.path.normpath(path))


if __name__ == "__main__":
    main()
