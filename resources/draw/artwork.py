"""Writes every picture, button face and cursor of the editor into resources/, at 1x and
drawn again for each larger scale (2x/, 3x/, 4x/ beside the 1x files).

Run with python3 from anywhere; the build embeds the files this writes.
"""

import os

import glyphs as g
import icons
from raster import picture

SCALES = (1, 2, 3, 4)

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

CELL_W, CELL_H = 32, 20

# Where the editor puts the cell: the staff's lines fall on these rows of each picture.
UP_HEAD_ROW = 15
DOWN_HEAD_ROW = 4
WHOLE_HEAD_ROW = 10
NOTE_FLAGS = {"HALF": 0, "QUARTER": 0, "EIGHTH": 1, "SIXTEENTH": 2, "THIRTY2": 3}
# Rest cells stand 2 rows below the staff's top line; clef cells too (the F line is row 4).
REST_CELL_TOP = 2
# The accidental cell sits one row below the note's, and for stem-down notes 3 rows higher
# still, which puts a stem-up note's head on row 14 and the others' on row 6 of the sign's
# cell; a whole note's flat lands on row 8, so the flat's cell takes the middle, 7.
ACCIDENTAL_ROWS = {"SHARP": (6, 14), "NATURAL": (6, 14), "FLAT": (7, 14)}
ACCIDENTAL_RIGHT = 10
DYNAMIC_BASELINE = 15
# A digit time signature's picture: the staff's five lines and a row above and below.
BEAT_H = 27
BEAT_STAFF_TOP = 1


def cell(scale):
    return picture(CELL_W, CELL_H, scale)


def note_pictures(scale):
    pictures = {}
    whole = cell(scale)
    g.note_head(whole, WHOLE_HEAD_ROW, "whole")
    pictures["B_FULLNOTE"] = whole
    for name, flags in NOTE_FLAGS.items():
        kind = "half" if name == "HALF" else "filled"
        up = cell(scale)
        g.note_head(up, UP_HEAD_ROW, kind)
        g.stem_up(up, UP_HEAD_ROW)
        g.flags_up(up, flags)
        pictures["B_%sNOTEUP" % name] = up
        down = cell(scale)
        g.note_head(down, DOWN_HEAD_ROW, kind)
        g.stem_down(down, DOWN_HEAD_ROW)
        g.flags_down(down, flags)
        pictures["B_%sNOTE" % name] = down
    # Heads alone, centred where a whole note's is, and flags alone, where a note's stand:
    # the editor draws the stem of a chord or a beamed note as a line.
    for name, kind in (("B_HEAD", "filled"), ("B_HALFHEAD", "half")):
        head = cell(scale)
        g.head_alone(head, WHOLE_HEAD_ROW, kind)
        pictures[name] = head
    for name, flags in NOTE_FLAGS.items():
        if flags == 0:
            continue
        # With the stem beside them, as the 1x masks have it; the stem line covers it anyway.
        up, down = cell(scale), cell(scale)
        g.flags_up(up, flags)
        g.flags_down(down, flags)
        reach = len(g.flag_mask(flags))
        up.vline(g.HEAD_RIGHT, 0, reach - 1)
        down.vline(g.HEAD_LEFT, CELL_H - reach, CELL_H - 1)
        pictures["B_%sFLAGUP" % name] = up
        pictures["B_%sFLAG" % name] = down
    for name, top in (("B_DOTUP", 14), ("B_DOTDOWN", 3), ("B_DOT4PAUSES", 11)):
        d = cell(scale)
        g.dot(d, 23, top)
        pictures[name] = d
    return pictures


def rest_pictures(scale):
    # The whole and half rests are drawn as rectangles on the staff; their pictures only
    # show in the cursor, with a bit of line to tell hanging from sitting.
    whole, half = cell(scale), cell(scale)
    whole.hline(9, 22, 6)
    whole.fill(11, 7, 20, 9)
    half.fill(11, 7, 20, 9)
    half.hline(9, 22, 10)
    quarter = cell(scale)
    g.quarter_rest(quarter, 1)
    eighth, sixteenth, thirty2 = cell(scale), cell(scale), cell(scale)
    # Hooks in the staff's spaces: the staff's top line is 2 rows above the cell.
    g.hook_rest(eighth, 1, 5, 17)
    g.hook_rest(sixteenth, 2, 5, 19)
    g.hook_rest(thirty2, 3, -1, 19)
    return {
        "B_FULLPAUSE": whole,
        "B_HALFPAUSE": half,
        "B_QUARTERPAUSE": quarter,
        "B_EIGHTHPAUSE": eighth,
        "B_SIXTEENTHPAUSE": sixteenth,
        "B_THIRTY2PAUSE": thirty2,
    }


