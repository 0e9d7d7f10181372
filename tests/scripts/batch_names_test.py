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


# Two files of a floor of the game, as they are written: helpers in unnamed namespaces, or static, beside the members
# that use them, and what each may share with the other.
GAME_FILES = {
    "src/a/dice.h":
        "namespace dicehaven {\nint Throw(int seed);\nvoid Log(int value);\nstruct Seat {\n  int id;\n};\n}\n",
    "src/a/dice.cpp": r'''#include "a/dice.h"

#define SIDE(name) int name = 0
SIDE(kept);
#undef SIDE
namespace dicehaven {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
class Forward;
namespace {
constexpr char kKey[] = "Dice";
int Helper(int seat) { return seat; }
}  // namespace

int Throw(int seed) { return Helper(seed); }
void DiceView::Show() const { Helper(1); }
REGISTER_VIEW(DiceView);
}  // namespace dicehaven
''',
    "src/b/ads.cpp": r'''#include "a/dice.h"

namespace dicehaven {
namespace fs = std::filesystem;
void Log(int value) {}
bool operator==(const Seat&, const Seat&) { return true; }
}  // namespace dicehaven
namespace dicehaven::admob {
namespace {
int Helper(int seat) { return seat + 1; }
constexpr char kKey[] = "Ads";
}  // namespace
}  // namespace dicehaven::admob
''',
}


def check_game(files):
    """As check, on the files of a floor of the game under src/."""
    with written(files) as folder:
        sources = sorted(name for name in files if name.endswith(".cpp"))
        stamp = folder / "stamp"
        run = subprocess.run([sys.executable, CHECK, "--game", "dicehaven_floor_meta", stamp, *sources], cwd=folder,
                             capture_output=True, text=True)
        return run.returncode, run.stderr, stamp.exists()


class GameBatchNames(unittest.TestCase):
    def test_files_that_keep_their_own_names_apart_pass(self):
        code, said, stamped = check_game(GAME_FILES)
        self.assertEqual((code, said), (0, ""))
        self.assertTrue(stamped)

    def test_a_name_of_a_files_own_that_another_has_is_named_by_file_and_line(self):
        cases = [
            ("helpers in unnamed namespaces",
             "namespace dicehaven {\nnamespace {\nint Helper(int) { return 0; }\n}\n}\n",
             "src/c/undo.cpp:3: dicehaven::Helper is declared by src/a/dice.cpp:12 as well"),
            ("a static helper of other parameters",
             "namespace dicehaven {\nstatic int Helper(bool seat) {\n  return 1;\n}\n}\n",
             "src/c/undo.cpp:2: dicehaven::Helper is declared by src/a/dice.cpp:12 as well"),
            ("a constant", "namespace dicehaven {\nconstexpr int kKey = 1;\n}\n",
             "src/c/undo.cpp:2: dicehaven::kKey is declared by src/a/dice.cpp:11 as well"),
            ("a function that no included header names",
             "namespace dicehaven {\nint Helper(int seat) { return 2; }\n}\n",
             "src/c/undo.cpp:2: dicehaven::Helper is declared by src/a/dice.cpp:12 as well"),
            ("a helper of a header's name",
             "namespace dicehaven {\nnamespace {\nint Seat(int id) { return id; }\n}\n}\n",
             "src/c/undo.cpp:3: dicehaven::Seat is declared by src/a/dice.h:4 as well"),
            ("an alias to another namespace", "namespace dicehaven {\nnamespace fs = boost::filesystem;\n}\n",
             "src/c/undo.cpp:2: dicehaven::fs is declared by src/a/dice.cpp:7 as well"),
            ("a using", "namespace dicehaven {\nnamespace {\nusing namespace std::chrono;\n}\n}\n",
             "src/c/undo.cpp:3: `using namespace std::chrono` at namespace scope reaches the files after it"),
            ("a macro", "#define SIDE(name) int name\nnamespace dicehaven {}\n",
             "src/c/undo.cpp:1: the macro SIDE is not undefined at the end of the file"),
        ]
        for what, text, expected in cases:
            with self.subTest(what):
                code, said, stamped = check_game({**GAME_FILES, "src/c/undo.cpp": text})
                self.assertEqual(code, 1)
                self.assertIn(expected, said)
                self.assertEqual(said.count(" as well") + said.count("reaches") + said.count("undefined"), 1, said)
                self.assertIn("dicehaven_floor_meta compiles its files in batches", said)
                self.assertFalse(stamped)

    def test_a_class_of_a_files_own_meets_another_but_a_class_declared_ahead_does_not(self):
        system = "namespace dicehaven {\nnamespace {\nclass SaveSystem final : public System {\n};\n}\n}\n"
        code, said, _ = check_game({"src/a/one.cpp": system, "src/b/two.cpp": system,
                                    "src/c/three.cpp": "namespace dicehaven {\nclass SaveSystem;\n}\n"})
        self.assertEqual(code, 1)
        self.assertEqual(said.splitlines()[0],
                         "src/b/two.cpp:3: dicehaven::SaveSystem is declared by src/a/one.cpp:3 as well")
        self.assertNotIn("three.cpp", said)

    def test_specializations_of_a_headers_template_meet_only_for_the_same_arguments(self):
        def fields(record):
            return f"#include \"a/fields.h\"\nnamespace dicehaven {{\ntemplate <>\nstruct Fields<{record}> {{\n}};\n}}\n"

        files = {"src/a/fields.h": "namespace dicehaven {\ntemplate <class Record>\nstruct Fields;\n}\n",
                 "src/a/one.cpp": fields("Seat"), "src/b/two.cpp": fields("std::vector<Dice>")}
        self.assertEqual(check_game(files)[:2], (0, ""))
        code, said, _ = check_game({**files, "src/c/three.cpp": fields("std::vector< Dice >")})
        self.assertEqual(code, 1)
        self.assertEqual(said.splitlines()[0],
                         "src/c/three.cpp:3: dicehaven::Fields<std::vector<Dice>> is declared by src/b/two.cpp:3 as well")


if __name__ == "__main__":
    unittest.main()
