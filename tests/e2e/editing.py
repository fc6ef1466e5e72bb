#!/usr/bin/python3
"""Writes a short melody with the mouse and the menus of the real editor, then either saves
it through the file chooser and reads it back with --dump, or exports it with Create MIDI
and reads the MIDI file, or erases two notes, takes the second erasure back with Ctrl+Z and
saves.

    editing.py save|midi|undo --sorven BIN --artifacts DIR
"""

import argparse
import json
import subprocess
import sys
from dataclasses import dataclass, replace
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files in the source tree
from xsession import Failure, Session, run, wait_for  # noqa: E402

# Where the main window puts its children, from the top-left of its client area.
TOOL_BOX = (4, 4)
TOOL_WIDTH = 31
EDIT_WINDOW = (4, 40)
PENCIL, ERASER, BLOCK = 0, 1, 4

# Staves as the pencil makes them, and the symbol grid.
STAFF_LEFT = 32
STAFF_TOPS = (65, 130)
COLUMN = 20

TREBLE_CLEF_FACE = 1200
SHARP_FACE = 1115
QUARTER, EIGHTH, HALF = 64, 32, 128
NOTE_FACES = {QUARTER: 1104, EIGHTH: 1106, HALF: 1102}

# The staff width list offers 496, 656 and 880; one step down from the first.
STAFF_WIDTH = 656


@dataclass(frozen=True)
class Note:
    staff: int
    column: int
    y: int  # from the staff's top line down, 3 pixels a step
    duration: int
    sharp: bool = False
    pitch: int = 0  # as it sounds in the treble clef, middle C being 60

    @property
    def x(self):
        return self.column * COLUMN + COLUMN // 2


# Sharp last: the accidental stays chosen in the palette.
NOTES = [
    Note(0, 2, 12, QUARTER, pitch=71),  # B on the middle line
    Note(0, 3, 9, EIGHTH, pitch=72),  # C a step above
    Note(1, 2, 24, HALF, pitch=64),  # E on the bottom line of the second staff
    Note(0, 4, 18, QUARTER, sharp=True, pitch=68),  # G sharp on the second line
]
BLOCK_COLUMNS = (2, 4)
PASTE_COLUMN = 10


def expected_notes():
    """Every note of the melody after the paste, staff by staff in x order."""
    block = [n for n in NOTES
             if n.staff == 0 and BLOCK_COLUMNS[0] <= n.column <= BLOCK_COLUMNS[1]]
    shift = PASTE_COLUMN - BLOCK_COLUMNS[0]
    notes = NOTES + [replace(n, column=n.column + shift) for n in block]
    return sorted(notes, key=lambda n: (n.staff, n.x))


class Editor:
    """Positions on the editor's screen, found from its edit window's frame."""

    def __init__(self, session):
        self.session = session
        # Its frame's top edge is the first long line on the screen.
        frame_x, frame_y = wait_for("the edit window",
                                    lambda: session.picture().first_long_run(600))
        self.client = (frame_x - EDIT_WINDOW[0], frame_y - EDIT_WINDOW[1])
        # The edit window's own client area starts inside its one-pixel border.
        self.view = (frame_x + 1, frame_y + 1)

    def tool(self, index):
        x = self.client[0] + TOOL_BOX[0] + index * TOOL_WIDTH + TOOL_WIDTH // 2
        y = self.client[1] + TOOL_BOX[1] + 16
        self.session.click(x, y)

    def on_staff(self, staff, x, y):
        """Screen point of x from a staff's left end and y from its top line."""
        return (self.view[0] + STAFF_LEFT + x, self.view[1] + STAFF_TOPS[staff] + y)

    def click_staff(self, staff, x, y):
        self.session.click(*self.on_staff(staff, x, y))

    def click_view(self, x, y):
        self.session.click(self.view[0] + x, self.view[1] + y)


def write_melody(session):
    editor = Editor(session)
    print("File > New, staff width", STAFF_WIDTH)
    session.menu("f", ["n"])
    session.wait_active("Select Staff Width")
    session.key("Down", "Return")
    session.wait_gone("Select Staff Width")

    print("two systems with the pencil")
    editor.tool(PENCIL)
    # The first system goes to the top whatever the height; the second below it.
    editor.click_view(200, 100)
    editor.click_view(200, 200)

    print("Symbols > Clefs, a treble clef on the first staff")
    session.menu("s", ["Down", "Return"])
    clef = session.find_face(TREBLE_CLEF_FACE)
    session.click(*clef)
    editor.click_staff(0, 5, 12)

    print("Symbols > Notes")
    session.menu("s", ["Return"])
    buttons = {number: session.find_face(number)
               for number in [*NOTE_FACES.values(), SHARP_FACE]}
    for note in NOTES:
        session.click(*buttons[NOTE_FACES[note.duration]])
        if note.sharp:
            session.click(*buttons[SHARP_FACE])
        # Anywhere in the column places at its centre.
        editor.click_staff(note.staff, note.column * COLUMN + 3, note.y)

    print("a block over columns", BLOCK_COLUMNS, "copied and pasted at column", PASTE_COLUMN)
    editor.tool(BLOCK)
    # The block takes the columns whose centres lie after the press and up to the release.
    first, last = BLOCK_COLUMNS
    session.drag(editor.on_staff(0, first * COLUMN + 5, 12),
                 editor.on_staff(0, last * COLUMN + 15, 12))
    session.menu("e", ["c"])
    editor.click_staff(0, PASTE_COLUMN * COLUMN + 5, 12)


