"""The music glyphs, each drawn into a Bitmap at a given place.

Sizes follow the staff of the editor: lines 6 pixels apart, so one staff space is 6 px.
"""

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
HEADS = {"filled": FILLED_HEAD, "half": HALF_HEAD, "whole": WHOLE_HEAD}

# Flags for an up stem, stacked from a start at the stem's top, one link for each further
# flag and a tail; column 0 is the stem itself. Down stems use them upside down.
FLAG_START = ["##....", "###...", "####..", "#.###."]
FLAG_LINK = ["##.###", "###.##", "#.####"]
FLAG_TAIL = ["#..###", "#...##", "#....#", "#....#", "#...#."]


def flag_mask(count):
    return FLAG_START + FLAG_LINK * (count - 1) + FLAG_TAIL


def draw_mask(bitmap, mask, left, top, flip=False):
    rows = list(reversed(mask)) if flip else mask
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch == "#":
                bitmap.set(left + dx, top + dy)


def note_head(bitmap, centre_row, kind):
    """A head centred on column 16 and `centre_row`; kind "filled", "half" or "whole"."""
    mask = HEADS[kind]
    draw_mask(bitmap, mask, 16 - len(mask[0]) // 2, centre_row - len(mask) // 2)


def stem_up(bitmap, centre_row):
    bitmap.vline(HEAD_RIGHT, 0, centre_row)


def stem_down(bitmap, centre_row):
    bitmap.vline(HEAD_LEFT, centre_row, bitmap.height - 1)


def flags_up(bitmap, count):
    if count:
        draw_mask(bitmap, flag_mask(count), HEAD_RIGHT, 0)


def flags_down(bitmap, count):
    if count:
        mask = flag_mask(count)
        draw_mask(bitmap, mask, HEAD_LEFT, bitmap.height - len(mask), flip=True)


def dot(bitmap, left, top):
    bitmap.fill(left, top, left + 1, top + 1)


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
)
ACCIDENTALS = {"SHARP": SHARP, "NATURAL": NATURAL, "FLAT": FLAT}


def accidental(bitmap, kind, right, row):
    """The sign `kind` with its right edge in column `right`, on the note of row `row`."""
    mask, centre = ACCIDENTALS[kind]
    draw_mask(bitmap, mask, right - len(mask[0]) + 1, row - centre)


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


def quarter_rest(bitmap, top):
    draw_mask(bitmap, QUARTER_REST, 13, top)


def hook_rest(bitmap, hooks, stem_top, stem_bottom):
    """An eighth, sixteenth or thirty-second rest: a slanting stem with a ball and hook
    hanging from it every staff space, the first hook at the stem's top."""
    c = Canvas(bitmap.width, bitmap.height)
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
    bitmap.stamp(c.bitmap(0.45))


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


def treble_clef(bitmap, left, g_line_row, space, threshold=0.45, thinnest=0.0, ss=SUPERSAMPLE):
    """A treble clef whose left edge is at column `left`, curling round `g_line_row`; small
    clefs give the pen a `thinnest` width in pixels so that no stroke vanishes. Large clefs
    need less supersampling (`ss`) for the same smoothness."""
    c = Canvas(bitmap.width, bitmap.height, ss)
    g_line = g_line_row + 0.5

    def at(u, v):
        return (left + u * space, g_line - v * space)

    c.stroke([at(u, v) for u, v, _ in TREBLE_CLEF_STROKE],
             [max(thinnest, w * space) for _, _, w in TREBLE_CLEF_STROKE])
    u, v, r = TREBLE_CLEF_BALL
    x, y = at(u, v)
    c.disc(x, y, max(thinnest, r * space))
    bitmap.stamp(c.bitmap(threshold))


# At palette size the pen would vanish, so the small treble clef is drawn pixel by pixel.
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
    c = Canvas(bitmap.width, bitmap.height)
    x0, y0 = ball_col + 0.5, f_line_row + 0.5
    c.stroke([(x0 + x, y0 + y) for x, y, _ in BASS_CLEF_STROKE], [w for _, _, w in BASS_CLEF_STROKE])
    c.disc(x0, y0, BASS_CLEF_BALL_RADIUS)
    bitmap.stamp(c.bitmap(threshold))
    dot_col = ball_col + 12
    dot(bitmap, dot_col, f_line_row - 3)
    dot(bitmap, dot_col, f_line_row + 2)


# Time-signature digits, bold, two of them stacked fill the 20 rows the cell has on the staff.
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


def time_signature(bitmap, upper, lower):
    draw_mask(bitmap, DIGITS[upper], 12, 0)
    draw_mask(bitmap, DIGITS[lower], 12, 10)


def common_time(bitmap, centre_row, cut):
    """The C of common time centred on `centre_row`, with the stroke of cut time if `cut`."""
    c = Canvas(bitmap.width, bitmap.height)
    cy = centre_row + 0.5
    c.ellipse(16.0, cy, 5.6, 7.6)
    c.ellipse(16.9, cy, 3.3, 5.7, value=0)
    c.polygon([(17.5, cy - 2.4), (22.0, cy - 4.6), (22.0, cy + 5.2), (17.5, cy + 3.4)], value=0)
    c.disc(19.6, cy - 4.3, 1.5)
    bitmap.stamp(c.bitmap(0.5))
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
    ),
}


def dynamic(bitmap, text, baseline):
    """Bold italic dynamics letters, centred on column 16, standing on row `baseline`."""
    widths = [LETTERS[ch][2] for ch in text[:-1]] + [len(LETTERS[text[-1]][0][0])]
    x = 16 - sum(widths) // 2
    for ch in text:
        mask, base_row, advance = LETTERS[ch]
        draw_mask(bitmap, mask, x, baseline - base_row)
        x += advance


def straight_line(bitmap, x0, y0, x1, y1):
    """A one-pixel line from (x0, y0) to (x1, y1), both ends included."""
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
