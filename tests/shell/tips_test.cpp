// Tips where players wait: the lists of the title data, what each language shows, and the half minute between them.

#include <set>

#include "backend/server_test.h"
#include "base/text.h"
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

}  // namespace tips_test
}  // namespace dicehaven
