#!/usr/bin/env python3
"""Draws every image of the panel's skin into resources/skin/.

    tools/skin_art/draw_skin.py [--out DIR] [--sheet FILE.png]

The PNGs are committed, so the build never runs this; run it again after changing the art.
With --sheet it also writes a contact sheet of every image at four times its size, each on
the pane colour it is shown on, for reviewing the art.

Images the large layout shows at twice their size are stretched pixel for pixel, so shapes
sit on whole or half pixels where that keeps edges crisp.
"""

import argparse
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from raster import (Canvas, Capsule, Disc, Ellipse, Mask, Polygon, Rect, RoundRect, arc_points, color,
                    linear, radial, stroke)
import strokefont

ACCENT = color("#118BC4")
ACCENT_BRIGHT = color("#4CC0F2")
ACCENT_DEEP = color("#0A6594")
GLYPH_OFF = color("#4B5863")
WHITE = color("#FFFFFF")
TEXT_GREY = color("#98A6B0")
LEFT_PANE = color("#021928")
RIGHT_PANE = color("#000000")


def accent_gradient(top, bottom):
    return linear(0, top, ACCENT_BRIGHT, 0, bottom, ACCENT)


# --- master switch --------------------------------------------------------------------------

def power_symbol(cx, cy, r, width):
    shapes = stroke(arc_points(cx, cy, r, r, 122, 418), width)
    shapes += stroke([(cx, cy - r - 1.5), (cx, cy - 1.5)], width)
    return shapes


def draw_switch(on):
    c = Canvas(60, 60)
    if on:
        c.fill([Disc(30, 30, 30)], radial(30, 30, 30, color("#118BC4", 0.55), color("#118BC4", 0.0)))
        c.fill([Disc(30, 30, 26)], linear(0, 4, color("#27A7E2"), 0, 56, color("#0A6696")))
        ring = Mask(60, 60).add(Disc(30, 30, 26)).cut(Disc(30, 30, 24.5))
        c.paint(ring, linear(0, 4, color("#9EE0FF"), 0, 56, color("#1C8CC2")))
        c.fill(power_symbol(30, 31, 10, 3.4), WHITE)
    else:
        c.fill([Disc(30, 30, 26)], linear(0, 4, color("#10303F"), 0, 56, color("#061620")))
        ring = Mask(60, 60).add(Disc(30, 30, 26)).cut(Disc(30, 30, 24.5))
        c.paint(ring, color("#2E4654"))
        c.fill(power_symbol(30, 31, 10, 3.4), color("#5E6E79"))
    return c


# --- mode icons -----------------------------------------------------------------------------

def music_glyph(m):
    m.add(Ellipse(33.5, 47, 7.6, 5.6, -22), Ellipse(59.5, 43, 7.6, 5.6, -22))
    m.add(Rect(38.2, 19, 41.4, 46), Rect(64.2, 15, 67.4, 42))
    m.add(Polygon([(38.2, 17.5), (67.4, 11.5), (67.4, 19.5), (38.2, 25.5)]))
    return m


def movie_glyph(m):
    # A clapperboard: the slate, its striped band, and the striped arm raised about the hinge.
    hinge = (21.0, 24.0)

    def raised(points, angle=-17):
        a = math.radians(angle)
        ca, sa = math.cos(a), math.sin(a)
        return [(hinge[0] + (x - hinge[0]) * ca - (y - hinge[1]) * sa,
                 hinge[1] + (x - hinge[0]) * sa + (y - hinge[1]) * ca) for x, y in points]

    def striped(top, bottom, transform):
        bar = Mask(88, 86).add(Polygon(transform([(21, top), (67, top), (67, bottom), (21, bottom)])))
        inner = Mask(88, 86).add(Polygon(transform([(22.3, top + 1.3), (65.7, top + 1.3),
                                                    (65.7, bottom - 1.3), (22.3, bottom - 1.3)])))
        stripes = Mask(88, 86).add(*[Polygon(transform([(x, top), (x + 5.5, top), (x + 1, bottom), (x - 4.5, bottom)]))
                                     for x in (25, 36, 47, 58, 69)])
        return bar.cut_mask(stripes.intersect(inner))

    m.add(RoundRect(21, 33, 67, 58, 3.5))
    m.merge(striped(24, 31, lambda p: p))
    m.merge(striped(17, 24, raised))
    return m


