#!/usr/bin/python3
"""Kills the real editor and starts it again: what it kept of the melody comes back whole.

    recovery.py kill|random --sorven BIN --artifacts DIR [--rounds N] [--seed S]

kill: systems drawn with the pencil, a wait past the autosave's delay, SIGKILL; the next start
asks about the recovery file, and Yes gives exactly the melody that was kept, which Save As
then writes.
random: edits at random pauses and a SIGKILL at a random moment, a few rounds; whatever
recovery file the kill left holds one whole state that the melody had (never a torn one),
with a record beside it that names the killed process.
"""

import argparse
import json
import random
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files in the source tree
from editing import PENCIL, STAFF_LEFT, Editor, check, choose_file  # noqa: E402
from xsession import Failure, Session, run, wait_for  # noqa: E402

AUTOSAVE_DELAY = 5
# The first width that the staff width list offers, which Return takes.
STAFF_WIDTH = 496
# How far apart the pencil's systems are drawn: each click below the last adds one.
SYSTEM_STEP = 70
QUESTION = "Recovery"


def recovery_folder(session):
    return session.home / "state" / "sorven" / "recovery"


def kept(session):
    """The recovery files the editor has written: (melody, record) pairs by id."""
    folder = recovery_folder(session)
    if not folder.is_dir():
        return {}
    return {path.stem: (path, path.with_suffix(".record"))
            for path in folder.glob("*.srn") if "." not in path.stem}


def dump(sorven, path):
    result = subprocess.run([sorven, "--dump", str(path)], capture_output=True, text=True)
    check(result.returncode == 0, f"{path} is not a whole score file: {result.stderr}")
    return json.loads(result.stdout)


def new_melody(session):
    print("Ctrl+N, the first staff width")
    session.key("ctrl+n")
    session.wait_active("Select Staff Width")
    session.key("Return")
    session.wait_gone("Select Staff Width")
    editor = Editor(session)
    editor.tool(PENCIL)
    return editor


def draw_system(editor, index):
    editor.click_view(200, 60 + SYSTEM_STEP * index)


def kill(session):
    print("SIGKILL")
    session.editor.send_signal(signal.SIGKILL)
    # Reaped, so that the system no longer counts the process as running.
    session.editor.wait()


def start_asked(session):
    """Starts the editor and waits for its recovery question."""
    log = open(session.home / "editor-again.log", "wb")
    session.editor = subprocess.Popen([session.sorven], cwd=session.workdir, env=session.env,
                                      stdout=log, stderr=subprocess.STDOUT)
    session.processes.append(session.editor)
    session.main = wait_for("the main window", lambda: session.window("SORVEN"))
    session.wait_active(QUESTION)


def kill_and_recover(session, sorven):
    session.start_editor()
    editor = new_melody(session)
    for index in range(3):
        draw_system(editor, index)
    print(f"waiting past the autosave's {AUTOSAVE_DELAY} s")
    files = wait_for("the recovery file", lambda: kept(session), seconds=AUTOSAVE_DELAY + 10)
    check(len(files) == 1, f"{len(files)} recovery files")
    (melody, record), = files.values()
    # The file is written once the changes stop; a moment more lets a write under way end.
    time.sleep(1)
    bytes_kept = melody.read_bytes()
    check(f"process {session.editor.pid}" in record.read_text(), "the record names another process")
    staves = dump(sorven, melody)["parts"][0]["staves"]
    check(len(staves) == 3 and all(s["width"] == STAFF_WIDTH for s in staves),
          f"kept staves {[(s['top'], s['width']) for s in staves]}")
    kill(session)

    listing = subprocess.run([sorven, "--recover"], capture_output=True, text=True, env=session.env)
    check(str(melody) in listing.stdout and "ended" in listing.stdout,
          f"--recover lists {listing.stdout!r}")

    print("started again: the question, answered Yes")
    start_asked(session)
    session.screenshot("question")
    session.key("y")
    session.wait_gone(QUESTION)
    print("File > Save as... recovered")
    session.menu("f", ["a"])
    choose_file(session, "Save As", "recovered")
    saved = session.workdir / "recovered.SRN"
    wait_for("the saved melody", saved.exists)
    check(saved.read_bytes() == bytes_kept, "the recovered melody is not the one kept")
    wait_for("the recovery file to go after Save", lambda: not kept(session))
    print("Ctrl+Q")
    session.key("ctrl+q")
    session.wait_editor_exit()


def random_kills(session, sorven, rounds, seed):
    chooser = random.Random(seed)
    for round_ in range(rounds):
        session.start_editor()
        editor = new_melody(session)
        systems = chooser.randint(1, 5)
        for index in range(systems):
            draw_system(editor, index)
            time.sleep(chooser.uniform(0, 1))
        last_edit = time.monotonic()
        drawn = systems
        # Around the autosave's moment: before it, while it writes, or after it.
        deadline = chooser.uniform(AUTOSAVE_DELAY - 2, AUTOSAVE_DELAY + 3)
        time.sleep(max(0, deadline - (time.monotonic() - last_edit)))
        pid = session.editor.pid
        kill(session)
        files = kept(session)
        print(f"round {round_ + 1}: {drawn} systems drawn, killed {deadline:.1f} s after, "
              f"{len(files)} recovery file(s)")
        check(len(files) <= 1, f"{len(files)} recovery files of one melody")
        for melody, record in files.values():
            check(record.exists(), f"{melody} has no record")
            check(f"process {pid}" in record.read_text(), "the record names another process")
            staves = dump(sorven, melody)["parts"][0]["staves"]
            # A state the user had: the first n systems drawn, each a whole staff.
            check(1 <= len(staves) <= drawn, f"{len(staves)} staves of {drawn} drawn")
            check(all((s["left"], s["width"]) == (STAFF_LEFT, STAFF_WIDTH) for s in staves),
                  f"staves {[(s['left'], s['width']) for s in staves]}")
            melody.unlink()
            record.unlink()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("run", choices=["kill", "random"])
    parser.add_argument("--sorven", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--seed", type=int, default=None)
    arguments = parser.parse_args()
    sorven = str(Path(arguments.sorven).resolve())
    seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 30)
    print("seed", seed)
    with Session(sorven, arguments.artifacts, f"recovery-{arguments.run}") as session:
        if arguments.run == "kill":
            kill_and_recover(session, sorven)
        else:
            random_kills(session, sorven, arguments.rounds, seed)
    print("passed")


if __name__ == "__main__":
    run(main)
