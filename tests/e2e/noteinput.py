#!/usr/bin/python3
"""Types a tune into the real editor with note input (Edit > Note Input, then letters and
digits from the keyboard), saves it, and reads the MIDI export of the saved file: every
note at its pitch and onset, with the bar lines that note input placed by itself. Screenshots
of the caret at 100 % and 200 % go to the artifacts.

    noteinput.py tune --sorven BIN --artifacts DIR
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files in the source tree
from xsession import Failure, Session, run, wait_for  # noqa: E402

TOOL_BOX = (4, 4)
TOOL_WIDTH = 31
EDIT_WINDOW = (4, 40)
PENCIL = 0

# The keys, as xdotool names them, and what they enter: in 4/4 without a time signature,
# four quarters, two halves, two eighths (the second made flat), a quarter and a rest.
KEYS = ["c", "d", "e", "f", "6", "g", "g", "4", "a", "b", "minus", "5", "c", "0"]
QUARTER = 96  # MIDI ticks
# (onset, MIDI note): each letter nearest the note before it, from the middle line's B.
TUNE = [
    (0, 72), (96, 74), (192, 76), (288, 77),
    (384, 79), (576, 79),
    (768, 81), (816, 82), (864, 84),
]


def check(condition, message):
    if not condition:
        raise Failure(message)


def frame(session):
    # The edit window's frame's top edge is the first long line on the screen.
    return wait_for("the edit window", lambda: session.picture().first_long_run(600))


def write_tune(session):
    print("File > New, the first staff width")
    session.menu("f", ["n"])
    session.wait_active("Select Staff Width")
    session.key("Return")
    session.wait_gone("Select Staff Width")
    frame_x, frame_y = frame(session)
    client = (frame_x - EDIT_WINDOW[0], frame_y - EDIT_WINDOW[1])
    print("one system with the pencil")
    session.click(client[0] + TOOL_BOX[0] + PENCIL * TOOL_WIDTH + TOOL_WIDTH // 2,
                  client[1] + TOOL_BOX[1] + 16)
    session.click(frame_x + 200, frame_y + 100)
    print("Edit > Note Input, then", " ".join(KEYS))
    session.menu("e", ["n"])
    session.key(*KEYS)
    session.screenshot("caret-100")
    print("View > Zoom In twice: 200 %")
    session.key("ctrl+plus", "ctrl+plus")
    session.screenshot("caret-200")
    session.key("ctrl+0", "Escape")


def check_saved(sorven, path):
    dump = subprocess.run([sorven, "--dump", str(path)], capture_output=True, text=True)
    check(dump.returncode == 0, f"--dump failed: {dump.stderr}")
    staves = json.loads(dump.stdout)["parts"][0]["staves"]
    kinds = [o["kind"] for staff in staves for o in staff["pointObjects"]]
    # The staff has no clef: the caret starts at its first column, reading the treble clef.
    wanted = ["Note"] * 4 + ["Bar"] + ["Note"] * 2 + ["Bar"] + ["Note", "FlatNote", "Note", "Rest"]
    check(kinds == wanted, f"saved symbols {kinds}")
    midi = path.with_suffix(".mid")
    made = subprocess.run([sorven, "-o", str(midi), str(path)], capture_output=True, text=True)
    check(made.returncode == 0, f"the MIDI export failed: {made.stderr}")

    import mido

    song = mido.MidiFile(str(midi))
    found, time = [], 0
    for message in song.tracks[1]:
        time += message.time
        if message.type == "note_on" and message.velocity > 0:
            found.append((time, message.note))
    check(song.ticks_per_beat == QUARTER, f"{song.ticks_per_beat} ticks to the quarter")
    check(found == TUNE, f"MIDI notes\n  written: {found}\n  typed:   {TUNE}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("run", choices=["tune"])
    parser.add_argument("--sorven", required=True)
    parser.add_argument("--artifacts", required=True)
    arguments = parser.parse_args()
    arguments.sorven = str(Path(arguments.sorven).resolve())

    with Session(arguments.sorven, arguments.artifacts, "noteinput") as session:
        session.start_editor()
        write_tune(session)
        print("File > Save as... tune")
        session.menu("f", ["a"])
        session.wait_active("Save As")
        session.type("tune")
        session.key("Return")
        session.wait_gone("Save As")
        wait_for("the title to name the saved melody",
                 lambda: session.xdotool("getwindowname", session.main) == "SORVEN tune")
        session.menu("f", ["x"])
        session.wait_editor_exit()
        check_saved(arguments.sorven, session.workdir / "tune.SRN")
    print("passed")


if __name__ == "__main__":
    run(main)
