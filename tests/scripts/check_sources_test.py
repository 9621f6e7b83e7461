"""Runs scripts/check-sources on small trees that each break one rule."""

import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts/check-sources"

SOUND = {
    "src/base/A.h": "#include <fmt/core.h>\n#include <vector>",
    "src/engine/B.h": '#include "base/A.h"',
    "src/engine/B.cpp": "#include <SDL.h>\nauto* p = new B;",
    "src/app/models/M.h": "M(const M&) = delete; // a new model\nvoid renew(); auto s = \"delete\";",
    "src/app/views/guild/G.h": '#include "app/views/shops/S.h"',
    "src/app/views/shops/S.h": "f(guarded([this, id = ids[a & b]] {}), unowned([id, n = g(x, &y)] {}));",
    "src/startup/main.cpp": '#include "sandbox/X.h"\n#include "app/views/guild/G.h"',
    "sandbox/X.h": '#include "base/A.h"',
    "sandbox/Y.h": "",
    "tests/T.cpp": '#include "sandbox/X.h"\nf(guarded([&] {}));',
}

FAULTS = [
    ("src/base/Z.cpp", '\n#include "engine/B.h"', "src/base/Z.cpp:2: layer rule"),
    ("src/base/Z.cpp", '#include "../engine/B.h"', "layer rule"),
    ("src/protocol/Z.h", '#include "engine/B.h"', "layer rule"),
    ("src/app/Z.h", '#include "app/models/M.h"', "layer rule"),
    ("src/app/views/hud/Z.h", '#include "app/views/shops/S.h"', "layer rule"),
    ("src/startup/Z.cpp", '#include "sandbox/X.h"', "layer rule"),
    ("src/startup/main.cpp", '#include "sandbox/X.h"\n#include "sandbox/Y.h"', "main.cpp:2: layer rule"),
    ("sandbox/Z.h", '#include "engine/B.h"', "layer rule"),
    ("src/app/views/shops/Z.cpp", '#include "app/views/guild/G.h"', "area cycle"),
    ("src/other/Z.h", "", "no layer"),
    ("src/engine/Z.h", "#include <SDL.h>", "third-party header"),
    ("src/app/Z.cpp", "/*\n*/ f(guarded([&] {}));", "Z.cpp:2: capture rule"),
    ("src/app/Z.cpp", "f(guarded(\n[this, &row] {}));", "capture rule"),
    ("src/app/Z.cpp", "f(guarded([this, row = &row] {}));", "capture rule"),
    ("src/app/Z.cpp", "f(unowned([id, this] {}));", "capture rule"),
    ("src/app/Z.cpp", "f(unowned([self = this] {}));", "capture rule"),
    ("src/app/Z.cpp", "f(unowned([=] {}));", "capture rule"),
    ("src/app/Z.cpp", "auto* n = new Node;", "new in src/app"),
    ("src/app/Z.cpp", "delete n;", "delete in src/app"),
]


def check(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([SCRIPT, root], capture_output=True, text=True)


class CheckSources(unittest.TestCase):
    def test_accepts_a_sound_tree(self):
        result = check(SOUND)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_names_each_fault(self):
        for name, text, expected in FAULTS:
            with self.subTest(name=name, text=text):
                result = check({**SOUND, name: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(expected, result.stderr)


if __name__ == "__main__":
    unittest.main()
