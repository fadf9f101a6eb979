#!/usr/bin/env python3
"""Draws the pictures the frameworks name but no maker ships here, as PNG files on a transparent
ground, from simple vector shapes anti-aliased by supersampling. Standard library only:

- the growth path's brand marks "logo-zodod" and "logo-vivozi" (ZKDevelopment/resources/Assets,
  at three pixels a point): a round brand-coloured seal beside three bars standing for the name;
- the magazine sheet's radio images "baseline_radio_button_checked_black_24pt" and
  "baseline_radio_button_unchecked_black_24pt" (Duridi/resources/Assets): a black ring, with a
  dot when checked, drawn as a template the view tints;
- the growth path's compact arrows "outlined-navigation-arrowctrlcompacttop", "-bottom" and
  "-right" (ZKDevelopment/resources/Assets, at three pixels a point): a grey chevron pointing up,
  down or right.

    python3 tools/assets/brand_pictures.py"""

import math
import os
import struct
import zlib

SAMPLES = 4
ZODOD = (0xEB, 0x66, 0x19)
VIVOZI = (0x62, 0x21, 0xBD)
BLACK = (0, 0, 0)


def logo(colour):
    # Coordinates in points of a 120 x 40 mark.
    def shape(x, y):
        if math.hypot(x - 20, y - 20) <= 17:
            # A white leaf cut out of the seal.
            if abs(x - 20) + abs(y - 20) * 1.8 <= 9:
                return None
            return colour
        for top, length in ((9, 72), (18, 56), (27, 64)):
            if 44 <= x <= 44 + length and top <= y <= top + 5:
                return colour
        return None
    return shape


def radio(checked):
    def shape(x, y):
        r = math.hypot(x - 12, y - 12)
        if 8 <= r <= 10:
            return BLACK
        if checked and r <= 5:
            return BLACK
        return None
    return shape


GREY = (0x5C, 0x5C, 0x5C)


def chevron(direction):
    # A 24-point square; the chevron's two strokes meet at its tip.
    points = {"top": ((6, 15), (12, 9), (18, 15)), "bottom": ((6, 9), (12, 15), (18, 9)),
              "right": ((9, 6), (15, 12), (9, 18))}[direction]

    def near(x, y, a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        t = max(0.0, min(1.0, ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (a[0] + t * dx), y - (a[1] + t * dy)) <= 1.1

    def shape(x, y):
        return GREY if near(x, y, points[0], points[1]) or near(x, y, points[1], points[2]) else None
    return shape


def render(shape, width, height, scale):
    rows = []
    for py in range(height * scale):
        row = bytearray([0])
        for px in range(width * scale):
            hits = 0
            colour = (0, 0, 0)
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shape((px + (sx + 0.5) / SAMPLES) / scale, (py + (sy + 0.5) / SAMPLES) / scale)
                    if c is not None:
                        hits += 1
                        colour = c
            row += bytes((*colour, round(255 * hits / (SAMPLES * SAMPLES))))
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels, width, height):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "frameworks")
    pictures = (
        (os.path.join(root, "ZKDevelopment", "resources", "Assets", "logo-zodod@3x.png"), logo(ZODOD), 120, 40, 3),
        (os.path.join(root, "ZKDevelopment", "resources", "Assets", "logo-vivozi@3x.png"), logo(VIVOZI), 120, 40, 3),
        (os.path.join(root, "Duridi", "resources", "Assets", "baseline_radio_button_checked_black_24pt.png"), radio(True), 24, 24, 1),
        (os.path.join(root, "Duridi", "resources", "Assets", "baseline_radio_button_unchecked_black_24pt.png"), radio(False), 24, 24, 1),
    ) + tuple((os.path.join(root, "ZKDevelopment", "resources", "Assets", f"outlined-navigation-arrowctrlcompact{d}@3x.png"),
                chevron(d), 24, 24, 3) for d in ("top", "bottom", "right"))
    for path, shape, width, height, scale in pictures:
        with open(path, "wb") as out:
            out.write(png(render(shape, width, height, scale), width * scale, height * scale))
        print(os.path.normpath(path))


if __name__ == "__main__":
    main()
