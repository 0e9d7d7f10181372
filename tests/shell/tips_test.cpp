// Tips where players wait: the lists of the title data, what each language shows, and the half minute between them.

#include <set>

#include "backend/server_test.h"
#include "base/arabic_script.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"
#include "shell/tips/tips.h"

namespace dicehaven {
namespace tips_test {

class TipsTest : public ServerTest {
 protected:
  // The title data as the server sent it, with these keys replaced, or taken away where the value is empty.
  static void TitleData(const std::map<std::string, std::string>& changes) {
    CoreEntity& backend = *Core().backendEntity();
    auto data = backend.playfabTitleData().value;
    for (const auto& [key, value] : changes) {
      if (value.empty()) {
        data.erase(key);
      } else {
        data[key] = value;
      }
    }
    backend.ReplacePlayfabTitleData(data);
  }
  // The busy cover is one of the places where players wait.
  void Wait() {
    Core().isGlobalLoading(true);
    game().Wait(1.5);
  }
  // The one text in sight that is a tip of `tips`.
  std::string TipInSight(const std::set<std::string>& tips) {
    std::string shown;
    for (std::string text : game().Texts()) {
      // A right-to-left line ends its text with a line break.
      if (text.ends_with('\n')) text.pop_back();
      if (tips.contains(text)) shown = text;
    }
    return shown;
  }
};

TEST_F(TipsTest, EnglishServesFourLanguagesAndAMissingListLeavesItsLanguageEmpty) {
  LogIn();
  TitleData({{"Tips", "A_B_C"}, {"TipsEnglish", "x"}, {"TipsSpanish", ""}});
  Wait();
  const std::set<std::string> all = {"A", "B", "C", "x"};
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Russian, GameLanguage::Turkish}) {
    LanguageService::Pick(language);
    game().Wait(0.2);
    EXPECT_EQ(TipInSight(all), "x");
  }
  LanguageService::Pick(GameLanguage::Farsi);
  game().Wait(0.2);
  EXPECT_THAT(TipInSight(all), testing::AnyOf("A", "B", "C"));
  LanguageService::Pick(GameLanguage::Spanish);
  game().Wait(0.2);
  EXPECT_EQ(TipInSight(all), "");
}

TEST_F(TipsTest, ATurnMayShowAnyTipOfTheListEmptyOnesToo) {
  LogIn();
  TitleData({{"Tips", "x"}, {"TipsEnglish", "A__C"}});
  Wait();
  std::set<std::string> shown;
  for (int turn = 0; turn < 25 && shown.size() < 3; ++turn) {
    shown.insert(TipInSight({"A", "C"}));
    game().Wait(30);
  }
  EXPECT_EQ(shown, (std::set<std::string>{"A", "", "C"}));
}

TEST_F(TipsTest, WithoutTipsTheOtherListsAreIgnored) {
  LogIn();
  Core().RemoveTips();
  TitleData({{"Tips", ""}, {"TipsEnglish", "x"}});
  Wait();
  EXPECT_FALSE(Core().hasTips());
  EXPECT_EQ(TipInSight({"x"}), "");
}

// New tips show at once and start the half minute again.
TEST_F(TipsTest, TipsTurnEveryThirtySecondsFromTheLastTitleData) {
  LogIn();
  std::vector<std::string> many;
  for (int tip = 0; tip < 1000; ++tip) many.push_back("tip " + std::to_string(tip));
  const std::set<std::string> tips(many.begin(), many.end());
  TitleData({{"Tips", Join(many, "_")}, {"TipsEnglish", Join(many, "_")}});
  Wait();
  const std::string first = TipInSight(tips);
  ASSERT_NE(first, "");
  game().Wait(18);
  EXPECT_EQ(TipInSight(tips), first);
  TitleData({{"Tips", Join(many, "_")}, {"TipsEnglish", Join(many, "_")}});
  game().Wait(0.1);
  const std::string second = TipInSight(tips);
  EXPECT_NE(second, first);
  game().Wait(29);
  EXPECT_EQ(TipInSight(tips), second);
  game().Wait(1.5);
  const std::string third = TipInSight(tips);
  EXPECT_NE(third, second);

  // Whoever asks for new tips gets them at once, in every place.
  Core().CreateEntity().isShowTip(true);
  game().Wait(0.1);
  EXPECT_NE(TipInSight(tips), third);
}

// The screen before a match has a tip of its own, under the rival's card; the busy cover that stands over its count
// down shows none across the cards and the board, in either direction and either width.
TEST_F(TipsTest, TheScreenBeforeAMatchShowsItsOwnTipAloneBelowTheCards) {
  for (const auto& [language, width] : {std::pair{"English", 1920.0f}, {"Farsi", 2340.0f}}) {
    options.window_size = {width, 1080};
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LogIn();
    TitleData({{"Tips", "Roll well"}, {"TipsEnglish", "Roll well"}});
    game().Tap("play:5");
    // Until the cover has darkened over the count down to the start.
    ASSERT_TRUE(game().WaitUntil([] { return Core().isGlobalLoading(); }, 5)) << language;
    game().Wait(1.3);
    ASSERT_TRUE(Core().isGlobalLoading()) << language;
    std::vector<Probe::Box> tips = Probe::TextBounds("Roll well");
    for (const Probe::Box& box : Probe::TextBounds("Roll well\n")) tips.push_back(box);
    ASSERT_EQ(tips.size(), 1) << language;
    // Below the line under the cards and the board, which says what the screen waits for.
    const std::vector<Probe::Box> status = Probe::TextBounds(
        language == std::string("English") ? "Good luck!" : ReverseText(Fix("موفق باشی!", GameLanguage::Farsi)));
    ASSERT_EQ(status.size(), 1) << language;
    EXPECT_GE(tips[0].top_left.y, status[0].top_left.y + status[0].size.y) << language;
  }
}

}  // namespace tips_test
}  // namespace dicehaven
