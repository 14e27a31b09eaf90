"""A review sheet: every skin image at four times its size on the pane colour it is shown on."""

from raster import read_png_rgba, write_png

SCALE = 4
MARGIN = 16
SHEET_WIDTH = 1800
SHEET_BACKGROUND = (64, 64, 64)


def write(path, images):
    """`images`: (png path, pane colour as straight floats) pairs, laid out in rows."""
    placed, x, y, row_h = [], MARGIN, MARGIN, 0
    for png, pane in images:
        w, h, rgba = read_png_rgba(png)
        cell_w, cell_h = w * SCALE + 8, h * SCALE + 8
        if x + cell_w + MARGIN > SHEET_WIDTH and x > MARGIN:
            x, y, row_h = MARGIN, y + row_h + MARGIN, 0
        placed.append((x, y, w, h, rgba, pane))
        x += cell_w + MARGIN
        row_h = max(row_h, cell_h)
    height = y + row_h + MARGIN
    sheet = bytearray(bytes(SHEET_BACKGROUND + (255,)) * (SHEET_WIDTH * height))
    for x0, y0, w, h, rgba, pane in placed:
        back = tuple(int(round(v * 255)) for v in pane[:3])
        for yy in range(h * SCALE + 8):
            for xx in range(w * SCALE + 8):
                o = ((y0 + yy) * SHEET_WIDTH + x0 + xx) * 4
                sheet[o:o + 4] = bytes(back + (255,))
        for py in range(h):
            for px in range(w):
                i = (py * w + px) * 4
                a = rgba[i + 3] / 255.0
                pixel = bytes(int(round(rgba[i + k] * a + back[k] * (1 - a))) for k in range(3)) + b"\xff"
                for sy in range(SCALE):
                    o = ((y0 + 4 + py * SCALE + sy) * SHEET_WIDTH + x0 + 4 + px * SCALE) * 4
                    sheet[o:o + 4 * SCALE] = pixel * SCALE
    write_png(path, SHEET_WIDTH, height, bytes(sheet))
