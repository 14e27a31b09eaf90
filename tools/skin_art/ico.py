"""Writes Windows .ico files from straight-alpha RGBA images.

Every image is stored as a 32-bit DIB with its AND mask, not as PNG: LoadIcon reads that form
on every Windows version and under Wine, and at 48 pixels and below the size hardly differs.
"""

import struct


def dib_entry(width, height, rgba):
    """The image as the icon format's DIB: a header whose height counts the XOR bitmap and
    the AND mask together, BGRA rows bottom-up, then the 1-bit mask rows padded to 32 bits."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = bytearray()
    for y in range(height - 1, -1, -1):
        for x in range(width):
            r, g, b, a = rgba[(y * width + x) * 4:(y * width + x) * 4 + 4]
            colour += bytes((b, g, r, a))
    mask_stride = ((width + 31) // 32) * 4
    mask = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(width):
            # A set bit is transparent where a system draws the icon without alpha.
            if rgba[(y * width + x) * 4 + 3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(colour) + bytes(mask)


def write_ico(path, images):
    """`images`: (width, height, rgba bytes) for each size, smallest first."""
    entries = [dib_entry(w, h, rgba) for w, h, rgba in images]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for (w, h, _), data in zip(images, entries):
        # A width or height of 256 is written as 0; the sizes drawn here stay below that.
        directory += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(directory + b"".join(entries))
