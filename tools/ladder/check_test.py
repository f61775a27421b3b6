#!/usr/bin/env python3
"""The ladder check on a small house of three floors, and on the real one."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check.py")

DOC = textwrap.dedent(
    """\
    # Architecture

    ## Layers

    | floor | `src/` | holds | may also include |
    |---|---|---|---|
    | 1 | `base/` | the ground | |
    | 2 | `middle/` | the rooms | `middle/root/` → `top/`; `middle/one.cpp` → `top/light.h` |
    | 3 | `top/` | the roof | |

    ## Next
    """
)

# A house whose includes all point down or sideways.
HOUSE = {
    "main.cpp": '#include "top/roof.h"\n',
    "base/ground.h": "#pragma once\n#include <vector>\n",
    "middle/room.h": '#pragma once\n#include "base/ground.h"\n#include "middle/other.h"\n',
    "middle/other.h": "#pragma once\n",
    "top/roof.h": '#pragma once\n#include "middle/room.h"\n#include "base/ground.h"\n#include "imgui.h"\n',
    "top/light.h": "#pragma once\n",
}


def run(*args):
    result = subprocess.run([sys.executable, CHECK, *args], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


class FixtureTest(unittest.TestCase):
    def build(self, extra):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        files = dict(HOUSE)
        for path, text in extra.items():
            files[path] = files.get(path, "") + text
        for path, text in files.items():
            full = os.path.join(folder.name, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        os.makedirs(os.path.join(folder.name, "docs"))
        with open(os.path.join(folder.name, "docs", "architecture.md"), "w", encoding="utf-8") as out:
            out.write(DOC)
        return os.path.join(folder.name, "src"), os.path.join(folder.name, "docs", "architecture.md")

    def test_a_house_that_points_down_passes(self):
        src, doc = self.build({})
        self.assertEqual(run("--src", src, "--doc", doc), (0, ""))

    def test_an_include_that_points_up_fails_and_names_file_line_include_and_rule(self):
        cases = [
            # file, line added, what the message must hold
            ("base/ground.h", '#include "middle/room.h"\n', ["base/ground.h:3", '"middle/room.h"', "base/ (floor 1)", "middle/ (floor 2)"]),
            ("middle/room.h", '  #  include "top/roof.h"\n', ["middle/room.h:4", '"top/roof.h"', "middle/ (floor 2)", "top/ (floor 3)"]),
            ("base/new.cpp", '#include "top/light.h"\n', ["base/new.cpp:1", '"top/light.h"', "top/ (floor 3)"]),
            # Found as the compiler finds it: next to the file, then from src/, quoted or angled.
            ("base/ground.h", '#include <middle/room.h>\n', ["base/ground.h:3", "<middle/room.h>", "middle/ (floor 2)"]),
            ("base/deep/low.cpp", '#include "../../top/light.h"\n', ["base/deep/low.cpp:1", '"../../top/light.h"', "top/ (floor 3)"]),
            ("base/new.cpp", '#include "base/../middle/other.h"\n', ["base/new.cpp:1", "middle/ (floor 2)"]),
            # An exception covers only what it names.
            ("middle/one.cpp", '#include "top/roof.h"\n', ["middle/one.cpp:1", '"top/roof.h"']),
            ("middle/rooted/a.cpp", '#include "top/roof.h"\n', ["middle/rooted/a.cpp:1"]),
            # A folder that the table does not list has no floor.
            ("attic/box.cpp", '#include "base/ground.h"\n', ["attic/box.cpp:1", "not a floor"]),
        ]
        for path, line, expected in cases:
            with self.subTest(path=path, line=line):
                src, doc = self.build({path: line})
                code, output = run("--src", src, "--doc", doc)
                self.assertEqual(code, 1, output)
                for text in expected:
                    self.assertIn(text, output)
                self.assertEqual(output.count("may not include") + output.count("not a floor"), 1, output)
                # Reporting lists the same fault and succeeds.
                code, report = run("--report", "--src", src, "--doc", doc)
                self.assertEqual(code, 0, report)
                self.assertIn(expected[0], report)

    def test_the_listed_exceptions_pass(self):
        cases = [
            ("middle/root/set_up.cpp", '#include "top/roof.h"\n'),
            ("middle/root/deeper/more.h", '#include "top/light.h"\n'),
            ("middle/one.cpp", '#include "top/light.h"\n'),
        ]
        for path, line in cases:
            with self.subTest(path=path):
                src, doc = self.build({path: line})
                self.assertEqual(run("--src", src, "--doc", doc), (0, ""))

    def test_a_table_it_cannot_read_is_an_error(self):
        cases = [
            DOC.replace("## Layers", "## Floors"),
            DOC.replace("| floor |", "| level |"),
            DOC.replace("`middle/root/` → `top/`", "`base/` → `top/`"),
        ]
        for text in cases:
            with self.subTest(text=text):
                src, doc = self.build({})
                with open(doc, "w", encoding="utf-8") as out:
                    out.write(text)
                code, output = run("--src", src, "--doc", doc)
                self.assertEqual(code, 2, output)


if __name__ == "__main__":
    unittest.main()
