/*
 * Checks how the game starts: its options and settings, the lock on its profile, the driver's
 * answers and the log. Most tests run the driver as a separate process through the shell and judge
 * its exit status and output lines. The log test instead launches the game in this process, where
 * it can put its own handler in place.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/debug_service.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "driver/game_test.h"

namespace dicehaven {
namespace launch_test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Success means an exit status of zero; the lines hold standard output and errors together,
// without the empty ones.
struct Outcome {
  bool succeeded;
  std::vector<std::string> lines;
};

class Launching : public GameTest {
 protected:
  // Runs the driver as a program on this test's profile.
  Outcome Drive(const std::string& arguments, const std::string& commands = "") {
    // The commands serve as printf's format, so "\\n" in a test reaches the driver as a line
    // break, and a quote or percent sign in them would be misread. The arguments stay unquoted so
    // that the shell splits them into words.
    const std::string command = fmt::format("printf '{}' | '{}' --profile '{}' {} 2>&1", commands,
                                            DataPath("../dicehaven-drive"), options.settings.profile, arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int keeps EOF apart from a byte of 0xFF. Reading to the end comes before pclose, which
    // waits for the process and gives its status.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return {pclose(pipe) == 0, SplitSkippingEmpty(output, "\n")};
  }

  void ExpectRefusal(const std::string& arguments, const std::string& reason) {
    const Outcome outcome = Drive(arguments);
    EXPECT_FALSE(outcome.succeeded) << arguments;
    // ElementsAre with one matcher also fails on a second line of output.
    EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(reason)));
  }
};

TEST_F(Launching, AWrongOptionOrSettingIsOneLineThatSaysWhere) {
  ExpectRefusal("--colour red", "--colour");
  ExpectRefusal("--room-port 70000", "--room-port");
  ExpectRefusal("--config /no/such/file", "/no/such/file");

  const std::string file = options.settings.profile + "/own.toml";
  for (const auto& [text, reason] : {std::pair{"[server]\nroom_port = \"x\"", "own.toml:2: server.room_port must be"},
                                     {"\n\n[window]\ndepth = 3", "own.toml:4: there is no setting window.depth"},
                                     {"[server", "own.toml:1: "}}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // driver reads it.
    std::ofstream(file) << text;
    ExpectRefusal("--config " + file, reason);
  }
}

TEST_F(Launching, ASecondGameOnTheSameProfileIsRefused) {
  Launch();
  ExpectRefusal("", "another game is running with the profile");
}

// A lock left by a game killed names a process that is gone; one emptied or damaged names none. Either is stale.
TEST_F(Launching, ALockThatNamesNoRunningGameIsStaleWhateverItHolds) {
  std::filesystem::create_directories(options.settings.profile);
  for (const std::string& held :
       {std::string(), std::string("\x01junk\xff"), std::string("2147483646\ndicehaven\nvm\n")}) {
    WritePrivateFile(options.settings.profile + "/lock", held);
    EXPECT_TRUE(Drive("--skip-intro --backend-port 1 --room-port 1", "errors\\n").succeeded) << held;
  }
}

TEST_F(Launching, SmokeTheDriverAnswersEachLineWithOneOfJson) {
  // The first tap leaves the menu, so the second finds nothing to reach. That failure is only an
  // answer: the driver goes on to the next command and still exits with success.
  const Outcome outcome =
      Drive("--skip-intro --backend-port 1 --room-port 1", "tap settings\\nwait 1\\ntap settings\\nerrors\\n");
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_THAT(outcome.lines,
              ElementsAre(R"({"ok":true,"value":null})", R"({"ok":true,"value":null})",
                          HasSubstr(R"("ok":false,"error":"no tap reaches)"), R"({"ok":true,"value":[]})"));
}

TEST_F(Launching, TheLogIsFilteredAndOnlyOnForDevelopers) {
  std::vector<std::pair<LogLevel, std::string>> lines;
  const LogHandler before =
      Log::SetHandler([&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  for (const bool debug : {false, true}) {
    options.settings.debug = debug;
    LaunchToMenu();
    // Drops what the launch itself logged, so that only the two calls below are counted.
    lines.clear();
    DebugService::LogHardError("no Materials");
    DebugService::LogError("material");
    EXPECT_EQ(lines.size(), debug ? 1u : 0u);
  }
  EXPECT_THAT(lines, ElementsAre(Pair(LogLevel::Warning, "material")));
  // The handler writes to the local vector, so the game quits and the old handler returns before
  // that vector goes.
  Quit();
  Log::SetHandler(before);
}

}  // namespace launch_test
}  // namespace dicehaven
