#!/usr/bin/env python3
"""The layer check on a small tree of three libraries: core; sound over core, which links
FluidSynth; top over sound. Each case adds one include and says whether the check passes.
Usage: check_layers_test.py CHECK_LAYERS"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else str(Path(__file__).parents[2] / "scripts/check-layers")

LIBRARIES = {
    "core": "add_library(core STATIC)\ntarget_sources(core PRIVATE Core.cpp)\n"
            "sorven_public_headers(core core)\n",
    "sound": "add_library(sound STATIC)\ntarget_sources(sound PRIVATE Sound.cpp)\n"
             "sorven_public_headers(sound sound)\n"
             "target_link_libraries(sound PUBLIC core PRIVATE PkgConfig::FluidSynth)\n",
    "top": "add_library(top STATIC)\ntarget_sources(top PRIVATE Top.cpp)\n"
           "sorven_public_headers(top top)\n# links core only through sound\n"
           "target_link_libraries(top PRIVATE sound)\n",
}


def check(extra):
    """Runs the check on the tree with `extra` (path: text) added; True when it passes."""
    with tempfile.TemporaryDirectory() as directory:
        root = Path(directory)
        for name, cmake in LIBRARIES.items():
            folder = root / "src" / name
            folder.mkdir(parents=True)
            (folder / "CMakeLists.txt").write_text(cmake)
            stem = name.capitalize()
            (folder / f"{stem}.h").write_text("#pragma once\n")
            (folder / f"{stem}.cpp").write_text(f'#include "{name}/{stem}.h"\n')
        for path, text in extra.items():
            file = root / "src" / path
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
        return subprocess.run([sys.executable, CHECK, str(root)], capture_output=True).returncode == 0


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("the tree as it is", {}, True),
            ("a library includes what it links", {"sound/Sound.cpp": '#include "core/Core.h"\n'}, True),
            ("and what that shows through its PUBLIC links", {"top/Top.cpp": '#include "core/Core.h"\n'}, True),
            ("a library reaching up", {"core/Core.cpp": '#include "sound/Sound.h"\n'}, False),
            ("the library that links FluidSynth includes it",
             {"sound/Sound.cpp": "#include <fluidsynth.h>\n"}, True),
            ("FluidSynth outside its library", {"core/Core.cpp": "#include <fluidsynth.h>\n"}, False),
            ("nor through a link, which is PRIVATE", {"top/Top.cpp": "#include <fluidsynth.h>\n"}, False),
            ("Qt in a library without it", {"top/Top.cpp": "#include <QWidget>\n"}, False),
            ("a standard header", {"core/Core.cpp": "#include <vector>\n"}, True),
            ("a path that climbs", {"top/Top.cpp": '#include "../core/Core.h"\n'}, False),
            ("a header judged with its own source",
             {"core/Core.h": '#pragma once\n#include "sound/Sound.h"\n'}, False),
            ("a folder no library builds", {"stray/Stray.cpp": "int stray;\n"}, False),
        ]
        for name, extra, passes in cases:
            with self.subTest(name):
                self.assertEqual(check(extra), passes)


if __name__ == "__main__":
    unittest.main()
