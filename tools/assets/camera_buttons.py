#!/usr/bin/env python3
"""Draws the content camera's top bar buttons as PNG files on a transparent ground, from simple
vector shapes anti-aliased by supersampling. Standard library only:

- "back-camera": a white chevron pointing back;
- "rotate-camera": a white camera body between two half-turn arrows, the switch between the
  front and the back camera.

Both are 30 points square, at three pixels a point (name@3x.png).

    python3 tools/assets/camera_buttons.py [output folder]

The default folder is the content area's own pictures folder."""

import math
import os
import sys

# The shapes' helpers and the supersampled PNG writer are the selling framework's tool's.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rovada_icons import inside_triangle, png, render, segment_distance  # noqa: E402

SIZE = 90
WHITE = (0xFF, 0xFF, 0xFF)


def back(x, y):
    # Two strokes with round ends meeting at the left.
    width = 0.055
    if segment_distance(x, y, 0.62, 0.18, 0.32, 0.5) < width or segment_distance(x, y, 0.32, 0.5, 0.62, 0.82) < width:
        return WHITE
    return None


def rotate(x, y):
    # The camera: a rounded body with a lens cut out and a hump on top.
    if 0.30 <= x <= 0.70 and 0.40 <= y <= 0.66:
        if math.hypot(x - 0.5, y - 0.53) < 0.075:
            return None
        return WHITE
    if 0.42 <= x <= 0.58 and 0.35 <= y <= 0.40:
        return WHITE
    # Two arcs around it, each ending in an arrowhead: the upper one turns right, the lower left.
    r = math.hypot(x - 0.5, y - 0.52)
    angle = math.degrees(math.atan2(0.52 - y, x - 0.5)) % 360
    if abs(r - 0.38) < 0.035 and (35 <= angle <= 160 or 215 <= angle <= 340):
        return WHITE
    if inside_triangle(x, y, (0.72, 0.18), (0.90, 0.34), (0.70, 0.40)):
        return WHITE
    if inside_triangle(x, y, (0.28, 0.86), (0.10, 0.70), (0.30, 0.64)):
        return WHITE
    return None


PICTURES = (
    ("back-camera@3x", back),
    ("rotate-camera@3x", rotate),
)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "app", "features", "content", "resources", "Assets")
    for name, shape in PICTURES:
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as out:
            out.write(png(render(shape, SIZE), SIZE))
        print(os.path.normpath(path))


if __name__ == "__main__":
    main()