def game_glyph(m):
    m.add(RoundRect(18, 22, 70, 45, 11.5))
    m.add(Capsule(27, 38, 23, 51, 7.5), Capsule(61, 38, 65, 51, 7.5))
    m.cut(Rect(28.25, 27.5, 31.75, 38.5), Rect(24.5, 31.25, 35.5, 34.75))
    for dx, dy in ((0, -4.3), (0, 4.3), (-4.3, 0), (4.3, 0)):
        m.cut(Disc(58 + dx, 33 + dy, 2.2))
    return m


def voice_glyph(m):
    m.add(RoundRect(36, 10, 52, 39, 8))
    for y in (19, 24, 29):
        m.cut(Capsule(39.5, y, 48.5, y, 0.9))
    m.add(*stroke(arc_points(44, 29, 14, 14, 192, 348), 3.2))
    m.add(*stroke([(44, 43.5), (44, 51.5)], 3.2))
    m.add(*stroke([(36, 52), (52, 52)], 3.2))
    return m


MODES = {"music": (music_glyph, "MUSIC"), "movie": (movie_glyph, "MOVIE"),
         "game": (game_glyph, "GAME"), "voice": (voice_glyph, "VOICE")}


def draw_mode(name, opened):
    glyph, caption = MODES[name]
    c = Canvas(88, 86)
    shape = glyph(Mask(88, 86))
    # Each glyph's box is centred on the same point, so the four icons sit level in the column.
    left, top, right, bottom = shape.bounds()
    shape.shift(44 - (left + right) / 2, 34 - (top + bottom) / 2)
    cap, width, spacing = 9.0, 1.6, 0.32
    text_w = strokefont.text_width(caption, cap, width, spacing)
    text = Mask(88, 86).add(*strokefont.text_shapes(caption, 44 - text_w / 2, 75.5, cap, width, spacing))
    if opened:
        c.paint(shape, accent_gradient(10, 56))
        c.paint(text, color("#6CCBF5"))
    else:
        c.paint(shape, GLYPH_OFF)
        c.paint(text, GLYPH_OFF)
    return c


def draw_hot_image():
    # Stretched over the whole option, so one flat translucent tint.
    c = Canvas(2, 2)
    c.fill([Rect(0, 0, 2, 2)], color("#118BC4", 0.24))
    return c


# --- posture icons --------------------------------------------------------------------------

def posture_glyph(name):
    w = 3.4
    if name == "laptop":
        lines = [[(36, 35), (15, 35), (11, 13)]]
    elif name == "stand":
        lines = [[(12, 35), (35, 35), (28, 13)]]
    elif name == "tent":
        lines = [[(12, 35), (24.5, 12), (37, 35)]]
    else:  # tablet: folded flat, the screen lying on the keyboard
        lines = [[(13, 30), (37, 30)], [(13, 35), (37, 35)]]
    shapes = []
    for line in lines:
        shapes += stroke(line, w)
    if name == "tablet":
        shapes += stroke(arc_points(37, 32.5, 2.5, 2.5, 90, -90), w)
    return Mask(49, 49).add(*shapes)


def draw_posture(name, opened):
    c = Canvas(49, 49)
    tile = Mask(49, 49).add(RoundRect(1, 1, 48, 48, 8))
    frame = Mask(49, 49).add(RoundRect(1, 1, 48, 48, 8)).cut(RoundRect(2.5, 2.5, 46.5, 46.5, 6.5))
    floor = Mask(49, 49).add(*stroke([(8, 40.5), (41, 40.5)], 1.4))
    if opened:
        c.paint(tile, color("#118BC4", 0.16))
        c.paint(frame, ACCENT)
        c.paint(floor, color("#118BC4", 0.55))
        c.paint(posture_glyph(name), accent_gradient(10, 38))
    else:
        c.paint(frame, color("#16384B"))
        c.paint(floor, color("#4B5863", 0.5))
        c.paint(posture_glyph(name), GLYPH_OFF)
    return c


