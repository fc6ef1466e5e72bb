"""Writes every picture, button face and cursor of the editor into resources/.

Run with python3 from anywhere; the build embeds the files this writes.
"""

import os

import glyphs as g
import icons
from raster import Bitmap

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


def cell():
    return Bitmap(CELL_W, CELL_H)


def note_pictures():
    pictures = {}
    whole = cell()
    g.note_head(whole, WHOLE_HEAD_ROW, "whole")
    pictures["B_FULLNOTE"] = whole
    for name, flags in NOTE_FLAGS.items():
        kind = "half" if name == "HALF" else "filled"
        up = cell()
        g.note_head(up, UP_HEAD_ROW, kind)
        g.stem_up(up, UP_HEAD_ROW)
        g.flags_up(up, flags)
        pictures["B_%sNOTEUP" % name] = up
        down = cell()
        g.note_head(down, DOWN_HEAD_ROW, kind)
        g.stem_down(down, DOWN_HEAD_ROW)
        g.flags_down(down, flags)
        pictures["B_%sNOTE" % name] = down
    for name, top in (("B_DOTUP", 14), ("B_DOTDOWN", 3), ("B_DOT4PAUSES", 11)):
        d = cell()
        g.dot(d, 23, top)
        pictures[name] = d
    return pictures


def rest_pictures():
    # The whole and half rests are drawn as rectangles on the staff; their pictures only
    # show in the cursor, with a bit of line to tell hanging from sitting.
    whole, half = cell(), cell()
    whole.hline(9, 22, 6)
    whole.fill(11, 7, 20, 9)
    half.fill(11, 7, 20, 9)
    half.hline(9, 22, 10)
    quarter = cell()
    g.quarter_rest(quarter, 1)
    eighth, sixteenth, thirty2 = cell(), cell(), cell()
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


def accidental_pictures():
    pictures = {}
    for kind, (down_row, up_row) in ACCIDENTAL_ROWS.items():
        down, up = cell(), cell()
        g.accidental(down, kind, ACCIDENTAL_RIGHT, down_row)
        g.accidental(up, kind, ACCIDENTAL_RIGHT, up_row)
        pictures["B_" + kind] = down
        pictures["B_%sUP" % kind] = up
        if kind == "NATURAL":
            continue
        for count in range(1, 8):
            signature = Bitmap(60, 32)
            g.key_signature(signature, kind, count)
            pictures["B_%s_%d" % (kind, count)] = signature
    return pictures


def clef_pictures():
    big = Bitmap(32, 45)
    # The staff's lines fall on rows 8 to 32 of this picture; the G line is row 26.
    g.treble_clef(big, 8, 26, 6.0)
    small = cell()
    g.draw_mask(small, g.SMALL_TREBLE_CLEF, 11, 0)
    bass = cell()
    g.bass_clef(bass, 10, 4)
    return {"B_KEYSOL_BIG": big, "B_KEYSOL": small, "B_KEYFA": bass}


def beat_pictures():
    pictures = {}
    # The cell starts 4 rows below the staff's top, so the middle line is row 8.
    for name, cut in (("B_BEATC", False), ("B_BEATCBAR", True)):
        b = cell()
        g.common_time(b, 8, cut)
        pictures[name] = b
    for upper, lower in ("28", "24", "38", "34", "48", "44", "68"):
        b = cell()
        g.time_signature(b, upper, lower)
        pictures["B_BEAT%s%s" % (upper, lower)] = b
    return pictures


def bar_pictures():
    single, double, start, end = cell(), cell(), cell(), cell()
    single.vline(15, 0, CELL_H - 1)
    double.vline(13, 0, CELL_H - 1)
    double.vline(17, 0, CELL_H - 1)
    start.fill(12, 0, 15, CELL_H - 1)
    start.vline(18, 0, CELL_H - 1)
    end.vline(13, 0, CELL_H - 1)
    end.fill(16, 0, 19, CELL_H - 1)
    return {"B_BAR": single, "B_DOUBLEBAR": double, "B_STARTBAR": start, "B_ENDBAR": end}


def dynamic_pictures():
    pictures = {}
    for name, text in (("B_FORTE", "f"), ("B_FORTISSIMO", "ff"), ("B_PIANO", "p"), ("B_PIANISSIMO", "pp")):
        b = cell()
        g.dynamic(b, text, DYNAMIC_BASELINE)
        pictures[name] = b
    for name, opens_right in (("B_CRESCENDO", True), ("B_DIMINUENDO", False)):
        b = cell()
        g.hairpin(b, opens_right, 4, 27, 10, 5)
        pictures[name] = b
    return pictures


