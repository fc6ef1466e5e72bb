"""The music glyphs, each drawn into a Bitmap (1x) or a Greymap (larger scales) at a
given place, in the 1x picture's pixel coordinates.

Sizes follow the staff of the editor: lines 6 pixels apart, so one staff space is 6 px.
The glyphs drawn pixel by pixel at 1x are masks; at the larger scales the same glyph is
drawn from shapes laid over its mask's box, so it keeps the mask's place and extent.
"""

import math

from raster import SUPERSAMPLE, Canvas

HEAD_LEFT = 12
HEAD_RIGHT = 19


# Heads and flags are drawn pixel by pixel: at 8 pixels wide no outline filter gives the
# tilted oval and the thick-and-thin hole of an engraved head.
FILLED_HEAD = [
    "....###.",
    ".#######",
    "########",
    "########",
    "########",
    "#######.",
    ".###....",
]
HALF_HEAD = [
    "....###.",
    ".####.##",
    "###...##",
    "##....##",
    "##...###",
    "##.####.",
    ".###....",
]
# A whole note is wider than the others; it still centres on column 16.
WHOLE_HEAD = [
    "..######..",
    ".##...###.",
    "###....###",
    "###....###",
    "###....###",
    ".###...##.",
    "..######..",
]
# The heads' shapes: tilted ovals, the half note's hole tilted more steeply than its head
# and the whole note's nearly upright, thick at its sides.
HEADS = {
    "filled": (FILLED_HEAD, [("ellipse", 4.0, 3.5, 4.3, 3.0, -22)]),
    "half": (HALF_HEAD, [("ellipse", 4.0, 3.5, 4.3, 3.0, -22), ("hole", 3.95, 3.5, 3.05, 1.2, -36)]),
    "whole": (WHOLE_HEAD, [("ellipse", 5.0, 3.5, 5.05, 3.45, 0), ("hole", 5.0, 3.5, 2.6, 1.7, 62)]),
}

# Flags for an up stem, stacked from a start at the stem's top, one link for each further
# flag and a tail; column 0 is the stem itself. Down stems use them upside down.
FLAG_START = ["##....", "###...", "####..", "#.###."]
FLAG_LINK = ["##.###", "###.##", "#.####"]
FLAG_TAIL = ["#..###", "#...##", "#....#", "#....#", "#...#."]


# Drawn from shapes, each flag stands on its own, three rows below the one above it; the
# upper ones end where the next begins, the last sweeps out into the tail.
FLAG_SPACING = 3
UPPER_FLAG = ("stroke", [(0.7, 0.8), (2.0, 1.9), (3.3, 3.1), (4.2, 4.3), (4.6, 5.2)],
              [1.6, 1.5, 1.3, 0.9, 0.5])
LAST_FLAG = ("stroke", [(0.7, 0.8), (2.0, 1.9), (3.3, 3.2), (4.3, 4.8), (4.6, 6.3), (4.4, 7.5), (3.8, 8.5)],
             [1.6, 1.7, 1.7, 1.4, 1.1, 0.9, 0.6])


def flag_mask(count):
    return FLAG_START + FLAG_LINK * (count - 1) + FLAG_TAIL


def flag_glyph(count):
    shapes = []
    for k in range(count):
        kind, points, widths = LAST_FLAG if k == count - 1 else UPPER_FLAG
        shapes.append((kind, [(x, y + FLAG_SPACING * k) for x, y in points], widths))
    return flag_mask(count), shapes


def draw_mask(bitmap, mask, left, top, flip=False):
    rows = list(reversed(mask)) if flip else mask
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch == "#":
                bitmap.set(left + dx, top + dy)


def ring(canvas, cx, cy, rx, ry, widths, angle=0.0):
    """An oval's outline, its pen's width running through `widths` once round from the right."""
    a = math.radians(angle)
    n = 96
    for k in range(n + 1):
        t = 2 * math.pi * k / n
        u, v = rx * math.cos(t), ry * math.sin(t)
        position = k / n * (len(widths) - 1)
        i = min(int(position), len(widths) - 2)
        w = widths[i] + (widths[i + 1] - widths[i]) * (position - i)
        canvas.disc(cx + u * math.cos(a) - v * math.sin(a), cy + u * math.sin(a) + v * math.cos(a), w / 2)


