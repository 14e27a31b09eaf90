"""Anti-aliased drawing with nothing but the standard library.

Shapes are rasterised as spans into a coverage mask sampled SUPERSAMPLE x SUPERSAMPLE times
per pixel; a canvas then composites a colour (or a colour function, for gradients) through
the mask. The canvas keeps premultiplied floats so that layers blend exactly, and is written
out with straight alpha as PNG wants it.
"""

import math
import struct
import zlib

SUPERSAMPLE = 8


# ---------------------------------------------------------------------------------------------
# Shapes: each answers its vertical extent and the x-intervals it covers on a horizontal line.

class Disc:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def extent(self):
        return self.cy - self.r, self.cy + self.r

    def spans(self, y):
        dy = y - self.cy
        if abs(dy) >= self.r:
            return []
        half = math.sqrt(self.r * self.r - dy * dy)
        return [(self.cx - half, self.cx + half)]


def _slab(coefficient, offset, low, high):
    """x-interval where low <= coefficient * x + offset <= high; None when empty."""
    if abs(coefficient) < 1e-12:
        return (-math.inf, math.inf) if low <= offset <= high else None
    a = (low - offset) / coefficient
    b = (high - offset) / coefficient
    return (min(a, b), max(a, b))


class Capsule:
    """A segment with round ends: every point within r of it. Convex, so one span per line."""

    def __init__(self, x0, y0, x1, y1, r):
        self.a = (x0, y0)
        self.b = (x1, y1)
        self.r = r
        length = math.hypot(x1 - x0, y1 - y0)
        self.length = length
        self.d = ((x1 - x0) / length, (y1 - y0) / length) if length > 1e-9 else (1.0, 0.0)

    def extent(self):
        return min(self.a[1], self.b[1]) - self.r, max(self.a[1], self.b[1]) + self.r

    def spans(self, y):
        parts = Disc(self.a[0], self.a[1], self.r).spans(y) + Disc(self.b[0], self.b[1], self.r).spans(y)
        if self.length > 1e-9:
            ax, ay = self.a
            dx, dy = self.d
            nx, ny = -dy, dx
            across = _slab(nx, ny * (y - ay) - nx * ax, -self.r, self.r)
            along = _slab(dx, dy * (y - ay) - dx * ax, 0.0, self.length)
            if across and along:
                lo, hi = max(across[0], along[0]), min(across[1], along[1])
                if lo < hi:
                    parts.append((lo, hi))
        if not parts:
            return []
        return [(min(p[0] for p in parts), max(p[1] for p in parts))]


class Polygon:
    """Even-odd filled polygon."""

    def __init__(self, points):
        self.points = list(points)

    def extent(self):
        ys = [p[1] for p in self.points]
        return min(ys), max(ys)

    def spans(self, y):
        xs = []
        pts = self.points
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
            if (y0 <= y < y1) or (y1 <= y < y0):
                xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        return [(xs[i], xs[i + 1]) for i in range(0, len(xs) - 1, 2)]


class RoundRect:
    def __init__(self, x0, y0, x1, y1, r):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1
        self.r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)

    def extent(self):
        return self.y0, self.y1

    def spans(self, y):
        if not (self.y0 <= y < self.y1):
            return []
        r = self.r
        if y < self.y0 + r:
            dy = self.y0 + r - y
        elif y > self.y1 - r:
            dy = y - (self.y1 - r)
        else:
            return [(self.x0, self.x1)]
        inset = r - math.sqrt(max(0.0, r * r - dy * dy))
        return [(self.x0 + inset, self.x1 - inset)]


def Rect(x0, y0, x1, y1):
    return RoundRect(x0, y0, x1, y1, 0)


def ellipse_points(cx, cy, rx, ry, angle=0.0, count=96):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return out


def Ellipse(cx, cy, rx, ry, angle=0.0):
    return Polygon(ellipse_points(cx, cy, rx, ry, angle))


def arc_points(cx, cy, rx, ry, start, end, step=0.35):
    """Points along an elliptical arc; angles in degrees, counter-clockwise on screen
    (y grows downwards, so a positive angle goes up)."""
    sweep = math.radians(end - start)
    length = abs(sweep) * max(rx, ry)
    count = max(2, int(math.ceil(length / step)) + 1)
    out = []
    for i in range(count):
        t = math.radians(start) + sweep * i / (count - 1)
        out.append((cx + rx * math.cos(t), cy - ry * math.sin(t)))
    return out


def stroke(points, width, closed=False):
    """Capsules along a polyline: round caps and round joins."""
    pts = list(points)
    if closed:
        pts.append(pts[0])
    r = width / 2
    if len(pts) == 1:
        return [Disc(pts[0][0], pts[0][1], r)]
    return [Capsule(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], r) for i in range(len(pts) - 1)]


# ---------------------------------------------------------------------------------------------