def choose_file(session, title, name):
    session.wait_active(title)
    session.type(name)
    session.key("Return")
    session.wait_gone(title)


def exit_editor(session, expect_question):
    print("File > Exit")
    # X is Exit's alone in the File menu, so one press ends the editor at once.
    session.menu("f", ["x"])
    if expect_question:
        session.wait_active("Warning")
        session.key("n")
    else:
        def ended():
            if session.windows("Warning"):
                raise Failure("asked to save a melody that was just saved")
            return session.editor.poll() is not None
        wait_for("the editor to end", ended)
    session.wait_editor_exit()


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_score(sorven, path, erased=()):
    dump = subprocess.run([sorven, "--dump", str(path)], capture_output=True, text=True)
    check(dump.returncode == 0, f"--dump failed: {dump.stderr}")
    melody = json.loads(dump.stdout)
    check(melody["staffWidth"] == STAFF_WIDTH, f"staff width {melody['staffWidth']}")
    check(len(melody["parts"]) == 1, f"{len(melody['parts'])} parts")
    part = melody["parts"][0]
    check((part["name"], part["multiplicity"]) == ("UNNAMED", 1),
          f"part {part['name']!r} of multiplicity {part['multiplicity']}")
    staves = part["staves"]
    check([(s["left"], s["top"], s["width"]) for s in staves] ==
          [(STAFF_LEFT, top, STAFF_WIDTH) for top in STAFF_TOPS],
          f"staves {[(s['left'], s['top'], s['width']) for s in staves]}")
    for staff in staves:
        check(staff["continuousObjects"] == [], "continuous symbols on a staff")

    check(staves[0]["pointObjects"], "nothing on the first staff")
    clef, *first = staves[0]["pointObjects"]
    check((clef["kind"], clef["x"], clef["clefKind"], clef["keySignatureCount"]) ==
          ("Clef", 15, 0, 0), f"first symbol {clef}")
    found = [(index, o["kind"], o["x"], o["y"], o["duration"], o["dots"])
             for index, staff in enumerate(staves)
             for o in (first if index == 0 else staff["pointObjects"])]
    wanted = [(n.staff, "SharpNote" if n.sharp else "Note", n.x, n.y, n.duration, 0)
              for n in expected_notes() if n not in erased]
    check(found == wanted, f"notes\n  saved:  {found}\n  placed: {wanted}")


def check_midi(path):
    import mido

    check(path.read_bytes()[:4] == b"MThd", "no MIDI header")
    song = mido.MidiFile(str(path))
    check((song.type, song.ticks_per_beat, len(song.tracks)) == (1, 96, 2),
          f"type {song.type}, {song.ticks_per_beat} ticks, {len(song.tracks)} tracks")
    found, time = [], 0
    for message in song.tracks[1]:
        time += message.time
        if message.type in ("note_on", "note_off"):
            found.append((time, message.type, message.note))
    # A note sounds for its length and rests for half of it; each staff is its own system.
    wanted, time = [], 0
    for note in expected_notes():
        wanted += [(time, "note_on", note.pitch), (time + note.duration, "note_off", note.pitch)]
        time += note.duration + note.duration // 2
    check(found == wanted, f"MIDI notes\n  written: {found}\n  placed:  {wanted}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("output", choices=["save", "midi", "undo"])
    parser.add_argument("--sorven", required=True)
    parser.add_argument("--artifacts", required=True)
    arguments = parser.parse_args()
    arguments.sorven = str(Path(arguments.sorven).resolve())

    with Session(arguments.sorven, arguments.artifacts, arguments.output) as session:
        session.start_editor()
        write_melody(session)
        erased = ()
        if arguments.output == "undo":
            editor = Editor(session)
            first, second = NOTES[0], NOTES[1]
            print("the eraser on two notes, then Ctrl+Z once")
            editor.tool(ERASER)
            editor.click_staff(first.staff, first.x, first.y)
            editor.click_staff(second.staff, second.x, second.y)
            session.key("ctrl+z")
            erased = (first,)
        if arguments.output in ("save", "undo"):
            print("File > Save as... tune")
            session.menu("f", ["a"])
            choose_file(session, "Save As", "tune")
            wait_for("the title to name the saved melody",
                     lambda: session.xdotool("getwindowname", session.main) == "SORVEN tune")
        else:
            print("File > Create MIDI... tune")
            session.menu("f", ["c"])
            choose_file(session, "Create MIDI", "tune")
        session.screenshot("end")
        # Exit with the palettes still open: closing the main window ends the editor.
        exit_editor(session, expect_question=arguments.output == "midi")
        # The extension is the editor's, added to a name without one.
        if arguments.output in ("save", "undo"):
            check_score(arguments.sorven, session.workdir / "tune.SRN", erased)
        else:
            check_midi(session.workdir / "tune.MID")
    print("passed")


if __name__ == "__main__":
    run(main)
