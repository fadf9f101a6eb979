#!/usr/bin/env python3
"""Draws the selling framework's player, picker and chat-catalogue pictures (play, pause, rotate,
full screen, the slider's thumb, the lined sad illustration, the chat and catalogue icons, the
live-shopping rules' share, cart and coin icons) as PNG files on a transparent ground,
from simple vector shapes, anti-aliased by supersampling. Standard library only.

    python3 tools/assets/rovada_icons.py [output folder]

The default folder is the selling framework's own pictures folder."""

import math
import os
import struct
import sys
import zlib

SAMPLES = 4
WHITE = (0xFF, 0xFF, 0xFF)


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def inside_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def play(x, y):
    return WHITE if inside_triangle(x, y, (0.32, 0.22), (0.32, 0.78), (0.78, 0.5)) else None


def pause(x, y):
    for left in (0.28, 0.58):
        if left <= x <= left + 0.14 and 0.22 <= y <= 0.78:
            return WHITE
    return None


def rotation(x, y):
    # Three quarters of a ring, open at the top right, with an arrowhead at its end.
    r = math.hypot(x - 0.5, y - 0.52)
    angle = math.degrees(math.atan2(0.52 - y, x - 0.5)) % 360
    if abs(r - 0.26) < 0.045 and not (10 <= angle <= 80):
        return WHITE
    if inside_triangle(x, y, (0.62, 0.14), (0.86, 0.30), (0.62, 0.40)):
        return WHITE
    return None


def full_screen(x, y):
    # Four corner brackets.
    width = 0.05
    for cx, cy, sx, sy in ((0.2, 0.2, 1, 1), (0.8, 0.2, -1, 1), (0.2, 0.8, 1, -1), (0.8, 0.8, -1, -1)):
        if segment_distance(x, y, cx, cy, cx + sx * 0.22, cy) < width:
            return WHITE
        if segment_distance(x, y, cx, cy, cx, cy + sy * 0.22) < width:
            return WHITE
    return None


def thumb(x, y):
    return WHITE if math.hypot(x - 0.5, y - 0.5) < 0.46 else None


def lined_sad(x, y):
    # A face drawn in lines: the rim, two eyes and a frown.
    d = math.hypot(x - 0.5, y - 0.5)
    if abs(d - 0.42) < 0.025:
        return WHITE
    for ex in (0.36, 0.64):
        if math.hypot(x - ex, y - 0.40) < 0.045:
            return WHITE
    r = math.hypot(x - 0.5, y - 0.86)
    angle = math.degrees(math.atan2(0.86 - y, x - 0.5))
    if abs(r - 0.22) < 0.022 and 45 <= angle <= 135:
        return WHITE
    return None


GREEN = (0x25, 0xD3, 0x66)
ORANGE = (0xF2, 0x8C, 0x28)


def whatsapp(x, y):
    # A round speech bubble with its tail at the bottom left, and a handset inside.
    d = math.hypot(x - 0.52, y - 0.48)
    if inside_triangle(x, y, (0.14, 0.9), (0.28, 0.62), (0.44, 0.78)):
        return GREEN
    if d < 0.40:
        if segment_distance(x, y, 0.40, 0.36, 0.64, 0.60) < 0.07:
            return WHITE
        return GREEN
    return None


def catalog(x, y):
    # An open catalogue: two pages with lines of text, and a price tag on the right page.
    for left in (0.10, 0.52):
        if left <= x <= left + 0.38 and 0.18 <= y <= 0.82:
            if left == 0.52 and math.hypot(x - 0.71, y - 0.62) < 0.09:
                return WHITE
            for line in (0.32, 0.44, 0.56, 0.68):
                if left + 0.07 <= x <= left + 0.31 and abs(y - line) < 0.025 and not (left == 0.52 and line > 0.5):
                    return WHITE
            return ORANGE
    return None


def share(x, y):
    # Three dots joined by two strokes: the sharing sign.
    dots = ((0.74, 0.24), (0.26, 0.5), (0.74, 0.76))
    for cx, cy in dots:
        if math.hypot(x - cx, y - cy) < 0.12:
            return ORANGE
    for end in (dots[0], dots[2]):
        if segment_distance(x, y, dots[1][0], dots[1][1], end[0], end[1]) < 0.04:
            return ORANGE
    return None


def shopcart(x, y):
    # A cart: its handle, the basket (wider at the top) and two wheels.
    if segment_distance(x, y, 0.08, 0.22, 0.22, 0.22) < 0.04 or segment_distance(x, y, 0.22, 0.22, 0.32, 0.66) < 0.04:
        return ORANGE
    if 0.26 <= y <= 0.56:
        t = (y - 0.26) / 0.30
        if 0.26 + 0.04 * t <= x <= 0.88 - 0.08 * t:
            return ORANGE
    if segment_distance(x, y, 0.32, 0.66, 0.80, 0.66) < 0.04:
        return ORANGE
    for cx in (0.38, 0.74):
        if math.hypot(x - cx, y - 0.80) < 0.075:
            return ORANGE
    return None


def dolar(x, y):
    # A coin: a ring round a dollar sign (an S of two open half rings and the stroke through it).
    r = math.hypot(x - 0.5, y - 0.5)
    if abs(r - 0.42) < 0.04:
        return ORANGE
    if abs(x - 0.5) < 0.03 and 0.2 <= y <= 0.8:
        return ORANGE
    for cy, open_side in ((0.39, 1), (0.61, -1)):
        d = math.hypot(x - 0.5, y - cy)
        if abs(d - 0.11) < 0.035:
            # The upper ring opens on the right below its middle, the lower one on the left above it.
            if open_side * (x - 0.5) > 0 and open_side * (y - cy) > 0:
                continue
            return ORANGE
    return None


def render(shape, size):
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = shape((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            row += bytes((r // a, g // a, b // a, round(255 * a / n))) if a else bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels, size):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


PICTURES = (
    ("VizIcPlay", play, 32),
    ("VizIcPause", pause, 32),
    ("VizIcRotation", rotation, 32),
    ("fullScreen", full_screen, 32),
    ("qv_thumb_slider", thumb, 16),
    ("IllustrationLinedSad", lined_sad, 80),
    ("whatsapp", whatsapp, 112),
    ("catalog_whatsapp", catalog, 112),
    ("icon_share", share, 48),
    ("icon_shopcart", shopcart, 48),
    ("icon_dolar", dolar, 48),
)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "frameworks", "Rovada", "resources", "images")
    for name, shape, size in PICTURES:
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as out:
            out.write(png(render(shape, size), size))
        print(os.path.normpath(path))


if __name__ == "__main__":
    main()
