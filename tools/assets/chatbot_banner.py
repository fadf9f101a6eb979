#!/usr/bin/env python3
"""Draws the local back end's chat-catalogue banner (a green band with a speech bubble holding a
shopping bag) as a PNG file, anti-aliased by the distance to each shape's edge. Standard library only.

    python3 tools/assets/chatbot_banner.py [output file]

The default file is the back end's banner folder's chatbot.png (it holds no text, so every language shows it)."""

import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 1080, 383
LEFT, RIGHT = (0x12, 0x8C, 0x4A), (0x25, 0xD3, 0x66)
WHITE = (0xFF, 0xFF, 0xFF)


def coverage(distance):
    """How much of a pixel a shape covers, from the signed distance of its centre to the edge."""
    return max(0.0, min(1.0, 0.5 - distance))


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def pixel(x, y):
    colour = mix(LEFT, RIGHT, x / (WIDTH - 1))
    # Soft rings on the right, as the other banners have.
    for cx, cy, r in ((900, 190, 150), (1010, 40, 70), (760, 320, 60)):
        colour = mix(colour, WHITE, 0.18 * coverage(circle(x, y, cx, cy, r)))
    # The bubble and its tail.
    bubble = rounded_box(x, y, 300, 175, 170, 105, 40)
    tail = max(-(y - 240), (x - 215) - (290 - y) * 0.2, -(x - 150) - (y - 240) * 0.9, (y - 330))
    colour = mix(colour, WHITE, coverage(min(bubble, tail)))
    # A bag inside the bubble: its body and handle, in the band's dark green.
    body = rounded_box(x, y, 300, 195, 60, 50, 10)
    handle = abs(circle(x, y, 300, 140, 30)) - 7 if y < 150 else 1e9
    colour = mix(colour, LEFT, coverage(min(body, handle)))
    # Three dots of a message being typed, to its right.
    for cx in (520, 570, 620):
        colour = mix(colour, WHITE, coverage(circle(x, y, cx, 190, 16)))
    return colour


def png(path):
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        for x in range(WIDTH):
            rows.extend(pixel(x + 0.5, y + 0.5))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "localbackend", "fixtures", "rovada", "banners", "chatbot.png")
    png(sys.argv[1] if len(sys.argv) > 1 else default)