# --- check boxes ----------------------------------------------------------------------------

def draw_check(state):
    c = Canvas(22, 22)
    outer = RoundRect(2, 2, 20, 20, 4)
    border = Mask(22, 22).add(outer).cut(RoundRect(4, 4, 18, 18, 2))
    if state == "checked":
        c.fill([outer], linear(0, 2, color("#2EACE6"), 0, 20, color("#0C77AA")))
        c.fill(stroke([(6.6, 11.2), (9.5, 14.2), (15.4, 7.9)], 2.5), WHITE)
    elif state == "unchecked":
        c.fill([outer], color("#06202F"))
        c.paint(border, ACCENT)
    else:
        c.fill([outer], color("#0B1217"))
        c.paint(border, color("#3A464F"))
    return c


# --- system buttons -------------------------------------------------------------------------

def draw_system_button(kind, state):
    width = 32 if kind == "min" else 60
    c = Canvas(width, 22)
    backgrounds = {
        ("min", "hot"): color("#1C3142"), ("min", "press"): color("#0C4F72"),
        ("close", "hot"): color("#E81123"), ("close", "press"): color("#A80E1C"),
    }
    if (kind, state) in backgrounds:
        c.fill([RoundRect(0, 0, width, 22, 3)], backgrounds[(kind, state)])
    ink = TEXT_GREY if state == "normal" else WHITE
    cx = width / 2
    if kind == "min":
        glyph = [Rect(cx - 5, 11, cx + 5, 12.5)]
    else:
        glyph = stroke([(cx - 5, 6), (cx + 5, 16)], 1.6) + stroke([(cx + 5, 6), (cx - 5, 16)], 1.6)
    c.fill(glyph, ink)
    return c


# --- slider tracks and thumbs ---------------------------------------------------------------

def draw_vertical_track():
    # The equaliser draws this image twice: as its track, and squeezed into the part below
    # the thumb as its bar. Rows are therefore all alike, and the groove is translucent so
    # that the doubled part below the thumb comes out brighter.
    c = Canvas(24, 180)
    c.fill([Rect(10, 0, 14, 180)], color("#118BC4", 0.42))
    c.fill([Rect(11, 0, 13, 180)], color("#3FB4EA", 0.30))
    return c


def draw_vertical_bar():
    c = Canvas(4, 2)
    c.fill([Rect(0, 0, 4, 2)], ACCENT)
    return c


def draw_horizontal_track(filled):
    # The filled part is stretched to the value's width: every column alike.
    c = Canvas(180, 24)
    if filled:
        c.fill([Rect(0, 10, 180, 14)], linear(0, 10, ACCENT_BRIGHT, 0, 14, ACCENT_DEEP))
    else:
        c.fill([RoundRect(0, 10, 180, 14, 2)], color("#118BC4", 0.42))
        c.fill([RoundRect(1, 11, 179, 13, 1)], color("#3FB4EA", 0.30))
    return c


def draw_thumb(vertical_slider, enabled):
    w, h = (24, 12) if vertical_slider else (12, 24)
    c = Canvas(w, h)
    body = RoundRect(1, 1, w - 1, h - 1, 3)
    if enabled:
        c.fill([body], linear(0, 1, color("#FFFFFF"), 0, h - 1, color("#B4C3CC")))
        mark = ACCENT
    else:
        c.fill([body], linear(0, 1, color("#56636C"), 0, h - 1, color("#3A444B")))
        mark = color("#272F35")
    if vertical_slider:
        c.fill([Rect(6, 5, 18, 7)], mark)
    else:
        c.fill([Rect(5, 6, 7, 18)], mark)
    return c


# --- logo -----------------------------------------------------------------------------------