def paint(target, shapes, left, top, height=None, threshold=0.5):
    """Shapes in a box whose top-left is (left, top), upside down in a box `height` tall when
    given, drawn over `target` at its scale (at 1x, black where they cover `threshold`)."""

    def at(x, y):
        return left + x, top + (height - y if height is not None else y)

    turn = -1 if height is not None else 1
    c = Canvas.over(target)
    for shape in shapes:
        kind, args = shape[0], shape[1:]
        if kind == "stroke":
            c.stroke([at(x, y) for x, y in args[0]], args[1])
        elif kind == "line":
            x0, y0, x1, y1, w = args
            c.line(*at(x0, y0), *at(x1, y1), w)
        elif kind == "poly":
            c.polygon([at(x, y) for x, y in args[0]])
        elif kind in ("ellipse", "hole"):
            cx, cy, rx, ry, angle = args
            c.ellipse(*at(cx, cy), rx, ry, turn * angle, value=0 if kind == "hole" else 1)
        elif kind == "ring":
            cx, cy, rx, ry, widths, angle = args
            ring(c, *at(cx, cy), rx, ry, widths, turn * angle)
    target.stamp_canvas(c, threshold)


def draw_glyph(target, glyph, left, top, flip=False):
    """A (mask, shapes) glyph with its box's top-left at (left, top): the mask at 1x, the
    shapes at larger scales."""
    mask, shapes = glyph
    if target.scale == 1:
        draw_mask(target, mask, left, top, flip)
    else:
        paint(target, shapes, left, top, len(mask) if flip else None)