def accidental_pictures(scale):
    pictures = {}
    for kind, (down_row, up_row) in ACCIDENTAL_ROWS.items():
        down, up = cell(scale), cell(scale)
        g.accidental(down, kind, ACCIDENTAL_RIGHT, down_row)
        g.accidental(up, kind, ACCIDENTAL_RIGHT, up_row)
        pictures["B_" + kind] = down
        pictures["B_%sUP" % kind] = up
        if kind == "NATURAL":
            continue
        for count in range(1, 8):
            signature = picture(60, 32, scale)
            g.key_signature(signature, kind, count)
            pictures["B_%s_%d" % (kind, count)] = signature
    return pictures


def clef_pictures(scale):
    big = picture(32, 45, scale)
    # The staff's lines fall on rows 8 to 32 of this picture; the G line is row 26.
    g.treble_clef(big, 8, 26, 6.0)
    small = cell(scale)
    g.small_treble_clef(small, 11)
    bass = cell(scale)
    g.bass_clef(bass, 10, 4)
    return {"B_KEYSOL_BIG": big, "B_KEYSOL": small, "B_KEYFA": bass}


def beat_pictures(scale):
    pictures = {}
    # The cell starts 4 rows below the staff's top, so the middle line is row 8.
    for name, cut in (("B_BEATC", False), ("B_BEATCBAR", True)):
        b = cell(scale)
        g.common_time(b, 8, cut)
        pictures[name] = b
    # Digit time signatures stand from the staff's top line (row 1) to its bottom one (row 25).
    for upper, lower in ("28", "24", "38", "34", "48", "44", "68"):
        b = picture(CELL_W, BEAT_H, scale)
        g.time_signature(b, upper, lower, BEAT_STAFF_TOP)
        pictures["B_BEAT%s%s" % (upper, lower)] = b
    return pictures


def bar_pictures(scale):
    single, double, start, end = cell(scale), cell(scale), cell(scale), cell(scale)
    single.vline(15, 0, CELL_H - 1)
    double.vline(13, 0, CELL_H - 1)
    double.vline(17, 0, CELL_H - 1)
    start.fill(12, 0, 15, CELL_H - 1)
    start.vline(18, 0, CELL_H - 1)
    end.vline(13, 0, CELL_H - 1)
    end.fill(16, 0, 19, CELL_H - 1)
    return {"B_BAR": single, "B_DOUBLEBAR": double, "B_STARTBAR": start, "B_ENDBAR": end}


def dynamic_pictures(scale):
    pictures = {}
    for name, text in (("B_FORTE", "f"), ("B_FORTISSIMO", "ff"), ("B_PIANO", "p"), ("B_PIANISSIMO", "pp")):
        b = cell(scale)
        g.dynamic(b, text, DYNAMIC_BASELINE)
        pictures[name] = b
    for name, opens_right in (("B_CRESCENDO", True), ("B_DIMINUENDO", False)):
        b = cell(scale)
        g.hairpin(b, opens_right, 4, 27, 10, 5)
        pictures[name] = b
    return pictures


def centring(bitmap):
    """How far the 1x picture's black moves to stand in the middle of its cell."""
    black = bitmap.black()
    xs = [x for x, _ in black]
    ys = [y for _, y in black]
    return (bitmap.width - 1 - max(xs) - min(xs)) // 2, (bitmap.height - 1 - max(ys) - min(ys)) // 2


def moved(drawn, shift):
    out = picture(drawn.width, drawn.height, drawn.scale)
    out.stamp(drawn, *shift)
    return out


def dot_face(scale):
    dot = cell(scale)
    if scale == 1:
        dot.fill(15, 8, 16, 11)
        dot.fill(14, 9, 17, 10)
    else:
        g.paint(dot, [("ellipse", 16.0, 10.0, 2.1, 2.1, 0)], 0, 0)
    return dot