def draw_logo():
    c = Canvas(223, 23)
    cap, width, spacing = 16.0, 2.4, 0.2
    bars = [6, 11, 17, 12, 7]
    bar_w, bar_gap = 3.0, 2.0
    emblem_w = len(bars) * bar_w + (len(bars) - 1) * bar_gap
    gap = 9.0
    text_w = strokefont.text_width("Korvel", cap, width, spacing)
    left = round((223 - (emblem_w + gap + text_w)) / 2)
    # The bars stand on the line where the letters' strokes end, both on a pixel edge.
    bottom = 21.0
    baseline = bottom - width / 2
    emblem = Mask(223, 23)
    for i, h in enumerate(bars):
        x = left + i * (bar_w + bar_gap)
        emblem.add(RoundRect(x, bottom - h, x + bar_w, bottom, 1.5))
    c.paint(emblem, accent_gradient(2, 20))
    word = Mask(223, 23).add(*strokefont.text_shapes("Korvel", left + emblem_w + gap, baseline, cap, width, spacing))
    c.paint(word, color("#E9F2F7"))
    return c


# --- the skin -------------------------------------------------------------------------------

def skin_images():
    """(file name, drawing function, pane colour it is shown on) for every image."""
    out = [("turn_on.png", lambda: draw_switch(True), LEFT_PANE),
           ("turn_off.png", lambda: draw_switch(False), LEFT_PANE)]
    for mode in ("music", "movie", "game", "voice"):
        out.append((mode + "-opened.png", lambda m=mode: draw_mode(m, True), LEFT_PANE))
        out.append((mode + "-closed.png", lambda m=mode: draw_mode(m, False), LEFT_PANE))
    out.append(("hotimage.png", draw_hot_image, LEFT_PANE))
    for posture in ("laptop", "stand", "tablet", "tent"):
        out.append((posture + "-opened.png", lambda p=posture: draw_posture(p, True), LEFT_PANE))
        out.append((posture + "-closed.png", lambda p=posture: draw_posture(p, False), LEFT_PANE))
    for state, name in (("checked", "checked"), ("unchecked", "unchecked"), ("disabled", "unchecked_disabled")):
        out.append((name + ".png", lambda s=state: draw_check(s), RIGHT_PANE))
    for kind in ("min", "close"):
        for state in ("normal", "hot", "press"):
            out.append(("%s_%s.png" % (kind, state), lambda k=kind, s=state: draw_system_button(k, s), RIGHT_PANE))
    out += [("vertical_progressbar_background.png", draw_vertical_track, RIGHT_PANE),
            ("vertical_progressbar_foreground.png", draw_vertical_bar, RIGHT_PANE),
            ("horizontal_progressbar_background.png", lambda: draw_horizontal_track(False), RIGHT_PANE),
            ("horizontal_progressbar_foreground.png", lambda: draw_horizontal_track(True), RIGHT_PANE),
            ("thumb_vertical_progress_bar.png", lambda: draw_thumb(True, True), RIGHT_PANE),
            ("thumb_vertical_progress_bar_disabled.png", lambda: draw_thumb(True, False), RIGHT_PANE),
            ("thumb_horizontal_progress_bar.png", lambda: draw_thumb(False, True), RIGHT_PANE),
            ("thumb_horizontal_progress_bar_disabled.png", lambda: draw_thumb(False, False), RIGHT_PANE),
            ("logo.png", draw_logo, RIGHT_PANE)]
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "resources", "skin"))
    parser.add_argument("--sheet", help="also write a contact sheet of every image to this PNG")
    parser.add_argument("--scale", type=int, default=4, help="the contact sheet's enlargement")
    parser.add_argument("--only", help="draw only the images whose names contain this text")
    args = parser.parse_args()

    images = [i for i in skin_images() if not args.only or args.only in i[0]]
    for name, draw, _ in images:
        draw().save_png(os.path.join(args.out, name))
    if args.sheet:
        import contact_sheet
        contact_sheet.SCALE = args.scale
        contact_sheet.write(args.sheet, [(os.path.join(args.out, n), pane) for n, _, pane in images])


if __name__ == "__main__":
    main()
