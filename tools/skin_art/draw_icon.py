#!/usr/bin/env python3
"""Draws the panel's icon (window and notification area) into resources/panel.ico.

    tools/skin_art/draw_icon.py [--out FILE.ico] [--sheet FILE.png]

The icon is committed, so the build never runs this. It is the logo's emblem, the five level
bars, on a tile of the left pane's colour. Each size has its own bar widths and gaps on whole
pixels, so that the 16-pixel icon the notification area shows stays crisp rather than being a
blurred copy of the large one. With --sheet it also writes the sizes enlarged on a light and
a dark taskbar colour for review.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from raster import Canvas, Mask, RoundRect, color, linear
from draw_skin import ACCENT, accent_gradient
import ico

# The logo's bar heights, tallest in the middle.
BARS = [6, 11, 17, 12, 7]

# size: (bar width, gap between bars, tallest bar, baseline, tile corner radius, frame width)
GEOMETRY = {
    16: (2, 1, 10, 13, 3, 0),
    32: (4, 1, 20, 26, 6, 1),
    48: (6, 2, 30, 39, 9, 1.5),
}


def draw_icon(size):
    bar_w, gap, tallest, baseline, radius, frame = GEOMETRY[size]
    c = Canvas(size, size)
    tile = RoundRect(0, 0, size, size, radius)
    c.fill([tile], linear(0, 0, color("#0E3A52"), 0, size, color("#021928")))
    if frame:
        ring = Mask(size, size).add(tile).cut(RoundRect(frame, frame, size - frame, size - frame, radius - frame))
        c.paint(ring, ACCENT, 0.7)
    span = len(BARS) * bar_w + (len(BARS) - 1) * gap
    left = (size - span) // 2
    bars = Mask(size, size)
    for i, h in enumerate(BARS):
        x = left + i * (bar_w + gap)
        height = max(bar_w, round(tallest * h / max(BARS)))
        bars.add(RoundRect(x, baseline - height, x + bar_w, baseline, bar_w / 2))
    c.paint(bars, accent_gradient(baseline - tallest, baseline))
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "panel.ico"))
    parser.add_argument("--sheet", help="also write the sizes enlarged to this PNG")
    args = parser.parse_args()

    canvases = [draw_icon(size) for size in sorted(GEOMETRY)]
    ico.write_ico(args.out, [(c.width, c.height, c.rgba_bytes()) for c in canvases])
    if args.sheet:
        import contact_sheet
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            images = []
            for c in canvases:
                for pane in (color("#F3F3F3"), color("#202020")):
                    png = os.path.join(folder, "icon%d_%d.png" % (c.width, len(images)))
                    c.save_png(png)
                    images.append((png, pane))
            contact_sheet.SCALE = 8
            contact_sheet.write(args.sheet, images)


if __name__ == "__main__":
    main()
