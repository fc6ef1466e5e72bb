"""Tool-box icons, the application icon and the cursors.

Each is drawn as a solid silhouette plus inner detail lines; the outline is what erosion
takes off the silhouette. Icons show outline and details in black; cursors add the inside
as white and leave the rest transparent. Everything is drawn in 1x pixel coordinates and
again for each larger scale; a cursor's layers are black-and-white Bitmaps of its real
pixels at every scale.
"""

import math

import glyphs as g
from raster import Bitmap, Canvas, Greymap, picture


def outline_width(scale):
    """The outline's width in pixels: about a 1x pixel, a little finer at the larger scales."""
    return max(1, round(0.85 * scale))


def pixels(drawn):
    """A picture's black as a Bitmap of its own pixels: grey counts from half-covered on."""
    if drawn.scale == 1:
        return drawn
    out = Bitmap(drawn.pw, drawn.ph)
    out.rows = [[1 if v >= 128 else 0 for v in drawn.coverage[y * drawn.pw : (y + 1) * drawn.pw]]
                for y in range(drawn.ph)]
    return out


def eroded(bitmap, radius):
    """The black pixels whose every neighbour within `radius` is black too."""
    reach = [(dx, dy) for dx in range(-radius, radius + 1) for dy in range(-radius, radius + 1)
             if 0 < dx * dx + dy * dy <= radius * radius]
    out = Bitmap(bitmap.width, bitmap.height)
    for x, y in bitmap.black():
        if all(bitmap.get(x + dx, y + dy) for dx, dy in reach):
            out.set(x, y)
    return out


