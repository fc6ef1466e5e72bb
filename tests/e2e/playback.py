#!/usr/bin/python3
"""Presses Space in the real editor on a machine without a sound device: Play says why it
cannot play, once, and the editor goes on; a space typed into the text tool's dialog stays a
character of the text; Create WAV renders the melody without a sound device.

    playback.py play --sorven BIN --artifacts DIR
"""

import argparse
import json
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files in the source tree
from editing import Editor, check, choose_file, exit_editor  # noqa: E402
from window import new_melody  # noqa: E402
from xsession import Session, run, wait_for  # noqa: E402

TEXT = 3
TEXT_TYPED = "a b"


def space_without_sound(session):
    new_melody(session)
    print("View menu, with Play")
    before = session.popups()
    session.key("alt+v")
    wait_for("the View menu", lambda: session.popups() - before)
    session.screenshot("view-menu")
    session.key("Escape")
    wait_for("the View menu to close", lambda: session.popups() == before)

    print("Space")
    session.key("space")
    box = wait_for("the box that says why it cannot play", lambda: session.popups() - before)
    check(len(box) == 1, f"{len(box)} new windows")
    session.screenshot("cannot-play")
    session.key("Return")
    wait_for("the box to close", lambda: not (box & session.popups()))
    # Once: no second box comes of the same press.
    time.sleep(0.5)
    check(session.popups() == before, "another window after the box closed")


def space_in_text(session):
    editor = Editor(session)
    print("the text tool, typing", repr(TEXT_TYPED))
    editor.tool(TEXT)
    editor.click_staff(0, 50, 2)
    session.wait_active("Melody text")
    session.type(TEXT_TYPED)
    session.key("Return")
    session.wait_gone("Melody text")
    print("File > Save as... tune")
    session.menu("f", ["a"])
    choose_file(session, "Save As", "tune")
    wait_for("the title to name the saved melody",
             lambda: session.xdotool("getwindowname", session.main) == "SORVEN tune")


def create_wav(session):
    before = session.popups()
    session.key("alt+f")
    wait_for("the File menu", lambda: session.popups() - before)
    session.screenshot("file-menu")
    session.key("Escape")
    wait_for("the File menu to close", lambda: session.popups() == before)
    print("File > Create WAV... tune")
    session.menu("f", ["w"])
    choose_file(session, "Create WAV", "tune")
    wait_for("the WAV file", lambda: (session.workdir / "tune.wav").exists())


def check_wav(path):
    header = path.read_bytes()[:12]
    check(header[:4] == b"RIFF" and header[8:12] == b"WAVE", f"not a WAV file: {header!r}")


def check_text(sorven, path):
    dump = subprocess.run([sorven, "--dump", str(path)], capture_output=True, text=True)
    check(dump.returncode == 0, f"--dump failed: {dump.stderr}")
    staff = json.loads(dump.stdout)["parts"][0]["staves"][0]
    texts = [o["text"] for o in staff["pointObjects"] if o["kind"] == "Text"]
    check(texts == [TEXT_TYPED], f"texts {texts}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("run", choices=["play"])
    parser.add_argument("--sorven", required=True)
    parser.add_argument("--artifacts", required=True)
    arguments = parser.parse_args()
    sorven = str(Path(arguments.sorven).resolve())
    with Session(sorven, arguments.artifacts, arguments.run) as session:
        session.start_editor()
        space_without_sound(session)
        space_in_text(session)
        create_wav(session)
        exit_editor(session, expect_question=False)
        check_text(sorven, session.workdir / "tune.SRN")
        check_wav(session.workdir / "tune.wav")
    print("passed")


if __name__ == "__main__":
    run(main)
