#!/usr/bin/python3
"""Drives the real editor's windows where they once went wrong: quitting with palettes open,
a refusal shown at the end of a drag, scrolling while the block tool's rubber band shows, and
the names by which the desktop finds the window's launcher.

    window.py quit|refusal|rubberband|desktop --sorven BIN --artifacts DIR
"""

import argparse
import configparser
import re
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files in the source tree
from editing import BLOCK, PENCIL, STAFF_TOPS, Editor, check, exit_editor  # noqa: E402
from xsession import Session, run, wait_for  # noqa: E402

PALETTE_TITLES = ["NOTES", "CLEFS", "BEATS", "BARS"]
CRESCENDO_FACE = 1504
# The message box's OK button from the bottom-right corner of the box's client area.
OK_FROM_CORNER = (52, 43)
WHEEL_DOWN, WHEEL_UP = 5, 4


def new_melody(session):
    editor = Editor(session)
    session.menu("f", ["n"])
    session.wait_active("Select Staff Width")
    session.key("Return")
    session.wait_gone("Select Staff Width")
    print("one system with the pencil")
    editor.tool(PENCIL)
    editor.click_view(200, 100)
    return editor


def quit_with_palettes(session):
    new_melody(session)
    for index, title in enumerate(PALETTE_TITLES):
        print("Symbols >", title.capitalize())
        session.menu("s", ["Down"] * index + ["Return"])
        wait_for(f"the {title} palette", lambda: session.windows(title))
    session.screenshot("palettes")
    print("with", len(PALETTE_TITLES), "palettes open")
    # A new melody with one system is modified: the question comes first.
    exit_editor(session, expect_question=True)


def refusal_clicked_away(session):
    editor = new_melody(session)
    print("Symbols > Dynamics, a crescendo from column 1 to 3")
    session.menu("s", ["Down"] * 4 + ["Return"])
    session.click(*session.find_face(CRESCENDO_FACE))
    session.drag(editor.on_staff(0, 15, 12), editor.on_staff(0, 75, 12))
    before = session.popups()
    print("a second crescendo where the first starts")
    session.drag(editor.on_staff(0, 15, 12), editor.on_staff(0, 95, 12))
    box = wait_for("the refusal", lambda: session.popups() - before)
    check(len(box) == 1, f"{len(box)} new windows")
    (box,) = box
    session.screenshot("refusal")
    geometry = session.xdotool("getwindowgeometry", "--shell", box)
    place = {key: int(value) for key, value in
             (line.split("=") for line in geometry.splitlines()) if key != "SCREEN"}
    x = place["X"] + place["WIDTH"] - OK_FROM_CORNER[0]
    y = place["Y"] + place["HEIGHT"] - OK_FROM_CORNER[1]
    print("OK clicked with the mouse")
    # The button takes a click once the pointer has entered it, as a hand's click would.
    session.xdotool("mousemove", x, y)
    time.sleep(0.3)
    session.xdotool("click", 1)
    wait_for("the refusal to close", lambda: box not in session.popups())
    # The mouse works in the editor again: the eraser's right button takes the crescendo.
    editor.session.xdotool("mousemove", *editor.on_staff(0, 30, 40), "click", 3)
    exit_editor(session, expect_question=True)


def region(picture, left, top, right, bottom):
    return [picture.rows[y][left:right] for y in range(top, bottom)]


def rubber_band_scrolled(session):
    editor = new_melody(session)
    # Below the staff's band, where the block selection does not reach but the band does.
    left, top = editor.view[0] + 60, editor.view[1] + STAFF_TOPS[0] + 40
    right, bottom = left + 300, top + 200
    before = region(session.picture(), left, top, right, bottom)
    editor.tool(BLOCK)
    start = editor.on_staff(0, 25, 12)
    print("a block drag that scrolls down and back up with the wheel on the way")
    session.xdotool("mousemove", *start, "mousedown", 1)
    for step, wheel in enumerate([WHEEL_DOWN, WHEEL_UP, None]):
        session.xdotool("mousemove", start[0] + 100 + 40 * step, start[1] + 150 + 40 * step)
        time.sleep(0.2)
        if wheel:
            session.xdotool("click", wheel)
            time.sleep(0.2)
    session.screenshot("during")
    # The band shows as one inverted rectangle, with nothing left of where it was drawn
    # before each scroll.
    band = [(x, y) for y, row in enumerate(region(session.picture(), left, top, right, bottom))
            for x, dark in enumerate(row) if dark]
    check(band, "no rubber band below the staff")
    xs, ys = [x for x, _ in band], [y for _, y in band]
    box = (max(xs) - min(xs) + 1) * (max(ys) - min(ys) + 1)
    check(len(band) == box, f"{box - len(band)} pixels of the band's box left white, "
          "or inverted twice, by an earlier band")
    session.xdotool("mouseup", 1)
    time.sleep(0.5)
    session.screenshot("after")
    after = region(session.picture(), left, top, right, bottom)
    changed = sum(a != b for row_a, row_b in zip(before, after) for a, b in zip(row_a, row_b))
    check(changed == 0, f"{changed} pixels below the staff changed by the drag")
    exit_editor(session, expect_question=True)


DESKTOP_ENTRY = Path(__file__).resolve().parents[2] / "data" / "org.sorven.Sorven.desktop"


def window_property(session, name):
    """The main window's property `name` as xprop gives it, after the "=": '"a", "b"'."""
    result = subprocess.run(["xprop", "-id", session.main, name], env=session.env,
                            capture_output=True, text=True, check=True)
    _, _, value = result.stdout.partition(" = ")
    return value.strip()


# A dock on X finds the launcher of a window by its class; on Wayland by the desktop file
# name, which the application tests check.
def desktop_names(session):
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_ENTRY)
    wm_class = entry["Desktop Entry"]["StartupWMClass"]
    classes = re.findall(r'"([^"]*)"', window_property(session, "WM_CLASS"))
    print("WM_CLASS", classes, "StartupWMClass", wm_class)
    check(len(classes) == 2 and classes[1] == wm_class,
          f"the window's class {classes} is not the entry's {wm_class}")
    exit_editor(session, expect_question=False)


def main():
    runs = {"quit": quit_with_palettes, "refusal": refusal_clicked_away,
            "rubberband": rubber_band_scrolled, "desktop": desktop_names}
    parser = argparse.ArgumentParser()
    parser.add_argument("run", choices=runs)
    parser.add_argument("--sorven", required=True)
    parser.add_argument("--artifacts", required=True)
    arguments = parser.parse_args()
    sorven = str(Path(arguments.sorven).resolve())
    with Session(sorven, arguments.artifacts, arguments.run) as session:
        session.start_editor()
        runs[arguments.run](session)
    print("passed")


if __name__ == "__main__":
    run(main)