def note_head(bitmap, centre_row, kind):
    """A head centred on column 16 and `centre_row`; kind "filled", "half" or "whole"."""
    glyph = HEADS[kind]
    mask = glyph[0]
    draw_glyph(bitmap, glyph, 16 - len(mask[0]) // 2, centre_row - len(mask) // 2)


def head_alone(bitmap, centre_row, kind):
    """A head without stem, for notes whose stem the editor draws: on a beam or in a chord."""
    note_head(bitmap, centre_row, kind)


def stem_up(bitmap, centre_row):
    bitmap.vline(HEAD_RIGHT, 0, centre_row)


def stem_down(bitmap, centre_row):
    bitmap.vline(HEAD_LEFT, centre_row, bitmap.height - 1)


def flags_up(bitmap, count):
    if count:
        draw_glyph(bitmap, flag_glyph(count), HEAD_RIGHT, 0)


def flags_down(bitmap, count):
    if count:
        glyph = flag_glyph(count)
        draw_glyph(bitmap, glyph, HEAD_LEFT, bitmap.height - len(glyph[0]), flip=True)


def dot(bitmap, left, top):
    """A 2 x 2 dot at 1x, round at larger scales."""
    if bitmap.scale == 1:
        bitmap.fill(left, top, left + 1, top + 1)
    else:
        paint(bitmap, [("ellipse", 1.0, 1.0, 1.15, 1.15, 0)], left, top)


# Accidentals, each a mask with the row of the note it belongs to.
# The sharp's right stroke stands a pixel higher than its left, as engraved.
SHARP = (
    [
        ".....#.",
        "..#..#.",
        "..#.###",
        "#######",
        "####.#.",
        "..#..#.",
        "..#..#.",
        "..#.###",
        "#######",
        "####.#.",
        "..#..#.",
        "..#....",
    ],
    6,
    [
        ("line", 2.5, 1.5, 2.5, 11.5, 1.0),
        ("line", 5.5, 0.5, 5.5, 10.5, 1.0),
        ("poly", [(0.0, 3.1), (7.0, 2.1), (7.0, 3.9), (0.0, 4.9)]),
        ("poly", [(0.0, 8.1), (7.0, 7.1), (7.0, 8.9), (0.0, 9.9)]),
    ],
)
NATURAL = (
    [
        "#....",
        "#....",
        "#....",
        "#..##",
        "#####",
        "##..#",
        "#...#",
        "#..##",
        "#####",
        "##..#",
        "....#",
        "....#",
    ],
    6,
    [
        ("line", 0.5, 0.5, 0.5, 9.5, 1.0),
        ("line", 4.5, 3.5, 4.5, 11.5, 1.0),
        ("poly", [(0.2, 4.4), (4.8, 3.3), (4.8, 5.0), (0.2, 6.1)]),
        ("poly", [(0.2, 8.4), (4.8, 7.3), (4.8, 9.0), (0.2, 10.1)]),
    ],
)
FLAT = (
    [
        "#....",
        "#....",
        "#....",
        "#....",
        "#....",
        "#.##.",
        "##.##",
        "#..##",
        "#.##.",
        "###..",
        "#....",
    ],
    7,
    [
        ("line", 0.5, 0.5, 0.5, 10.5, 1.0),
        ("stroke", [(0.6, 6.9), (2.2, 5.4), (3.7, 5.3), (4.3, 6.5), (3.5, 8.3), (2.0, 9.6), (0.6, 10.5)],
         [0.5, 0.8, 1.1, 1.4, 1.2, 0.9, 0.6]),
    ],
)
ACCIDENTALS = {"SHARP": SHARP, "NATURAL": NATURAL, "FLAT": FLAT}


def accidental(bitmap, kind, right, row):
    """The sign `kind` with its right edge in column `right`, on the note of row `row`."""
    mask, centre, shapes = ACCIDENTALS[kind]
    draw_glyph(bitmap, (mask, shapes), right - len(mask[0]) + 1, row - centre)


QUARTER_REST = [
    ".#.....",
    "..#....",
    "..##...",
    "...##..",
    "...###.",
    "..####.",
    ".####..",
    ".###...",
    "..##...",
    "...##..",
    "...###.",
    "...####",
    "..####.",
    ".###...",
    "##.....",
    "##.....",
    "###....",
    ".####..",
    "..###..",
]


# A thin stroke down to the right, a thick one back, again, and the hook at the foot.
QUARTER_REST_SHAPES = [
    ("stroke", [(1.4, 0.4), (3.0, 2.2), (4.4, 3.9)], [0.8, 1.1, 1.5]),
    ("poly", [(3.2, 2.4), (6.0, 5.0), (3.8, 8.0), (1.1, 6.7)]),
    ("stroke", [(2.2, 7.4), (3.6, 9.0), (5.0, 10.4)], [0.9, 1.1, 1.5]),
    ("poly", [(4.0, 9.2), (6.9, 11.4), (4.4, 13.6), (1.7, 12.8)]),
    ("stroke", [(2.8, 13.0), (1.2, 14.6), (1.2, 16.4), (2.5, 17.8), (4.6, 18.6)], [1.9, 2.0, 2.0, 1.6, 1.0]),
]


def quarter_rest(bitmap, top):
    draw_glyph(bitmap, (QUARTER_REST, QUARTER_REST_SHAPES), 13, top)


def hook_rest(bitmap, hooks, stem_top, stem_bottom):
    """An eighth, sixteenth or thirty-second rest: a slanting stem with a ball and hook
    hanging from it every staff space, the first hook at the stem's top."""
    c = Canvas.over(bitmap)
    top_x, bottom_x = 19.6, 19.6 - (stem_bottom - stem_top) * 0.36

    def stem_x(y):
        return top_x + (bottom_x - top_x) * (y - stem_top) / (stem_bottom - stem_top)

    c.line(top_x, stem_top + 0.3, bottom_x, stem_bottom, 1.45)
    for k in range(hooks):
        join = stem_top + 6 * k + 0.4
        bx, by = stem_x(join) - 5.2, join + 1.9
        c.disc(bx, by, 1.9)
        c.stroke([(bx + 0.6, by + 1.1), (bx + 2.6, by + 1.2), (stem_x(join) - 0.9, join + 0.5),
                  (stem_x(join), join)], [1.0, 1.0, 1.1, 1.2])
    bitmap.stamp_canvas(c, 0.45)


# The treble clef as one pen stroke, in staff spaces: u to the right of the clef's left
# edge, v upwards from the G line; each point with the pen's width there, in spaces.
# It starts in the curl round the G line, winds out through the bowl, climbs to the top
# loop, and comes down as the spine to the tail, which ends in a ball.
TREBLE_CLEF_STROKE = [
    (1.70, -0.25, 0.14),
    (1.20, -0.05, 0.18),
    (1.00, 0.45, 0.22),
    (1.35, 0.90, 0.24),
    (2.05, 0.92, 0.26),
    (2.55, 0.40, 0.36),
    (2.55, -0.45, 0.40),
    (1.95, -1.10, 0.26),
    (1.00, -1.15, 0.20),
    (0.25, -0.55, 0.34),
    (0.10, 0.45, 0.40),
    (0.55, 1.45, 0.40),
    (1.45, 2.35, 0.36),
    (2.15, 3.15, 0.30),
    (2.25, 3.90, 0.20),
    (1.85, 4.35, 0.16),
    (1.30, 3.95, 0.18),
    (1.10, 3.00, 0.20),
    (1.35, 1.20, 0.20),
    (1.65, -0.80, 0.20),
    (1.75, -1.85, 0.22),
    (1.50, -2.45, 0.20),
    (1.05, -2.55, 0.20),
]
TREBLE_CLEF_BALL = (0.80, -2.12, 0.38)


def treble_clef(bitmap, left, g_line_row, space, threshold=0.45, thinnest=0.0, ss=SUPERSAMPLE, wide=1.0,
                bold=1.0):
    """A treble clef whose left edge is at column `left`, curling round `g_line_row`; small
    clefs give the pen a `thinnest` width in pixels so that no stroke vanishes, and may be
    drawn `wide`r than high with a `bold`er pen. Large clefs need less supersampling (`ss`)
    for the same smoothness at 1x."""
    c = Canvas.over(bitmap, ss)
    g_line = g_line_row + 0.5

    def at(u, v):
        return (left + u * space * wide, g_line - v * space)

    c.stroke([at(u, v) for u, v, _ in TREBLE_CLEF_STROKE],
             [max(thinnest, w * space * bold) for _, _, w in TREBLE_CLEF_STROKE])
    u, v, r = TREBLE_CLEF_BALL
    x, y = at(u, v)
    c.disc(x, y, max(thinnest, r * space * bold))
    bitmap.stamp_canvas(c, threshold)


# At palette size the pen would vanish, so the small treble clef is drawn pixel by pixel at
# 1x; larger scales draw the pen, a little wide to fill the same box.
SMALL_TREBLE_CLEF = [
    ".....##....",
    "....#..#...",
    "....#..#...",
    "....#.##...",
    "....###....",
    "....##.....",
    "...###.....",
    "..##.#.....",
    ".##..#.....",
    "##..####...",
    "##.#.#..#..",
    "##.#.#...#.",
    "##..##...#.",
    ".#...#...#.",
    ".##..#..#..",
    "..######...",
    ".....#.....",
    ".##..#.....",
    ".###.#.....",
    "..###......",
]


# The bass clef: a ball on the F line, an arc over it to the top of the staff, and a tail
# sweeping down-left; in pixels from the ball's centre, with the pen's width.
BASS_CLEF_STROKE = [
    (-0.5, -1.5, 0.9),
    (1.0, -3.5, 1.0),
    (4.0, -4.1, 1.1),
    (7.0, -3.3, 1.6),
    (8.8, -1.0, 2.3),
    (9.0, 2.0, 2.5),
    (7.8, 5.5, 2.3),
    (5.3, 9.0, 1.8),
    (2.0, 12.0, 1.3),
    (-1.5, 14.3, 0.9),
]
BASS_CLEF_BALL_RADIUS = 2.1


def bass_clef(bitmap, ball_col, f_line_row, threshold=0.45):
    """A bass clef with its ball at column `ball_col` on the F line `f_line_row`, and its two
    dots in the spaces either side of that line."""
    c = Canvas.over(bitmap)
    x0, y0 = ball_col + 0.5, f_line_row + 0.5
    c.stroke([(x0 + x, y0 + y) for x, y, _ in BASS_CLEF_STROKE], [w for _, _, w in BASS_CLEF_STROKE])
    c.disc(x0, y0, BASS_CLEF_BALL_RADIUS)
    bitmap.stamp_canvas(c, threshold)
    dot_col = ball_col + 12
    dot(bitmap, dot_col, f_line_row - 3)
    dot(bitmap, dot_col, f_line_row + 2)


# Time-signature digits, bold, two of them stacked fill the 20 rows of a palette button's face.
DIGITS = {
    "2": [
        "..#####..",
        ".##...##.",
        "##.....##",
        ".......##",
        "......##.",
        "....###..",
        "..###....",
        ".##.....#",
        "##.....##",
        "#########",
    ],
    "3": [
        ".#######.",
        "##.....##",
        "......##.",
        ".....##..",
        "....####.",
        ".......##",
        ".......##",
        "##.....##",
        "###...##.",
        ".######..",
    ],
    "4": [
        ".....###.",
        "....####.",
        "...##.##.",
        "..##..##.",
        ".##...##.",
        "##....##.",
        "#########",
        "......##.",
        "......##.",
        "....#####",
    ],
    "6": [
        "...#####.",
        ".###...##",
        "##.......",
        "##.####..",
        "###...##.",
        "##.....##",
        "##.....##",
        "##.....##",
        ".##...##.",
        "..#####..",
    ],
    "8": [
        "..#####..",
        ".##...##.",
        ".##...##.",
        "..##.##..",
        "...###...",
        ".##..###.",
        "##.....##",
        "##.....##",
        "##.....##",
        ".#######.",
    ],
}


# The digits' shapes in the same 9 x 10 box: bold strokes, thin where the pen turns.
DIGIT_SHAPES = {
    "2": [
        ("stroke", [(1.1, 2.5), (2.3, 0.9), (4.5, 0.5), (6.8, 1.2), (7.5, 3.0), (6.2, 5.1), (3.6, 7.0), (1.1, 9.0)],
         [1.9, 1.3, 1.2, 1.6, 2.0, 1.7, 1.4, 1.4]),
        ("poly", [(0.4, 8.5), (8.8, 8.5), (8.8, 10.0), (0.4, 10.0)]),
        ("line", 8.1, 8.5, 8.1, 7.2, 1.3),
    ],
    "3": [
        ("stroke", [(1.0, 1.9), (2.4, 0.7), (4.6, 0.5), (7.0, 0.9), (7.5, 2.3), (5.0, 4.4)],
         [1.6, 1.2, 1.2, 1.6, 1.7, 1.3]),
        ("stroke", [(4.2, 4.5), (6.9, 4.9), (7.9, 6.6), (7.1, 8.6), (4.5, 9.4), (2.0, 8.9), (1.0, 7.8)],
         [1.3, 1.7, 2.1, 1.9, 1.3, 1.3, 1.8]),
    ],
    "4": [
        ("poly", [(5.9, 0.0), (8.1, 0.0), (8.1, 9.6), (5.9, 9.6)]),
        ("poly", [(5.9, 0.0), (7.0, 1.4), (1.6, 6.1), (0.0, 6.1), (0.0, 5.6)]),
        ("poly", [(0.0, 6.0), (9.0, 6.0), (9.0, 7.0), (0.0, 7.0)]),
        ("poly", [(4.0, 9.0), (9.0, 9.0), (9.0, 10.0), (4.0, 10.0)]),
    ],
    "6": [
        ("stroke", [(8.3, 1.5), (6.4, 0.5), (3.7, 0.8), (1.6, 2.6), (1.0, 5.5), (1.5, 8.2), (4.4, 9.4), (7.3, 8.3),
                    (8.0, 6.0), (7.0, 4.0), (4.6, 3.4), (1.5, 4.6)],
         [1.1, 1.3, 1.4, 1.9, 2.1, 1.9, 1.3, 1.9, 2.1, 1.6, 1.2, 1.2]),
    ],
    "8": [
        ("ring", 4.5, 2.4, 2.5, 1.75, [1.7, 1.3, 1.6, 1.3, 1.7], 0),
        ("ring", 4.5, 6.9, 3.45, 2.35, [2.0, 1.4, 1.8, 1.4, 2.0], 0),
    ],
}


# Engraved, each digit of a time signature fills two staff spaces: the upper one from the top
# line to the middle line, the lower one from there to the bottom line. The digits' shapes are
# drawn in their 9 x 10 box stretched to this one, 10 wide and 13 rows high (both lines'
# rows included), and at 1x too: the masks above were made for a cell 10 rows shorter.
TIME_DIGIT_WIDTH = 10.0
TIME_DIGIT_HEIGHT = 12.6


def stretched(shapes, sx, sy):
    """The shapes in a box sx times as wide and sy times as high; pens keep their widths but
    for the stretch of a shape across its own stroke, which the mean of both takes."""
    out = []
    pen = (sx + sy) / 2
    for shape in shapes:
        kind, args = shape[0], shape[1:]
        if kind == "stroke":
            out.append((kind, [(x * sx, y * sy) for x, y in args[0]], [w * pen for w in args[1]]))
        elif kind == "line":
            x0, y0, x1, y1, w = args
            out.append((kind, x0 * sx, y0 * sy, x1 * sx, y1 * sy, w * pen))
        elif kind == "poly":
            out.append((kind, [(x * sx, y * sy) for x, y in args[0]]))
        elif kind == "ring":
            cx, cy, rx, ry, widths, angle = args
            out.append((kind, cx * sx, cy * sy, rx * sx, ry * sy, [w * pen for w in widths], angle))
        else:
            cx, cy, rx, ry, angle = args
            out.append((kind, cx * sx, cy * sy, rx * sx, ry * sy, angle))
    return out


def time_digit(bitmap, digit, left, top):
    """A digit's shapes stretched to the time signature's box, at 1x too."""
    shapes = stretched(DIGIT_SHAPES[digit], TIME_DIGIT_WIDTH / 9, TIME_DIGIT_HEIGHT / 10)
    paint(bitmap, shapes, left, top, threshold=0.42 if bitmap.scale == 1 else 0.5)


def small_time_signature(bitmap, upper, lower):
    """The digits stacked in 20 rows, as the palette's buttons show them."""
    draw_glyph(bitmap, (DIGITS[upper], DIGIT_SHAPES[upper]), 12, 0)
    draw_glyph(bitmap, (DIGITS[lower], DIGIT_SHAPES[lower]), 12, 10)


def time_signature(bitmap, upper, lower, staff_top):
    """The two digits centred on column 16, the staff's top line on row `staff_top`."""
    left = 16 - TIME_DIGIT_WIDTH / 2
    time_digit(bitmap, upper, left, staff_top + 0.2)
    time_digit(bitmap, lower, left, staff_top + 12.2)


def common_time(bitmap, centre_row, cut):
    """The C of common time centred on `centre_row`, with the stroke of cut time if `cut`."""
    c = Canvas.over(bitmap)
    cy = centre_row + 0.5
    c.ellipse(16.0, cy, 5.6, 7.6)
    c.ellipse(16.9, cy, 3.3, 5.7, value=0)
    c.polygon([(17.5, cy - 2.4), (22.0, cy - 4.6), (22.0, cy + 5.2), (17.5, cy + 3.4)], value=0)
    c.disc(19.6, cy - 4.3, 1.5)
    bitmap.stamp_canvas(c, 0.5)
    if cut:
        bitmap.vline(16, 0, bitmap.height - 1)


# Dynamics letters in bold italic, as masks with their baseline row and their advance.
LETTERS = {
    "f": (
        [
            "......###.",
            ".....##.##",
            ".....##...",
            "....###...",
            "..#######.",
            "....###...",
            "...###....",
            "...###....",
            "...###....",
            "..###.....",
            "..##......",
            "..##......",
            ".##.......",
            "##........",
        ],
        10,
        7,
        [
            ("stroke", [(9.3, 1.5), (8.2, 0.5), (6.9, 0.7), (5.8, 2.6), (4.7, 6.5), (3.6, 9.6), (2.5, 12.1), (0.9, 13.5)],
             [1.1, 1.2, 1.6, 2.3, 2.6, 2.4, 1.7, 1.1]),
            ("ellipse", 8.9, 1.6, 0.9, 0.9, 0),
            ("poly", [(2.3, 4.0), (9.0, 4.0), (9.0, 5.0), (2.3, 5.0)]),
        ],
    ),
    "p": (
        [
            "..##..###..",
            ".####...##.",
            "..##.....##",
            "..##.....##",
            ".##.....##.",
            ".###...##..",
            ".##.####...",
            ".##........",
            "##.........",
            "##.........",
            "####.......",
        ],
        6,
        11,
        [
            ("stroke", [(0.8, 1.7), (1.9, 0.7), (3.0, 0.8)], [0.9, 1.1, 1.1]),
            ("stroke", [(3.2, 0.6), (2.4, 4.5), (1.5, 8.5), (1.1, 10.3)], [2.1, 2.3, 2.1, 1.9]),
            ("stroke", [(2.9, 2.4), (5.2, 0.6), (8.0, 0.7), (9.9, 2.6), (9.0, 5.0), (6.4, 6.6), (3.6, 6.3), (2.5, 5.1)],
             [1.1, 1.2, 1.7, 2.1, 2.0, 1.4, 1.1, 1.0]),
            ("poly", [(0.0, 10.0), (4.0, 10.0), (4.0, 11.0), (0.0, 11.0)]),
        ],
    ),
}


def dynamic(bitmap, text, baseline):
    """Bold italic dynamics letters, centred on column 16, standing on row `baseline`."""
    widths = [LETTERS[ch][2] for ch in text[:-1]] + [len(LETTERS[text[-1]][0][0])]
    x = 16 - sum(widths) // 2
    for ch in text:
        mask, base_row, advance, shapes = LETTERS[ch]
        draw_glyph(bitmap, (mask, shapes), x, baseline - base_row)
        x += advance


def straight_line(bitmap, x0, y0, x1, y1):
    """A one-pixel line from (x0, y0) to (x1, y1), both ends included."""
    if bitmap.scale > 1:
        paint(bitmap, [("line", x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5, 0.95)], 0, 0)
        return
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for k in range(steps + 1):
        bitmap.set(round(x0 + (x1 - x0) * k / steps), round(y0 + (y1 - y0) * k / steps))


def hairpin(bitmap, opens_right, left, right, centre, half_height):
    open_x, point_x = (right, left) if opens_right else (left, right)
    straight_line(bitmap, open_x, centre - half_height, point_x, centre)
    straight_line(bitmap, point_x, centre, open_x, centre + half_height)


# Key signatures beside a treble clef: the note row of each sign in its picture, in the
# order the signs are written (the picture's top is 8 rows above the staff for sharps,
# 4 rows for flats).
SHARP_ROWS = [8, 17, 5, 14, 23, 11, 20]
FLAT_ROWS = [16, 7, 19, 10, 22, 13, 25]


def key_signature(bitmap, kind, count):
    rows = SHARP_ROWS if kind == "SHARP" else FLAT_ROWS
    for i in range(count):
        accidental(bitmap, kind, 10 + 8 * i, rows[i])


def small_treble_clef(bitmap, left):
    if bitmap.scale == 1:
        draw_mask(bitmap, SMALL_TREBLE_CLEF, left, 0)
    else:
        treble_clef(bitmap, left + 0.6, 12, 2.75, thinnest=1.2, wide=1.25, bold=1.35)
