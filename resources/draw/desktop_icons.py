"""Writes the desktop's icons of the editor into data/icons/: the application icon (the
I_SORVEN picture) and the score file's document icon, each at the hicolor theme's sizes.

Run with python3 from anywhere; no packages needed. The 32-pixel application icon is I_SORVEN
itself; the other sizes draw the same staff, clef and note to their own pixel grid, in the
black and white of the editor's pictures, on an opaque white sheet so that they show on
dark panels too.
"""

import os
import struct
import zlib

import glyphs as g
import icons
from raster import Bitmap, Canvas

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data", "icons")
SIZES = (16, 32, 48, 64, 128, 256)
APPLICATION = "org.sorven.Sorven"
DOCUMENT = "application-x-sorven-score"

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
EDGE = (96, 96, 96, 255)
BLACK = (0, 0, 0, 255)


def write_png(path, pixels):
    """Pixels are rows of (r, g, b, a); written as 8-bit RGBA without filtering."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def supersampling(size):
    """The same number of samples at every size: large pictures need fewer per pixel."""
    return max(1, 256 // size)


def staff_with_note(b, left, top, width, space, line):
    """Five lines `space` apart from row `top`, a treble clef and a stem-up quarter note."""
    for k in range(5):
        row = top + round(k * space)
        b.fill(left, row, left + width - 1, row + line - 1)
    g_line = top + round(3 * space)
    g.treble_clef(b, left + round(0.1 * width), g_line, 1.05 * space, threshold=0.45,
                  thinnest=1.1, ss=supersampling(b.width))
    c = Canvas(b.width, b.height, supersampling(b.width))
    head_x = left + 0.72 * width
    head_y = top + 2 * space + line / 2
    c.ellipse(head_x, head_y, 0.78 * space, 0.55 * space, angle=-20)
    b.stamp(c.bitmap())
    stem = left + round(0.72 * width + 0.68 * space)
    b.fill(stem, top - round(1.5 * space), stem + line - 1, round(head_y))


def application_picture(size):
    if size == 32:
        return icons.application_icon()
    b = Bitmap(size, size)
    space = size / 8
    staff_with_note(b, 0, round(size / 4), size, space, max(1, round(size / 32)))
    return b


def document_picture(size):
    """A page with a folded corner, the staff and note drawn on it."""
    b = Bitmap(size, size)
    line = max(1, round(size / 32))
    left, right = round(size * 0.16), size - 1 - round(size * 0.16)
    fold = round(size * 0.25)
    staff_with_note(b, left + 2 * line, round(size * 0.4), right - left - 3 * line,
                    size / 14, line)
    return b, (left, right, fold, line)


def sheet(picture, inside):
    """Black ink of the picture where `inside` says the sheet is, its edge grey, else clear."""
    size = picture.width
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            where = inside(x, y)
            if where == "out":
                row.append(CLEAR)
            elif where == "edge":
                row.append(EDGE)
            else:
                row.append(BLACK if picture.get(x, y) else WHITE)
        rows.append(row)
    return rows


def application_icon(size):
    last = size - 1
    return sheet(application_picture(size),
                 lambda x, y: "edge" if x in (0, last) or y in (0, last) else "in")


def document_icon(size):
    picture, (left, right, fold, line) = document_picture(size)
    top, bottom = 0, size - 1

    def inside(x, y):
        if x < left or x > right:
            return "out"
        corner = x - (right - fold) + (fold - y)  # beyond the fold's diagonal when > fold
        if corner > fold:
            return "out"
        if corner > fold - line or x - left < line or right - x < line or y - top < line \
                or bottom - y < line:
            return "edge"
        if x >= right - fold and y <= fold and (x == right - fold or y == fold):
            return "edge"
        return "in"

    return sheet(picture, inside)


def main():
    for size in SIZES:
        for context, name, draw in (("apps", APPLICATION, application_icon),
                                    ("mimetypes", DOCUMENT, document_icon)):
            folder = os.path.join(ICONS, "%dx%d" % (size, size), context)
            os.makedirs(folder, exist_ok=True)
            write_png(os.path.join(folder, name + ".png"), draw(size))


if __name__ == "__main__":
    main()
