#!/usr/bin/env python3
"""Draws the notebook's face pictures (the sad face of a sale that can no longer be had, the
surprised face of a sale to refresh) as PNG files with a transparent ground, from simple vector
shapes, anti-aliased by supersampling. Standard library only.

    python3 tools/assets/notebook_faces.py [output folder]

The default folder is the notebook framework's own pictures folder."""

import math
import os
import struct
import sys
import zlib

SIZE = 240          # pixels of the written picture
SAMPLES = 4         # supersampling per axis

FACE = (0xF6, 0xB9, 0x3B)
RIM = (0xD9, 0x8E, 0x12)
FEATURE = (0x4A, 0x35, 0x2A)


def distance_to_arc(x, y, cx, cy, r, start, end):
    """Distance of (x, y) to the arc of centre (cx, cy), radius r, between two angles (radians,
    counter-clockwise from the x axis with y pointing down)."""
    angle = math.atan2(cy - y, x - cx)
    if start <= angle <= end:
        return abs(math.hypot(x - cx, y - cy) - r)
    ends = [(cx + r * math.cos(a), cy - r * math.sin(a)) for a in (start, end)]
    return min(math.hypot(x - ex, y - ey) for ex, ey in ends)


def sad(x, y):
    """The colour at a point of the sad face in a 1 × 1 box, or None outside it."""
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.46:
        return None
    if d > 0.42:
        return RIM
    for ex in (0.35, 0.65):
        if math.hypot(x - ex, y - 0.40) < 0.055:
            return FEATURE
    # Brows slanting up towards the middle.
    for ex, slope in ((0.33, 0.35), (0.67, -0.35)):
        if abs(x - ex) < 0.09 and abs((y - 0.27) + slope * (x - ex)) < 0.018:
            return FEATURE
    # The mouth: the upper part of a circle below the eyes, a frown.
    if distance_to_arc(x, y, 0.5, 0.82, 0.2, math.radians(40), math.radians(140)) < 0.028:
        return FEATURE
    return FACE


def surprise(x, y):
    d = math.hypot(x - 0.5, y - 0.5)
    if d > 0.46:
        return None
    if d > 0.42:
        return RIM
    for ex in (0.35, 0.65):
        if math.hypot(x - ex, y - 0.38) < 0.06:
            return FEATURE
    for ex in (0.35, 0.65):
        if distance_to_arc(x, y, ex, 0.33, 0.1, math.radians(45), math.radians(135)) < 0.016:
            return FEATURE
    mouth = math.hypot((x - 0.5) / 0.09, (y - 0.68) / 0.11)
    if mouth < 1:
        return FEATURE
    return FACE


def render(shape):
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = shape((px + (sx + 0.5) / SAMPLES) / SIZE, (py + (sy + 0.5) / SAMPLES) / SIZE)
                    if colour:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            if a:
                row += bytes((r // a, g // a, b // a, round(255 * a / n)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "frameworks", "Tabulo", "resources", "Images")
    for name, shape in (("sad_face", sad), ("surprise_face", surprise)):
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as out:
            out.write(png(render(shape)))
        print(path)


if __name__ == "__main__":
    main()
