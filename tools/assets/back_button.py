#!/usr/bin/env python3
"""Draws the "back" picture of the shareables' back buttons (the shareable detail's edited image
and the image visor) as a PNG file on a transparent ground, from simple vector shapes
anti-aliased by supersampling. Standard library only: a dark chevron pointing back, which the
button's tint colours (a system button draws its picture as a template).

It is 20 points square, at three pixels a point (back@3x.png).

    python3 tools/assets/back_button.py [output folder]

The default folder is the content area's own pictures folder."""

import os
import sys

# The shapes' helpers and the supersampled PNG writer are the selling framework's tool's.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from rovada_icons import png, render, segment_distance  # noqa: E402

SIZE = 60
DARK = (0x33, 0x33, 0x33)


def back(x, y):
    # Two strokes with round ends meeting at the left.
    width = 0.06
    if segment_distance(x, y, 0.60, 0.16, 0.28, 0.5) < width or segment_distance(x, y, 0.28, 0.5, 0.60, 0.84) < width:
        return DARK
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "app", "features", "content", "resources", "Assets")
    path = os.path.join(folder, "back@3x.png")
    with open(path, "wb") as out:
        out.write(png(render(back, SIZE), SIZE))
    print(os.path.normpath(path))


if __name__ == "__main__":
    main()