def centred(picture):
    """The picture's black moved to the middle of a fresh cell of the same size."""
    black = picture.black()
    xs = [x for x, _ in black]
    ys = [y for _, y in black]
    dx = (picture.width - 1 - max(xs) - min(xs)) // 2
    dy = (picture.height - 1 - max(ys) - min(ys)) // 2
    out = Bitmap(picture.width, picture.height)
    out.stamp(picture, dx, dy)
    return out


def inverted(picture):
    out = Bitmap(picture.width, picture.height)
    for y in range(picture.height):
        for x in range(picture.width):
            out.set(x, y, 1 - picture.get(x, y))
    return out


def face_pictures(pictures):
    """Palette button faces: the symbol centred, and the same inverted for the pressed face."""
    notes = ["B_FULLNOTE", "B_FULLPAUSE", "B_HALFNOTEUP", "B_HALFPAUSE", "B_QUARTERNOTEUP",
             "B_QUARTERPAUSE", "B_EIGHTHNOTEUP", "B_EIGHTHPAUSE", "B_SIXTEENTHNOTEUP",
             "B_SIXTEENTHPAUSE", "B_THIRTY2NOTEUP", "B_THIRTY2PAUSE"]
    dot = cell()
    dot.fill(15, 8, 16, 11)
    dot.fill(14, 9, 17, 10)
    shown = {100 + i: pictures[name] for i, name in enumerate(notes)}
    shown.update({112: pictures["B_FLAT"], 113: dot, 114: pictures["B_NATURAL"], 115: pictures["B_SHARP"]})
    for i, name in enumerate(["B_KEYSOL", "B_KEYFA"]):
        shown[200 + i] = pictures[name]
    beats = ["B_BEATC", "B_BEATCBAR", "B_BEAT28", "B_BEAT24", "B_BEAT38", "B_BEAT34", "B_BEAT48",
             "B_BEAT44", "B_BEAT68"]
    for i, name in enumerate(beats):
        shown[300 + i] = pictures[name]
    for i, name in enumerate(["B_BAR", "B_DOUBLEBAR", "B_STARTBAR", "B_ENDBAR"]):
        shown[400 + i] = pictures[name]
    dynamics = ["B_FORTE", "B_FORTISSIMO", "B_PIANO", "B_PIANISSIMO", "B_CRESCENDO", "B_DIMINUENDO"]
    for i, name in enumerate(dynamics):
        shown[500 + i] = pictures[name]
    faces = {}
    for button, picture in shown.items():
        face = centred(picture)
        faces[str(button + 1000)] = face
        faces[str(button + 3000)] = inverted(face)
    about = about_picture(pictures)
    faces["1700"] = about
    faces["3700"] = inverted(about)
    return faces


ABOUT_W, ABOUT_H = 144, 60


def about_picture(pictures):
    """The About box's button: a bar of music, placed as the editor places its symbols."""
    b = Bitmap(ABOUT_W, ABOUT_H)
    left, top = 2, 16
    for k in range(0, 25, 6):
        b.hline(left, ABOUT_W - 3, top + k)
    b.stamp(pictures["B_KEYSOL_BIG"], left - 1, top - 8)
    b.stamp(pictures["B_SHARP_1"], left + 22, top - 8)
    b.stamp(pictures["B_BEAT34"], left + 50 - 16, top + 4)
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


def main():
    pictures = {}
    for part in (note_pictures, rest_pictures, accidental_pictures, clef_pictures, beat_pictures,
                 bar_pictures, dynamic_pictures):
        pictures.update(part())
    faces = face_pictures(pictures)
    pictures.update(icons.tool_icons())
    for folder, items in (("bitmaps", pictures), ("faces", faces)):
        for name, picture in sorted(items.items()):
            picture.write(os.path.join(RESOURCES, folder, name + ".pbm"), "%s, drawn by draw/artwork.py" % name)
    for name, (rows, hot) in sorted(icons.cursors().items()):
        write_cursor(os.path.join(RESOURCES, "cursors", name + ".cursor"), name, rows, hot)


if __name__ == "__main__":
    main()
