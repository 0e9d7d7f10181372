#!/usr/bin/env python3
"""The floor check on small trees of its own: what it must let through, and what it must name by file and line."""

import pathlib
import subprocess
import sys
import unittest
import unittest.mock

from written import written

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "floors.py"


def check(files):
    """Writes the files into a fresh tree and runs the check on it; its exit code and what it said."""
    with written(files) as folder:
        run = subprocess.run([sys.executable, CHECK, folder], capture_output=True, text=True)
        return run.returncode, run.stderr


class FloorCheck(unittest.TestCase):
    def test_an_include_downward_or_within_a_floor_passes(self):
        code, said = check({
            "base/log.h": "",
            "match/flow/turns.cpp": '#include "base/log.h"\n#include "match/flow/turns.h"\n',
            "match/flow/turns.h": "",
            "main/main.cpp": '#include "match/flow/turns.h"\n',
        })
        self.assertEqual((code, said), (0, ""))

    def test_an_include_against_the_order_is_named_by_file_and_line(self):
        cases = [
            ("base/text.cpp", "\n#include \"engine/view.h\"\n", "src/base/text.cpp:2: includes engine/view.h"),
            ("kit/a.cpp", '#include "main/all_feature.h"\n', "src/kit/a.cpp:1: includes main/"),
            # A lower folder inside a higher top folder is no way up for the floors between them.
            ("rules/g.cpp", '#include "ecs/framework/entity.h"\n', "whose top folder src/ecs/ lies on 'model'"),
            ("match/flow/b.cpp", '  #  include "meta/shop/c.h"\n', "src/match/flow/b.cpp:1: includes meta/shop/c.h"),
            ("app/d.cpp", '#include "server/json.h"\n', "of a program that the game never includes"),
            ("server/e.cpp", '#include "engine/view.h"\n', "which src/server/ may not use"),
            ("elsewhere/f.cpp", "", "src/elsewhere/f.cpp: lies on no floor"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                code, said = check({name: text})
                self.assertEqual(code, 1)
                self.assertIn(expected, said)

    def test_a_floor_lists_folders_only(self):
        sys.path.insert(0, str(CHECK.parent))
        import floors
        cases = [
            ([("base", ["base/"]), ("plain", ["rules/board"])], "names rules/board, which is not a folder"),
            ([("base", ["base/"]), ("plain", ["base/inner/"])], "src/base/inner/ lies on 'plain', above"),
            ([("plain", ["rules/inner/"])], "src/rules/inner/ lies in src/rules/, which lies on no floor"),
        ]
        for entries, expected in cases:
            with self.subTest(expected), unittest.mock.patch.object(floors, "FLOORS", entries):
                self.assertIn(expected, "\n".join(floors.entry_faults()))
        self.assertEqual(list(floors.entry_faults()), [])

    def test_the_real_tree_holds(self):
        run = subprocess.run([sys.executable, CHECK], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)


if __name__ == "__main__":
    unittest.main()
