#!/usr/bin/env python3
"""The check of the names in a batched target, on small files of its own: what it lets through, and what it names."""

import pathlib
import subprocess
import sys
import unittest

from written import written

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "batch_names.py"

# A file as the tests write it, with the things that may stand outside its namespace, and braces and namespaces in its
# comments and texts that are none.
WELL_KEPT = r'''#include "a/undo_test.h"

#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECK { 1 }
#endif
extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace dicehaven {
class Forward;

namespace undo_test {
namespace {
int Unused() { return 1'000; }
}  // namespace

using Undo = GameTest;
struct Case {
  int id;
} const cases[] = {{1}};

TEST_F(Undo, Works) {
  const char* text = "namespace { }";
  const char* raw = R"(} namespace {)";
  EXPECT_EQ('}', text[12]);
}

}  // namespace undo_test

// namespace { } in a comment
/* struct Helper { }; */
void Fixture::SitDown(int seat) { undo_test::Unused(); }
template <>
struct fmt::formatter<dicehaven::Seat> : formatter<int> {};
std::vector<std::string> PicturesInSight(std::string_view group) { return {}; }

}  // namespace dicehaven
'''


def check(files):
    """Writes the files into a fresh folder and runs the check on its .cpp files; its exit code and what it said."""
    with written(files) as folder:
        sources = sorted(name for name in files if name.endswith(".cpp"))
        stamp = folder / "stamp"
        run = subprocess.run([sys.executable, CHECK, "game-tests", stamp, *sources], cwd=folder, capture_output=True,
                             text=True)
        return run.returncode, run.stderr, stamp.exists()


class BatchNames(unittest.TestCase):
    def test_a_file_that_keeps_its_names_passes(self):
        code, said, stamped = check({
            "a/undo_test.cpp": WELL_KEPT,
            "a/undo_test.h": "std::vector<std::string> PicturesInSight(std::string_view group);\n",
            "b/bet_test.cpp": "namespace dicehaven::bet {\nnamespace bet_test {\nvoid Helper() {}\n}\n}\n",
        })
        self.assertEqual((code, said), (0, ""))
        self.assertTrue(stamped)

    def test_a_name_that_another_file_may_meet_is_named_by_file_and_line(self):
        cases = [
            ("an unnamed namespace", "namespace dicehaven {\nnamespace {\nvoid Helper() {}\n}\n}\n",
             "a/undo_test.cpp:2: an unnamed namespace outside namespace undo_test"),
            ("a helper", "namespace dicehaven {\n\nint Helper(int seat) {\n  return seat;\n}\n}\n",
             "a/undo_test.cpp:3: Helper is declared outside namespace undo_test"),
            ("a class", "namespace dicehaven {\nclass Fixture : public GameTest {\n};\n}\n",
             "a/undo_test.cpp:2: Fixture is declared outside namespace undo_test"),
            ("a constant", "namespace dicehaven {\nconstexpr int kSeat = 1;\n}\n",
             "a/undo_test.cpp:2: kSeat is declared outside namespace undo_test"),
            ("a test", "namespace dicehaven {\nTEST(Undo, Works) {}\n}\n",
             "a/undo_test.cpp:2: TEST is declared outside namespace undo_test"),
            ("a using", "using namespace std::chrono;\nnamespace undo_test {}\n",
             "a/undo_test.cpp:1: `using namespace std::chrono` outside namespace undo_test"),
            ("another file's namespace", "namespace dicehaven::bet_test {\nvoid Helper();\n}\n",
             "a/undo_test.cpp:2: Helper is declared outside namespace undo_test"),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                code, said, stamped = check({"a/undo_test.cpp": text})
                self.assertEqual(code, 1)
                self.assertIn(expected, said)
                self.assertIn("game-tests compiles its files a dozen to one", said)
                self.assertFalse(stamped)

    def test_two_files_of_one_name_share_a_namespace(self):
        text = "namespace undo_test {}\n"
        code, said, _ = check({"a/undo_test.cpp": text, "b/undo_test.cpp": text})
        self.assertEqual(code, 1)
        self.assertIn("b/undo_test.cpp: shares its name with a/undo_test.cpp", said)


if __name__ == "__main__":
    unittest.main()
