#!/usr/bin/env python3
"""Writes resources/skin/layout_main_large.xml from resources/skin/layout_main.xml.

    tools/skin_art/make_large_layout.py

The large layout, for screens 2500 pixels wide or wider, is the small one with every size,
padding, inset, item size, thumb size and dest rectangle doubled, and a few differences
besides: larger fonts and a third one for the section labels, an extra image attribute on the
mode options, and the decibel column beside the meter, whose own padding stays as it is while
its labels' paddings grow fourfold. The layout test checks the same relation, so edit the
small layout and run this rather than editing the large one by hand.
"""

import os
import re
import sys

DOUBLED = {"size", "minsize", "maxsize", "caption", "padding", "inset", "itemsize", "itempadding",
           "thumbsize", "width", "height"}
MODES = ("music", "movie", "game", "voice")
SECTION_LABELS = ("label_eq", "label_volume", "label_virtual_surround")
LARGE_FONTS = ('<Font id="0" name="MS Shell Dlg" size="18" default="true" />',
               '<Font id="1" name="MS Shell Dlg" size="32" />',
               '<Font id="2" name="MS Shell Dlg" size="26" />')

ATTRIBUTE = re.compile(r'(\w+)="([^"]*)"')


def scaled(numbers, factor):
    return ",".join(str(int(n) * factor) for n in numbers.split(","))


def scale_value(name, value, factor):
    if name in DOUBLED:
        return scaled(value, factor)
    return re.sub(r"dest='([-\d,]+)'", lambda m: "dest='%s'" % scaled(m.group(1), factor), value)


def convert(small_text):
    out = []
    in_meter_scale = after_meter = fonts_written = False
    for line in small_text.splitlines():
        stripped = line.strip()
        indent = line[:len(line) - len(line.lstrip())]
        if stripped.startswith("<Font "):
            if not fonts_written:
                out += [indent + font for font in LARGE_FONTS]
                fonts_written = True
            continue
        if stripped.startswith("<Spectrum "):
            after_meter = True
        elif after_meter and stripped.startswith("<TileLayout "):
            in_meter_scale, after_meter = True, False
        elif in_meter_scale and stripped.startswith("</TileLayout>"):
            in_meter_scale = False

        opening_meter_scale = in_meter_scale and stripped.startswith("<TileLayout ")

        def replace(m):
            name, value = m.group(1), m.group(2)
            if name == "padding" and opening_meter_scale:
                return m.group(0)
            if name == "padding" and in_meter_scale:
                return '%s="%s"' % (name, scaled(value, 4))
            return '%s="%s"' % (name, scale_value(name, value, 2))

        line = ATTRIBUTE.sub(replace, line)
        names = dict(ATTRIBUTE.findall(line))
        extra = ""
        if names.get("name") in ["option_" + mode for mode in MODES]:
            extra = ' slectedforeimage="%s-opened.png"' % names["name"][len("option_"):]
        elif names.get("name") in SECTION_LABELS:
            extra = ' font="2"'
        if extra:
            line = re.sub(r"\s*/>$", extra + " />", line)
        out.append(line)
    return "\n".join(out) + "\n"


def main():
    skin = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "skin")
    with open(os.path.join(skin, "layout_main.xml"), encoding="utf-8") as f:
        small = f.read()
    with open(os.path.join(skin, "layout_main_large.xml"), "w", encoding="utf-8", newline="\n") as f:
        f.write(convert(small))
    return 0


if __name__ == "__main__":
    sys.exit(main())
