"""Tool-box icons, the application icon and the cursors.

Each is drawn as a solid silhouette plus inner detail lines; the outline is what erosion
takes off the silhouette. Icons show outline and details in black; cursors add the inside
as white and leave the rest transparent.
"""

import math

import glyphs as g
from raster import Bitmap, Canvas


class Drawing:
    def __init__(self, size=32):
        self.shape = Canvas(size, size)
        self.detail = Canvas(size, size)
        self.size = size

    def layers(self, threshold=0.5):
        silhouette = self.shape.bitmap(threshold)
        detail = self.detail.bitmap(threshold)
        inside = Bitmap(self.size, self.size)
        for x, y in silhouette.black():
            if all(silhouette.get(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                inside.set(x, y)
        ink = Bitmap(self.size, self.size)
        for x, y in silhouette.black():
            if not inside.get(x, y) or detail.get(x, y):
                ink.set(x, y)
        return ink, inside


def rotate(points, angle, cx, cy):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def pencil(tip_x, tip_y, length, width):
    """A pencil lying at 45 degrees, its tip at the lower left."""
    d = Drawing()
    half = width / 2.0
    cone = 1.7 * width
    # Drawn pointing right along the x axis from the tip, then turned to point down-left.
    body = [(0, 0), (cone, -half), (length, -half), (length, half), (cone, half)]
    turn = lambda pts: rotate([(tip_x + x, tip_y + y) for x, y in pts], -45, tip_x, tip_y)
    d.shape.polygon(turn(body))
    band = length - 0.32 * width - 2.0
    lines = [
        [(cone, -half), (cone, half)],
        [(band, -half), (band, half)],
        [(band + 1.6, -half), (band + 1.6, half)],
        [(cone, 0), (band, 0)],
    ]
    for line in lines:
        (x0, y0), (x1, y1) = turn(line)
        d.detail.line(x0, y0, x1, y1, 0.9)
    lead = turn([(0, 0), (cone * 0.42, -half * 0.42), (cone * 0.42, half * 0.42)])
    d.detail.polygon(lead)
    return d


def eraser(corner_x, corner_y, length, height, depth):
    """A block eraser seen from the front-right, its working corner at the lower left."""
    d = Drawing()
    slant = 0.8 * depth
    front = [(corner_x, corner_y), (corner_x, corner_y - height), (corner_x + length, corner_y - height),
             (corner_x + length, corner_y)]
    top = [(corner_x, corner_y - height), (corner_x + slant, corner_y - height - depth),
           (corner_x + length + slant, corner_y - height - depth), (corner_x + length, corner_y - height)]
    side = [(corner_x + length, corner_y), (corner_x + length, corner_y - height),
            (corner_x + length + slant, corner_y - height - depth), (corner_x + length + slant, corner_y - depth)]
    for face in (front, top, side):
        d.shape.polygon(face)
    edges = [
        ((corner_x, corner_y - height), (corner_x + length, corner_y - height)),
        ((corner_x + length, corner_y), (corner_x + length, corner_y - height)),
        ((corner_x + length, corner_y - height), (corner_x + length + slant, corner_y - height - depth)),
    ]
    band = corner_x + 0.38 * length
    edges += [((band, corner_y), (band, corner_y - height)),
              ((band, corner_y - height), (band + slant, corner_y - height - depth))]
    for (x0, y0), (x1, y1) in edges:
        d.detail.line(x0, y0, x1, y1, 0.9)
    d.detail.polygon([(corner_x, corner_y), (corner_x, corner_y - height), (band, corner_y - height),
                      (band, corner_y)])
    return d


def hand(tip_x, tip_y):
    """A hand pointing up with its index finger, the finger's tip at (tip_x, tip_y)."""
    d = Drawing()
    x, y = tip_x + 0.5, tip_y
    d.shape.line(x, y + 2.0, x, y + 13.0, 4.4)
    for dx, top, width in ((3.6, 10.6, 4.2), (7.0, 11.8, 4.0), (10.2, 13.0, 3.6)):
        d.shape.line(x + dx, y + top, x + dx, y + top + 3.5, width)
    d.shape.polygon([(x - 2.2, y + 12.0), (x + 12.0, y + 13.5), (x + 12.0, y + 20.0), (x + 9.5, y + 25.0),
                     (x + 0.5, y + 25.0), (x - 2.2, y + 21.0)])
    d.shape.line(x - 1.5, y + 19.5, x - 6.0, y + 13.5, 4.0)
    for dx, top in ((1.8, 11.0), (5.3, 12.0), (8.6, 13.2)):
        d.detail.line(x + dx, y + top, x + dx, y + top + 4.0, 0.8)
    d.detail.line(x - 2.0, y + 17.8, x + 0.8, y + 20.2, 0.8)
    return d


def to_cursor(ink, inside):
    return ["".join("#" if ink.get(x, y) else "o" if inside.get(x, y) else "." for x in range(ink.width))
            for y in range(ink.height)]


def halo(bitmap):
    """The pixels around `bitmap`'s black, so a cursor's sign reads on black too."""
    out = Bitmap(bitmap.width, bitmap.height)
    for x, y in bitmap.black():
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                if not bitmap.get(x + dx, y + dy):
                    out.set(x + dx, y + dy)
    return out


ARROW = [
    "#...........",
    "##..........",
    "#o#.........",
    "#oo#........",
    "#ooo#.......",
    "#oooo#......",
    "#ooooo#.....",
    "#oooooo#....",
    "#ooooooo#...",
    "#oooooooo#..",
    "#ooooo#####.",
    "#oo#oo#.....",
    "#o#.#oo#....",
    "##..#oo#....",
    "#....#oo#...",
    ".....#oo#...",
    "......##....",
]


def arrow_with_badge(badge, backing):
    """The pointer arrow, tip at (0, 0), with a small picture below and to its right, on a
    white `backing` so that it reads on black too."""
    ink, inside = Bitmap(32, 32), Bitmap(32, 32)
    for y, row in enumerate(ARROW):
        for x, ch in enumerate(row):
            if ch == "#":
                ink.set(x, y)
            elif ch == "o":
                inside.set(x, y)
    inside.stamp(backing)
    for x, y in badge.black():
        inside.set(x, y, 0)
    ink.stamp(badge)
    return ink, inside


def clipboard_badge():
    b = Bitmap(32, 32)
    b.fill(12, 14, 24, 29)
    b.fill(13, 16, 23, 28, 0)
    b.fill(15, 12, 21, 15)
    b.fill(16, 13, 20, 14, 0)
    for row in (19, 22, 25):
        b.hline(15, 21, row)
    backing = Bitmap(32, 32)
    backing.fill(11, 13, 25, 30)
    backing.fill(14, 11, 22, 13)
    return b, backing


def key_signature_badge():
    b = Bitmap(32, 32)
    g.accidental(b, "SHARP", 19, 19)
    g.accidental(b, "FLAT", 26, 21)
    return b, halo(b)


def text_icon():
    c = Canvas(32, 32)
    c.line(15.6, 4.5, 7.0, 26.5, 1.3)
    c.line(16.0, 4.5, 24.8, 26.5, 3.2)
    c.polygon([(14.0, 4.0), (17.6, 4.0), (18.6, 6.6), (14.6, 6.6)])
    c.line(10.0, 18.5, 21.2, 18.5, 1.3)
    c.line(3.5, 27.0, 10.5, 27.0, 1.3)
    c.line(20.5, 27.0, 28.5, 27.0, 1.3)
    return c.bitmap(0.5)


def block_icon():
    b = Bitmap(32, 32)
    left, top, right, bottom = 2, 3, 29, 28
    for x in range(left, right + 1):
        if (x - left) % 4 < 2:
            b.set(x, top)
            b.set(x, bottom)
    for y in range(top, bottom + 1):
        if (y - top) % 4 < 2:
            b.set(left, y)
            b.set(right, y)
    # Two beamed eighths inside the selection.
    g.draw_mask(b, g.FILLED_HEAD, 6, 19)
    g.draw_mask(b, g.FILLED_HEAD, 16, 16)
    b.vline(13, 9, 22)
    b.vline(23, 8, 19)
    for row in (8, 9):
        g.straight_line(b, 13, row + 1, 23, row)
    return b


ICON_HEAD = [
    "...###.",
    ".######",
    "#######",
    "######.",
    ".###...",
]


def application_icon():
    """A treble clef and a note on a staff with lines 4 pixels apart."""
    b = Bitmap(32, 32)
    for row in (8, 12, 16, 20, 24):
        b.hline(0, 31, row)
    g.treble_clef(b, 3, 20, 4.2, threshold=0.45, thinnest=1.1)
    g.draw_mask(b, ICON_HEAD, 20, 14)
    b.vline(26, 2, 16)
    return b


def tool_icons():
    """The five tool-box icons and the application icon, 32 x 32."""
    return {
        "PENCIL": pencil(4, 28, 31, 7.5).layers()[0],
        "ERASER": eraser(3, 27, 19, 9, 7).layers()[0],
        "HAND": hand(13, 2).layers()[0],
        "TEXT": text_icon(),
        "BLOCK": block_icon(),
        "I_SORVEN": application_icon(),
    }


def tip(ink, score):
    """The black pixel that scores highest: where a cursor's drawing does its work."""
    return max(ink.black(), key=lambda p: score(*p))


def cursor(drawing, score):
    ink, inside = drawing
    return to_cursor(ink, inside), tip(ink, score)


def cursors():
    """Name: (rows of cursor characters, hot spot)."""
    bottom_left = lambda x, y: y - x
    return {
        "C_PENCIL": cursor(pencil(1, 30, 24, 6.0).layers(), bottom_left),
        "C_ERASER": cursor(eraser(1, 30, 15, 7, 5).layers(), lambda x, y: 2 * y - x),
        "C_HAND": cursor(hand(9, 0).layers(), lambda x, y: -2 * y - abs(x - 9)),
        "C_PASTE": cursor(arrow_with_badge(*clipboard_badge()), lambda x, y: -x - y),
        "C_KEYSIG": cursor(arrow_with_badge(*key_signature_badge()), lambda x, y: -x - y),
    }