class Drawing:
    def __init__(self, size=32, scale=1):
        self.shape = Canvas(size, size, scale=scale)
        self.detail = Canvas(size, size, scale=scale)
        self.size = size
        self.scale = scale

    def layers(self, threshold=0.5):
        """The ink and the inside: at 1x two Bitmaps; larger, the ink as a Greymap and the
        inside as a Bitmap of its pixels."""
        if self.scale > 1:
            return self.fine_layers()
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

    def fine_layers(self):
        shape, detail = self.shape.coverage(), self.detail.coverage()
        n = self.size * self.scale
        solid = Bitmap(n, n)
        solid.rows = [[1 if v >= 128 else 0 for v in shape[y * n : (y + 1) * n]] for y in range(n)]
        inside = eroded(solid, outline_width(self.scale))
        ink = Greymap(self.size, self.size, self.scale)
        for k, v in enumerate(shape):
            ink.coverage[k] = detail[k] if inside.rows[k // n][k % n] else v
        return ink, inside


def rotate(points, angle, cx, cy):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def pencil(tip_x, tip_y, length, width, scale=1):
    """A pencil lying at 45 degrees, its tip at the lower left."""
    d = Drawing(scale=scale)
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


def eraser(corner_x, corner_y, length, height, depth, scale=1):
    """A block eraser seen from the front-right, its working corner at the lower left."""
    d = Drawing(scale=scale)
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


def hand(tip_x, tip_y, scale=1):
    """A hand pointing up with its index finger, the finger's tip at (tip_x, tip_y)."""
    d = Drawing(scale=scale)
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
    ink = pixels(ink)
    return ["".join("#" if ink.get(x, y) else "o" if inside.get(x, y) else "." for x in range(ink.width))
            for y in range(ink.height)]


def halo(bitmap, radius=1):
    """The pixels around `bitmap`'s black, so a cursor's sign reads on black too."""
    out = Bitmap(bitmap.width, bitmap.height)
    for x, y in bitmap.black():
        for dx in range(-radius, radius + 1):
            for dy in range(-radius, radius + 1):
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


# The arrow's outline for the larger scales, round the same pixels.
ARROW_SHAPE = [(0.0, 0.0), (1.0, 0.0), (11.6, 11.0), (7.3, 11.0), (9.4, 16.2), (7.1, 17.2), (4.8, 12.3),
               (0.9, 15.3), (0.0, 15.3)]


def arrow(scale):
    if scale > 1:
        d = Drawing(scale=scale)
        d.shape.polygon(ARROW_SHAPE)
        ink, inside = d.layers()
        return pixels(ink), inside
    ink, inside = Bitmap(32, 32), Bitmap(32, 32)
    for y, row in enumerate(ARROW):
        for x, ch in enumerate(row):
            if ch == "#":
                ink.set(x, y)
            elif ch == "o":
                inside.set(x, y)
    return ink, inside


def arrow_with_badge(badge, backing, scale=1):
    """The pointer arrow, tip at (0, 0), with a small picture below and to its right, on a
    white `backing` so that it reads on black too; all in the scale's own pixels."""
    ink, inside = arrow(scale)
    inside.stamp(backing)
    for x, y in badge.black():
        inside.set(x, y, 0)
    ink.stamp(badge)
    return ink, inside


def clipboard_badge(scale=1):
    b = picture(32, 32, scale)
    b.fill(12, 14, 24, 29)
    b.fill(13, 16, 23, 28, 0)
    b.fill(15, 12, 21, 15)
    b.fill(16, 13, 20, 14, 0)
    for row in (19, 22, 25):
        b.hline(15, 21, row)
    backing = picture(32, 32, scale)
    backing.fill(11, 13, 25, 30)
    backing.fill(14, 11, 22, 13)
    return pixels(b), pixels(backing)


def key_signature_badge(scale=1):
    b = picture(32, 32, scale)
    g.accidental(b, "SHARP", 19, 19)
    g.accidental(b, "FLAT", 26, 21)
    b = pixels(b)
    return b, halo(b, scale)


def text_icon(scale=1):
    c = Canvas(32, 32, scale=scale)
    c.line(15.6, 4.5, 7.0, 26.5, 1.3)
    c.line(16.0, 4.5, 24.8, 26.5, 3.2)
    c.polygon([(14.0, 4.0), (17.6, 4.0), (18.6, 6.6), (14.6, 6.6)])
    c.line(10.0, 18.5, 21.2, 18.5, 1.3)
    c.line(3.5, 27.0, 10.5, 27.0, 1.3)
    c.line(20.5, 27.0, 28.5, 27.0, 1.3)
    b = picture(32, 32, scale)
    b.stamp_canvas(c, 0.5)
    return b


def block_icon(scale=1):
    b = picture(32, 32, scale)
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
    g.draw_glyph(b, g.HEADS["filled"], 6, 19)
    g.draw_glyph(b, g.HEADS["filled"], 16, 16)
    b.vline(13, 9, 22)
    b.vline(23, 8, 19)
    if scale == 1:
        for row in (8, 9):
            g.straight_line(b, 13, row + 1, 23, row)
    else:
        g.paint(b, [("poly", [(13, 9), (24, 8), (24, 10), (13, 11)])], 0, 0)
    return b


ICON_HEAD = [
    "...###.",
    ".######",
    "#######",
    "######.",
    ".###...",
]


ICON_HEAD_SHAPES = [("ellipse", 3.5, 2.5, 3.75, 2.35, -22)]


def application_icon(scale=1):
    """A treble clef and a note on a staff with lines 4 pixels apart."""
    b = picture(32, 32, scale)
    for row in (8, 12, 16, 20, 24):
        b.hline(0, 31, row)
    g.treble_clef(b, 3, 20, 4.2, threshold=0.45, thinnest=1.1)
    g.draw_glyph(b, (ICON_HEAD, ICON_HEAD_SHAPES), 20, 14)
    b.vline(26, 2, 16)
    return b


def tool_icons(scale=1):
    """The five tool-box icons and the application icon, 32 x 32 at 1x."""
    return {
        "PENCIL": pencil(4, 28, 31, 7.5, scale).layers()[0],
        "ERASER": eraser(3, 27, 19, 9, 7, scale).layers()[0],
        "HAND": hand(13, 2, scale).layers()[0],
        "TEXT": text_icon(scale),
        "BLOCK": block_icon(scale),
        "I_SORVEN": application_icon(scale),
    }


def tip(ink, score):
    """The black pixel that scores highest: where a cursor's drawing does its work."""
    return max(ink.black(), key=lambda p: score(*p))


def cursors(scale, hot_spots):
    """Name: (rows of cursor characters, hot spot). The hot spot is found at 1x, where it is
    kept in `hot_spots`; a larger cursor's is the middle of that 1x pixel."""
    bottom_left = lambda x, y: y - x
    drawings = {
        "C_PENCIL": (pencil(1, 30, 24, 6.0, scale).layers(), bottom_left),
        "C_ERASER": (eraser(1, 30, 15, 7, 5, scale).layers(), lambda x, y: 2 * y - x),
        "C_HAND": (hand(9, 0, scale).layers(), lambda x, y: -2 * y - abs(x - 9)),
        "C_PASTE": (arrow_with_badge(*clipboard_badge(scale), scale), lambda x, y: -x - y),
        "C_KEYSIG": (arrow_with_badge(*key_signature_badge(scale), scale), lambda x, y: -x - y),
    }
    made = {}
    for name, ((ink, inside), score) in drawings.items():
        if scale == 1:
            hot_spots[name] = tip(ink, score)
        x, y = hot_spots[name]
        made[name] = (to_cursor(ink, inside), (x * scale + scale // 2, y * scale + scale // 2))
    return made
