"""A private X display with a window manager and the editor on it, driven as a user would:
through xdotool's synthetic input, looking at the screen to find what to click."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SCREEN = (1280, 1024)
# Only how long a run waits before it calls a window missing: a loaded machine starting eight
# displays side by side needs more than a quiet one.
WAIT_SECONDS = 30
FACES = Path(__file__).resolve().parents[2] / "resources" / "faces"
# The palettes show their button faces at twice the artwork's size.
FACE_SCALE = 2


class Failure(Exception):
    pass


def run(main):
    """Runs a script's main, ending with status 1 and the reason when a check fails."""
    try:
        main()
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe until it returns something true, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


class Picture:
    """A screenshot, reduced to which pixels are black."""

    def __init__(self, ppm):
        magic, size, maxval, pixels = ppm.split(b"\n", 3)
        if magic != b"P6" or maxval != b"255":
            raise Failure("unexpected screenshot format")
        self.width, self.height = map(int, size.split())
        stride = self.width * 3
        dark = bytes(1 if v < 64 else 0 for v in range(256))
        self.rows = []
        for y in range(self.height):
            row = pixels[y * stride:(y + 1) * stride]
            r, g, b = (int.from_bytes(row[c::3].translate(dark), "big") for c in range(3))
            self.rows.append((r & g & b).to_bytes(self.width, "big"))

    def find(self, template):
        """Top-left corners where the black-and-white template shows exactly."""
        height = len(template)
        key = max(range(height), key=lambda r: template[r].count(1))
        hits = []
        for y in range(key, self.height - height + key + 1):
            row = self.rows[y]
            x = row.find(template[key])
            while x >= 0:
                top = y - key
                if all(self.rows[top + r][x:x + len(template[r])] == template[r]
                       for r in range(height)):
                    hits.append((x, top))
                x = row.find(template[key], x + 1)
        return hits

    def first_long_run(self, length):
        """Start of the topmost horizontal black line at least `length` pixels long."""
        line = b"\x01" * length
        for y, row in enumerate(self.rows):
            x = row.find(line)
            if x >= 0:
                return x, y
        return None


def face(number, scale):
    """A palette button face from the editor's artwork, enlarged as the palettes show it."""
    words = re.sub(rb"#[^\n]*", b"", (FACES / f"{number}.pbm").read_bytes()).split()
    if words[0] != b"P1":
        raise Failure(f"face {number} is not a plain PBM")
    width, height = int(words[1]), int(words[2])
    bits = b"".join(words[3:])
    rows = []
    for y in range(height):
        row = bytes(int(chr(bits[y * width + x])) for x in range(width))
        wide = bytes(v for v in row for _ in range(scale))
        rows.extend([wide] * scale)
    return rows


class Session:
    """Xvfb, openbox and one run of the editor in a fresh working directory."""

    def __init__(self, sorven, artifacts, name):
        self.sorven = sorven
        self.artifacts = Path(artifacts)
        self.name = name
        self.home = Path(tempfile.mkdtemp(prefix=f"sorven-e2e-{name}-"))
        self.workdir = self.home / "work"
        self.workdir.mkdir()
        self.processes = []
        self.editor = None
        self.main = None

    def __enter__(self):
        for tool in ("Xvfb", "openbox", "xdotool", "import"):
            if shutil.which(tool) is None:
                raise Failure(f"{tool} is not installed (scripts/install-deps --test)")
        self._start_display()
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None and self.editor is not None and self.editor.poll() is None:
            try:
                self.screenshot("failure")
            except Exception as error:  # the display may be what failed
                print(f"no screenshot of the failure: {error}")
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.home, ignore_errors=True)
        return False

    def _start_display(self):
        read, write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(xvfb)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        runtime = self.home / "runtime"
        runtime.mkdir(mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(self.home),
            "DISPLAY": f":{number}",
            "XDG_RUNTIME_DIR": str(runtime),
            "XDG_CONFIG_HOME": str(self.home / "config"),
            "XDG_STATE_HOME": str(self.home / "state"),
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        }
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(wm)
        wait_for("the window manager", lambda: self._root_has("_NET_SUPPORTING_WM_CHECK"))

    def _root_has(self, atom):
        result = subprocess.run(["xprop", "-root", atom], env=self.env,
                                capture_output=True, text=True)
        return result.returncode == 0 and "window id" in result.stdout

    def xdotool(self, *arguments):
        result = subprocess.run(["xdotool", *map(str, arguments)], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else None

    def start_editor(self):
        self.log = self.home / "editor.log"
        with open(self.log, "wb") as log:
            self.editor = subprocess.Popen([self.sorven], cwd=self.workdir, env=self.env,
                                           stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(self.editor)
        self.main = wait_for("the main window", lambda: self.window("SORVEN"))
        wait_for("the main window to be active", lambda: self.active_title() == "SORVEN")

    def windows(self, title):
        found = self.xdotool("search", "--onlyvisible", "--name", f"^{title}$")
        return found.split() if found else []

    def window(self, title):
        found = self.windows(title)
        return found[0] if len(found) == 1 else None

    def popups(self):
        found = self.xdotool("search", "--onlyvisible", "--class", "sorven")
        return set(found.split()) if found else set()

    def active_title(self):
        active = self.xdotool("getactivewindow")
        return self.xdotool("getwindowname", active) if active else None

    def wait_active(self, title):
        wait_for(f'the window "{title}" to have the keyboard',
                 lambda: self.active_title() == title)

    def wait_gone(self, title):
        wait_for(f'the window "{title}" to close', lambda: not self.windows(title))

    def key(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 20, text)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def drag(self, start, end):
        (x1, y1), (x2, y2) = start, end
        self.xdotool("mousemove", x1, y1, "mousedown", 1,
                     "mousemove", (x1 + x2) // 2, (y1 + y2) // 2,
                     "mousemove", x2, y2, "mouseup", 1)

    def menu(self, popup_key, item_keys):
        """Opens a menu of the main window with its Alt key and picks an item by keys."""
        title = self.xdotool("getwindowname", self.main)
        wait_for("the main window to have the keyboard", lambda: self.active_title() == title)
        before = self.popups()
        self.key(f"alt+{popup_key}")
        opened = wait_for(f"the menu of Alt+{popup_key}", lambda: self.popups() - before)
        self.key(*item_keys)
        wait_for(f"the menu of Alt+{popup_key} to close",
                 lambda: not (opened & self.popups()))

    def picture(self):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             env=self.env, capture_output=True, check=True).stdout
        return Picture(ppm)

    def find_face(self, number):
        """Screen position of the centre of the palette button showing face `number`."""
        template = face(number, FACE_SCALE)

        def probe():
            hits = self.picture().find(template)
            if len(hits) > 1:
                raise Failure(f"face {number} shows {len(hits)} times")
            if not hits:
                return None
            x, y = hits[0]
            return x + len(template[0]) // 2, y + len(template) // 2
        return wait_for(f"a palette button with face {number}", probe)

    def screenshot(self, label):
        self.artifacts.mkdir(parents=True, exist_ok=True)
        path = self.artifacts / f"{self.name}-{label}.png"
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, check=True)
        print(f"screenshot: {path}")
        return path

    def wait_editor_exit(self, seconds=WAIT_SECONDS):
        try:
            status = self.editor.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Failure("the editor did not end") from None
        if status != 0:
            output = self.log.read_text(errors="replace")
            raise Failure(f"the editor ended with status {status}: {output}")
