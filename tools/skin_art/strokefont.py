"""A small geometric stroke font: just the letters the skin's captions and logo need.

Glyphs are drawn in units of the cap height, y up from the baseline. Each stroke is either a
polyline ("L", points) or an elliptical arc ("A", cx, cy, rx, ry, start, end) with angles in
degrees, counter-clockwise. Lower-case letters stand on an x-height of X.
"""

from raster import arc_points, stroke

X = 0.70

GLYPHS = {
    "A": (0.74, [("L", [(0, 0), (0.37, 1), (0.74, 0)]), ("L", [(0.14, 0.34), (0.60, 0.34)])]),
    "C": (0.84, [("A", 0.46, 0.5, 0.46, 0.5, 42, 318)]),
    "D": (0.74, [("L", [(0.24, 0), (0, 0), (0, 1), (0.24, 1)]), ("A", 0.24, 0.5, 0.50, 0.5, 90, -90)]),
    "E": (0.54, [("L", [(0.54, 1), (0, 1), (0, 0), (0.54, 0)]), ("L", [(0, 0.5), (0.46, 0.5)])]),
    "G": (0.92, [("A", 0.46, 0.5, 0.46, 0.5, 42, 360), ("L", [(0.92, 0.5), (0.54, 0.5)])]),
    "I": (0.0, [("L", [(0, 0), (0, 1)])]),
    "K": (0.62, [("L", [(0, 0), (0, 1)]), ("L", [(0.60, 1), (0.02, 0.40)]), ("L", [(0.22, 0.60), (0.62, 0)])]),
    "M": (0.86, [("L", [(0, 0), (0, 1), (0.43, 0.22), (0.86, 1), (0.86, 0)])]),
    "O": (1.0, [("A", 0.5, 0.5, 0.5, 0.5, 0, 360)]),
    "R": (0.62, [("L", [(0, 0), (0, 1), (0.30, 1)]), ("A", 0.30, 0.74, 0.27, 0.26, 90, -90),
                 ("L", [(0.30, 0.48), (0, 0.48)]), ("L", [(0.30, 0.48), (0.62, 0)])]),
    "S": (0.62, [("A", 0.31, 0.75, 0.28, 0.25, 28, 270), ("A", 0.31, 0.25, 0.31, 0.25, 90, -152)]),
    "U": (0.74, [("L", [(0, 1), (0, 0.37)]), ("A", 0.37, 0.37, 0.37, 0.37, 180, 360),
                 ("L", [(0.74, 0.37), (0.74, 1)])]),
    "V": (0.74, [("L", [(0, 1), (0.37, 0), (0.74, 1)])]),
    "e": (0.72, [("L", [(0.02, X / 2), (0.70, X / 2)]), ("A", 0.36, X / 2, 0.34, X / 2, 0, 318)]),
    "l": (0.0, [("L", [(0, 0), (0, 1.0)])]),
    "o": (0.74, [("A", 0.37, X / 2, 0.37, X / 2, 0, 360)]),
    "r": (0.40, [("L", [(0, 0), (0, X)]), ("A", 0.36, X - 0.33, 0.36, 0.33, 180, 78)]),
    "v": (0.66, [("L", [(0, X), (0.33, 0), (0.66, X)])]),
}


def text_width(text, cap, width, spacing):
    """Pixel width of `text` from the left edge of the first stroke to the right edge of the last."""
    total = 0.0
    for i, ch in enumerate(text):
        total += GLYPHS[ch][0] * cap
        if i:
            total += spacing * cap
    return total + width


def text_shapes(text, left, baseline, cap, width, spacing):
    """Capsules drawing `text` with its first stroke's left edge at `left`."""
    shapes = []
    x = left + width / 2
    for ch in text:
        advance, strokes = GLYPHS[ch]
        for s in strokes:
            if s[0] == "L":
                pts = [(x + px * cap, baseline - py * cap) for px, py in s[1]]
            else:
                _, cx, cy, rx, ry, a0, a1 = s
                pts = arc_points(x + cx * cap, baseline - cy * cap, rx * cap, ry * cap, a0, a1)
            shapes += stroke(pts, width)
        x += (advance + spacing) * cap
    return shapes