def face_symbols():
    """Button id: the picture its face shows ("dot" for the dot button's own)."""
    notes = ["B_FULLNOTE", "B_FULLPAUSE", "B_HALFNOTEUP", "B_HALFPAUSE", "B_QUARTERNOTEUP",
             "B_QUARTERPAUSE", "B_EIGHTHNOTEUP", "B_EIGHTHPAUSE", "B_SIXTEENTHNOTEUP",
             "B_SIXTEENTHPAUSE", "B_THIRTY2NOTEUP", "B_THIRTY2PAUSE", "B_FLAT", "dot", "B_NATURAL", "B_SHARP"]
    palettes = [
        (100, notes),
        (200, ["B_KEYSOL", "B_KEYFA"]),
        (300, ["B_BEATC", "B_BEATCBAR", "B_BEAT28", "B_BEAT24", "B_BEAT38", "B_BEAT34", "B_BEAT48",
               "B_BEAT44", "B_BEAT68"]),
        (400, ["B_BAR", "B_DOUBLEBAR", "B_STARTBAR", "B_ENDBAR"]),
        (500, ["B_FORTE", "B_FORTISSIMO", "B_PIANO", "B_PIANISSIMO", "B_CRESCENDO", "B_DIMINUENDO"]),
    ]
    return {first + i: name for first, names in palettes for i, name in enumerate(names)}


def small_beats(scale):
    """The digit time signatures as the palette's faces show them, in a 20-row cell."""
    beats = {}
    for upper, lower in ("28", "24", "38", "34", "48", "44", "68"):
        b = cell(scale)
        g.small_time_signature(b, upper, lower)
        beats["B_BEAT%s%s" % (upper, lower)] = b
    return beats


def face_pictures(pictures, originals, scale):
    """Palette button faces: the symbol centred as its 1x picture (in `originals`) is, and the
    same inverted for the pressed face."""
    pictures = dict(pictures, dot=dot_face(scale), **small_beats(scale))
    originals = dict(originals, dot=dot_face(1), **small_beats(1))
    faces = {}
    for button, name in face_symbols().items():
        face = moved(pictures[name], centring(originals[name]))
        faces[str(button + 1000)] = face
        faces[str(button + 3000)] = face.inverted()
    about = about_picture(pictures, scale)
    faces["1700"] = about
    faces["3700"] = about.inverted()
    return faces


ABOUT_W, ABOUT_H = 144, 60


def about_picture(pictures, scale):
    """The About box's button: a bar of music, placed as the editor places its symbols."""
    b = picture(ABOUT_W, ABOUT_H, scale)
    left, top = 2, 16
    for k in range(0, 25, 6):
        b.hline(left, ABOUT_W - 3, top + k)
    b.stamp(pictures["B_KEYSOL_BIG"], left - 1, top - 8)
    b.stamp(pictures["B_SHARP_1"], left + 22, top - 8)
    b.stamp(pictures["B_BEAT34"], left + 50 - 16, top - BEAT_STAFF_TOP)
    for x, y, name, h in ((72, 18, "B_QUARTERNOTEUP", 15), (90, 12, "B_EIGHTHNOTE", 4),
                          (104, 6, "B_EIGHTHNOTE", 4), (122, 9, "B_QUARTERNOTE", 4)):
        b.stamp(pictures[name], left + x - 16, top + y - h)
    b.stamp(pictures["B_DOTDOWN"], left + 122 - 16, top + 9 - 4 - 1)
    end = left + ABOUT_W - 5
    b.fill(end - 3, top, end, top + 24)
    b.vline(end - 6, top, top + 24)
    return b


def write_cursor(path, name, rows, hot):
    with open(path, "w") as f:
        f.write("# %s, drawn by draw/artwork.py\nC1\n%d %d\n%d %d\n" % (name, len(rows[0]), len(rows), *hot))
        f.write("\n".join(rows) + "\n")


def folder(kind, scale):
    """Where a kind of file of that scale lives; 1x files stand in the kind's own folder."""
    path = os.path.join(RESOURCES, kind) if scale == 1 else os.path.join(RESOURCES, kind, "%dx" % scale)
    os.makedirs(path, exist_ok=True)
    return path


def pictures_at(scale):
    pictures = {}
    for part in (note_pictures, rest_pictures, accidental_pictures, clef_pictures, beat_pictures,
                 bar_pictures, dynamic_pictures):
        pictures.update(part(scale))
    return pictures


def main():
    originals = pictures_at(1)
    hot_spots = {}
    for scale in SCALES:
        pictures = dict(originals) if scale == 1 else pictures_at(scale)
        faces = face_pictures(pictures, originals, scale)
        pictures.update(icons.tool_icons(scale))
        extension = ".pbm" if scale == 1 else ".pgm"
        for kind, items in (("bitmaps", pictures), ("faces", faces)):
            for name, drawn in sorted(items.items()):
                drawn.write(os.path.join(folder(kind, scale), name + extension), "%s, drawn by draw/artwork.py" % name)
        for name, (rows, hot) in sorted(icons.cursors(scale, hot_spots).items()):
            write_cursor(os.path.join(folder("cursors", scale), name + ".cursor"), name, rows, hot)


if __name__ == "__main__":
    main()
