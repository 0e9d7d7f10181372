#include <algorithm>

#include "base/log.h"
#include "driver/game_test.h"

namespace dicehaven {
namespace log_page_test {

using testing::Contains;

class LogPage : public GameTest {
 protected:
  LogPage() { options.settings.debug = true; }

  std::vector<std::string> OpenPage() {
    game().Tap("settings");
    game().Wait(0.5);
    game().Tap("setting:log");
    game().Wait(0.5);
    return game().Texts();
  }
};

long CountOf(const std::vector<std::string>& texts, std::string_view text) { return std::ranges::count(texts, text); }

// What a frame logs again and again, two lines in turn, is two lines with their counts; the same words at another
// level are a line of their own.
TEST_F(LogPage, FoldsRepeatsIntoOneLineWithACountAndNamesTheBackend) {
  LaunchToMenu();
  for (int i = 0; i < 120; ++i) {
    Log::Info("The shelf is polled");
    Log::Info("The shelf is empty");
  }
  Log::Warning("The shelf is empty");

  const std::vector<std::string> texts = OpenPage();
  EXPECT_EQ(CountOf(texts, "The shelf is polled"), 1);
  EXPECT_EQ(CountOf(texts, "The shelf is empty"), 2);
  EXPECT_EQ(CountOf(texts, "×120"), 2);
  EXPECT_THAT(texts, Contains("Backend: not connected")) << "no server is in reach";
}

}  // namespace log_page_test
}  // namespace dicehaven
