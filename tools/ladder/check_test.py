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
    | 2 | `middle/` | the rooms | EXCEPTIONS |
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
    def build(self, extra, exceptions="", doc=None, house=HOUSE):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        files = dict(house)
        for path, text in extra.items():
            files[path] = files.get(path, "") + text
        for path, text in files.items():
            full = os.path.join(folder.name, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        os.makedirs(os.path.join(folder.name, "docs"))
        with open(os.path.join(folder.name, "docs", "architecture.md"), "w", encoding="utf-8") as out:
            out.write((doc or DOC).replace("EXCEPTIONS", exceptions))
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
            # Read as the preprocessor reads it.
            ("base/a.cpp", '#include \\\n"top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '#\\\ninclude "top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '#include "top/\\\nlight.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '/* before */ #include "top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '/* over\n two lines */ #include "top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '#/**/include/**/"top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '%:include "top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '#include_next "top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '#import "top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", '\ufeff#include "top/light.h"\n', ["base/a.cpp:1", "top/ (floor 3)"]),
            ("base/a.cpp", 'const char* s = "/*";\n#include "top/light.h"\n// */\n', ["base/a.cpp:2", "top/ (floor 3)"]),
            ("base/a.cpp", '#define UP "top/light.h"\n#include UP\n', ["base/a.cpp:2", "macro"]),
            # Every file is read, whatever its name, and every file it reaches must stand on a floor.
            ("base/relay.inc", '#include "top/light.h"\n', ["base/relay.inc:1", "top/ (floor 3)"]),
            ("base/relay", '#include "top/light.h"\n', ["base/relay:1", "top/ (floor 3)"]),
            ("bridge.h", '#include "top/light.h"\n', ["bridge.h", "no floor"]),
            ("base/a.cpp", '#include "../../outside.h"\n', ["base/a.cpp:1", "out of src/"]),
            ("attic/types.h", "struct Box {};\n", ["attic/", "not a floor"]),
            # An exception covers only what it names.
            ("middle/one.cpp", '#include "top/roof.h"\n', ["middle/one.cpp:1", '"top/roof.h"']),
            ("middle/rooted/a.cpp", '#include "top/roof.h"\n', ["middle/rooted/a.cpp:1"]),
            # A folder that the table does not list has no floor.
            ("attic/box.cpp", '#include "base/ground.h"\n', ["attic/", "not a floor"]),
        ]
        for path, line, expected in cases:
            with self.subTest(path=path, line=line):
                exceptions = "`middle/root/` → `top/`; `middle/one.cpp` → `top/light.h`" if path.startswith("middle/") else ""
                house = {**HOUSE, "top/roof.h": "#pragma once\n"} if exceptions else HOUSE
                src, doc = self.build({path: line}, exceptions, house=house)
                code, output = run("--src", src, "--doc", doc)
                self.assertEqual(code, 1, output)
                for text in expected:
                    self.assertIn(text, output)
                rules = ("may not include", "not a floor", "no floor", "out of src/", "macro")
                self.assertEqual(sum(output.count(rule) for rule in rules), 1, output)
                # Reporting lists the same fault and succeeds.
                code, report = run("--report", "--src", src, "--doc", doc)
                self.assertEqual(code, 0, report)
                self.assertIn(expected[0], report)

    def test_the_listed_exceptions_pass(self):
        # The floor above must not include the one below, or the exception would close a loop.
        house = {**HOUSE, "top/roof.h": "#pragma once\n"}
        cases = [
            ("`middle/root/` → `top/`", "middle/root/set_up.cpp", '#include "top/roof.h"\n'),
            ("`middle/root/` → `top/`", "middle/root/deeper/more.h", '#include "top/light.h"\n'),
            ("`middle/one.cpp` → `top/light.h`", "middle/one.cpp", '#include "top/light.h"\n'),
        ]
        for exception, path, line in cases:
            with self.subTest(path=path):
                src, doc = self.build({path: line}, exception, house=house)
                self.assertEqual(run("--src", src, "--doc", doc), (0, ""))

    def test_an_exception_may_neither_close_a_loop_nor_allow_nothing(self):
        cases = [
            # The roof includes the rooms, and the rooms may include the roof: a loop.
            (HOUSE, {"middle/root/set_up.cpp": '#include "top/roof.h"\n'}, "loop: middle -> top -> middle"),
            # An exception that no include needs says what is not so.
            ({**HOUSE, "top/roof.h": "#pragma once\n"}, {}, "allows no include"),
        ]
        for house, extra, expected in cases:
            with self.subTest(expected=expected):
                src, doc = self.build(extra, "`middle/root/` → `top/`", house=house)
                code, output = run("--src", src, "--doc", doc)
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output)

    def test_a_floor_whose_folder_is_gone_fails(self):
        src, doc = self.build({}, doc=DOC.replace("| 3 | `top/` | the roof | |", "| 3 | `top/` | the roof | |\n| 4 | `attic/` | boxes | |"))
        code, output = run("--src", src, "--doc", doc)
        self.assertEqual(code, 1, output)
        self.assertIn("lists attic/, which", output)

    def test_a_table_it_cannot_read_is_an_error(self):
        cases = [
            DOC.replace("## Layers", "## Floors"),
            DOC.replace("| floor |", "| level |"),
            DOC.replace("EXCEPTIONS", "`base/` → `top/`"),
            # What the table says is what it reads: numbers in order, no hidden text, one cell a column.
            DOC.replace("| 2 | `middle/`", "| 3 | `middle/`").replace("| 3 | `top/`", "| 2 | `top/`"),
            DOC.replace("| the rooms |", "| the rooms <!-- `middle/` → `top/` --> |"),
            DOC.replace("| the rooms |", "| the rooms \\| and more |"),
        ]
        for text in cases:
            with self.subTest(text=text):
                src, doc = self.build({})
                with open(doc, "w", encoding="utf-8") as out:
                    out.write(text.replace("EXCEPTIONS", ""))
                code, output = run("--src", src, "--doc", doc)
                self.assertEqual(code, 2, output)


if __name__ == "__main__":
    unittest.main()