class Mask:
    """Coverage samples of a width x height pixel area; shapes are added or cut out."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [bytearray(width * SUPERSAMPLE) for _ in range(height * SUPERSAMPLE)]

    def _apply(self, shapes, value):
        s = SUPERSAMPLE
        limit = self.width * s
        for shape in shapes if isinstance(shapes, (list, tuple)) else [shapes]:
            top, bottom = shape.extent()
            first = max(0, int(math.floor(top * s - 0.5)))
            last = min(self.height * s - 1, int(math.ceil(bottom * s - 0.5)))
            for sy in range(first, last + 1):
                y = (sy + 0.5) / s
                row = self.rows[sy]
                for x0, x1 in shape.spans(y):
                    k0 = max(0, int(math.ceil(x0 * s - 0.5)))
                    k1 = min(limit, int(math.ceil(x1 * s - 0.5)))
                    if k1 > k0:
                        row[k0:k1] = (b"\x01" if value else b"\x00") * (k1 - k0)
        return self

    def add(self, *shapes):
        for shape in shapes:
            self._apply(shape, 1)
        return self

    def cut(self, *shapes):
        for shape in shapes:
            self._apply(shape, 0)
        return self

    def merge(self, other):
        for mine, theirs in zip(self.rows, other.rows):
            for k in range(len(mine)):
                if theirs[k]:
                    mine[k] = 1
        return self

    def intersect(self, other):
        for mine, theirs in zip(self.rows, other.rows):
            for k in range(len(mine)):
                if not theirs[k]:
                    mine[k] = 0
        return self

    def cut_mask(self, other):
        for mine, theirs in zip(self.rows, other.rows):
            for k in range(len(mine)):
                if theirs[k]:
                    mine[k] = 0
        return self

    def bounds(self):
        """(left, top, right, bottom) of the covered samples, in pixels; None when empty."""
        s = SUPERSAMPLE
        rows = [i for i, r in enumerate(self.rows) if any(r)]
        if not rows:
            return None
        left = min(r.index(1) for r in self.rows if any(r))
        right = max(len(r) - r[::-1].index(1) for r in self.rows if any(r))
        return left / s, rows[0] / s, right / s, (rows[-1] + 1) / s

    def shift(self, dx, dy):
        """Moves the coverage by whole samples nearest to (dx, dy) pixels."""
        s = SUPERSAMPLE
        kx, ky = int(round(dx * s)), int(round(dy * s))
        width = len(self.rows[0])
        blank = bytearray(width)
        moved = []
        for i in range(len(self.rows)):
            j = i - ky
            src = self.rows[j] if 0 <= j < len(self.rows) else blank
            if kx > 0:
                row = bytearray(kx) + src[:width - kx]
            elif kx < 0:
                row = src[-kx:] + bytearray(-kx)
            else:
                row = bytearray(src)
            moved.append(row)
        self.rows = moved
        return self

    def coverage(self):
        s = SUPERSAMPLE
        full = float(s * s)
        out = [0.0] * (self.width * self.height)
        for py in range(self.height):
            rows = self.rows[py * s:(py + 1) * s]
            if not any(any(r) for r in rows):
                continue
            for px in range(self.width):
                total = 0
                for r in rows:
                    total += sum(r[px * s:(px + 1) * s])
                if total:
                    out[py * self.width + px] = total / full
        return out


def color(hex_text, alpha=None):
    """'#RRGGBB' or '#AARRGGBB' as straight floats (r, g, b, a)."""
    h = hex_text.lstrip("#")
    if len(h) == 8:
        a, h = int(h[:2], 16) / 255.0, h[2:]
    else:
        a = 1.0
    if alpha is not None:
        a = alpha
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, a)


def mix(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(4))


def linear(x0, y0, c0, x1, y1, c1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    return lambda x, y: mix(c0, c1, ((x - x0) * dx + (y - y0) * dy) / length2)


def radial(cx, cy, r, c0, c1):
    return lambda x, y: mix(c0, c1, math.hypot(x - cx, y - cy) / r)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied

    def paint(self, mask, fill, opacity=1.0):
        """Source-over of `fill` (a colour or a function of the pixel centre) through `mask`."""
        cov = mask.coverage()
        w = self.width
        for i, c in enumerate(cov):
            if c <= 0.0:
                continue
            src = fill((i % w) + 0.5, (i // w) + 0.5) if callable(fill) else fill
            a = src[3] * c * opacity
            if a <= 0.0:
                continue
            d = self.px[i]
            keep = 1.0 - a
            d[0] = src[0] * a + d[0] * keep
            d[1] = src[1] * a + d[1] * keep
            d[2] = src[2] * a + d[2] * keep
            d[3] = a + d[3] * keep
        return self

    def fill(self, shapes, fill, opacity=1.0):
        return self.paint(Mask(self.width, self.height).add(*shapes), fill, opacity)

    def erase(self, mask):
        for i, c in enumerate(mask.coverage()):
            if c > 0.0:
                d = self.px[i]
                for k in range(4):
                    d[k] *= 1.0 - c
        return self

    def rgba_bytes(self):
        out = bytearray()
        for r, g, b, a in self.px:
            if a <= 1e-6:
                out += b"\x00\x00\x00\x00"
                continue
            a = min(1.0, a)
            out += bytes(max(0, min(255, int(round(v / a * 255)))) for v in (r, g, b))
            out.append(int(round(a * 255)))
        return bytes(out)

    def save_png(self, path):
        write_png(path, self.width, self.height, self.rgba_bytes())


def write_png(path, width, height, rgba):
    """8-bit RGBA (colour type 6), no interlace, filter 'none' on every row."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride:(y + 1) * stride] for y in range(height))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def read_png_rgba(path):
    """Reads back what write_png writes (8-bit RGBA, any filter), for the contact sheet."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = prev[i]
            ul = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - ul
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - ul)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else ul)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, b"".join(rows)
