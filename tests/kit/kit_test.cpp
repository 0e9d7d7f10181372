#include "base/arabic_script.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/device.h"
#include "engine/probe.h"

namespace dicehaven {
namespace kit_test {

using testing::UnorderedElementsAre;

class Kit : public GameTest {
 protected:
  Kit() {
    options.scene = KIT_TEST_SCENES "/KitGallery.qml";
    Launch().Wait(0.5);
  }

  // What `look` sees of the open question, before it is closed again.
  template <class Look>
  auto SeeQuestion(Look look) {
    game().Tap("ask");
    game().Wait(0.5);
    const auto seen = look();
    game().Tap("question:close");
    game().Wait(0.5);
    return seen;
  }

  static float X(std::string_view control) { return Probe::Locate(control)->x; }
};

TEST_F(Kit, ADialogCoversThePageUntilItIsClosedInAnyWay) {
  const std::function<void()> ways[] = {
      [&] { game().Tap("question:accept"); },
      [&] { game().Tap("question:close"); },
      [&] { game().Back(); },
      [&] {
        game().Drag(Vec2{100, 700}, Vec2{100, 700});
      },
  };
  for (const auto& close : ways) {
    game().Tap("ask");
    game().Wait(0.5);
    EXPECT_THAT(game().Controls(), UnorderedElementsAre("question:accept", "question:decline", "question:close"));
    close();
    game().Wait(0.5);
    ASSERT_TRUE(game().CanTap("ask"));
  }
}

// The main button is the last one read: rightmost in English, leftmost where the language reads from the right.
TEST_F(Kit, ADialogsMainButtonStandsWhereTheLanguageEnds) {
  const auto main_is_left = [&] { return X("question:accept") < X("question:decline"); };
  EXPECT_FALSE(SeeQuestion(main_is_left));
  game().Tap("persian");
  EXPECT_TRUE(SeeQuestion(main_is_left));
}

// The close button stands on the top corner where a line of the language ends.
TEST_F(Kit, ADialogsCloseButtonStandsWhereTheLanguageEnds) {
  // Beside both buttons, never between them.
  const auto close_side = [&] {
    const float close = X("question:close");
    // Of a list, so that the pair holds the values and not references to them.
    const auto [first, last] = std::minmax({X("question:accept"), X("question:decline")});
    return close < first ? "left" : close > last ? "right" : "between";
  };
  EXPECT_STREQ(SeeQuestion(close_side), "right");
  game().Tap("persian");
  EXPECT_STREQ(SeeQuestion(close_side), "left");
}

// A page's back button, on the other hand, stands where a line begins.
TEST_F(Kit, APagesBackButtonStandsWhereTheLanguageBegins) {
  const auto back_side = [&] { return X("gallery:back") < kCanvasSize.x / 2 ? "left" : "right"; };
  EXPECT_STREQ(back_side(), "left");
  game().Tap("persian");
  game().Wait(0.5);
  EXPECT_STREQ(back_side(), "right");
}

// A button's icon and a pill's picture lead the words, so the words stand past the middle the way the language reads;
// a pill does so in a mirrored layout too.
TEST_F(Kit, APictureLeadsItsWords) {
  // The words, and the control that holds them.
  const std::pair<const char*, const char*> holders[] = {{"250", "coins"}, {"+40", "mirrored"}};
  const auto words_right_of_middle = [&](const auto& holder) {
    return Probe::LocateText(holder.first)->x > X(holder.second);
  };
  for (const auto& holder : holders) EXPECT_TRUE(words_right_of_middle(holder)) << holder.second;
  game().Tap("persian");
  game().Wait(0.5);
  for (const auto& holder : holders) EXPECT_FALSE(words_right_of_middle(holder)) << holder.second;
}

TEST_F(Kit, ADropDownShowsThePickAndBackClosesOnlyItsList) {
  game().Tap("choice");
  game().Tap("choice:1");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Cedar"));
  EXPECT_FALSE(game().Shows("Walnut"));

  game().Tap("choice");
  game().Back();
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("choice:0"));
  EXPECT_TRUE(game().CanTap("gallery:back"));
}

// A button's words shrink to its width; words still too long at the smallest size come closer to the capsule's ends
// and its picture, and only words too long even then end in an ellipsis. Short words keep their margins.
TEST_F(Kit, AButtonsWordsShrinkToFitItWhole) {
  struct Case {
    const char* button;
    const char* look;
  };
  const Case cases[] = {
      // The Russian pass's "Free", beside its picture.
      {R"(width: 300; tone: "night"; icon: "gift"; words: "Бесплатно")", "whole, clear"},
      // The Russian pass's "Open the festival", at a button's usual width.
      {R"(icon: "pass"; words: "Открыть фестиваль")", "whole, clear"},
      {R"(width: 480; icon: "gift"; words: "OK")", "whole, margins"},
      {R"(width: 200; icon: "gift"; words: "Бесплатно навсегда")", "cut, clear"},
  };
  for (const Case& each : cases) {
    LaunchScene(fmt::format(R"(
      ActionButton {{ id: button; {} }}
      TextElement {{
        y: 600
        readonly property Item caption: button.label
        content: "look " + (caption.truncated ? "cut" : "whole")
                 + (caption.x >= 36 && caption.x + caption.width <= button.width - 36 ? ", margins"
                    : caption.x > 0 && caption.x + caption.width < button.width ? ", clear" : ", out")
      }})",
                            each.button));
    game().Wait(0.5);
    std::vector<std::string> looks = game().Texts();
    std::erase_if(looks, [](const std::string& text) { return !text.starts_with("look "); });
    EXPECT_THAT(looks, testing::ElementsAre(std::string("look ") + each.look)) << each.button;
  }
}

// A label shows its words in the player's language and that language's digits, and follows the language when it
// changes after the label is made: a record shows its language's words, and nothing where it has none; a number or a
// string is the same in every language, and words with letters keep their digits; so do a player's words.
TEST_F(Kit, ALabelShowsItsWordsTheWayOfTheLanguage) {
  const auto shown = [&](std::string_view language) {
    LaunchScene(fmt::format(R"(
      Component.onCompleted: Language.current = "{}"
      Column {{
        Label {{ words: ({{ en: "Games", es: "Partidas" }}) }}
        Label {{ words: 25 }}
        Label {{ words: "Round 3" }}
        NameLabel {{ words: "Ali 42" }}
      }})",
                            language));
    game().Wait(0.1);
    return game().Texts();
  };
  EXPECT_THAT(shown("en"), testing::ElementsAre("Games", "25", "Round 3", "Ali 42"));
  EXPECT_THAT(shown("es"), testing::ElementsAre("Partidas", "25", "Round 3", "Ali 42"));
  EXPECT_THAT(shown("fa"), testing::ElementsAre("۲۵", "Round 3", "Ali 42"));
}

// A hidden label is laid out as it comes into sight, with the words it was last given: until then it shows nothing.
TEST_F(Kit, AHiddenLabelShowsItsLastWordsAsItComesIntoSight) {
  LaunchScene(R"(
      Item { id: page; visible: false; Label { id: label; words: "First" } }
      TextElement { y: 600; content: "drawn " + label.text.trim() }
      Button { name: "change"; y: 700; width: 200; height: 100; onTapped: label.words = "Second" }
      Button { name: "show"; y: 800; width: 200; height: 100; onTapped: page.visible = true })");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("drawn "));
  game().Tap("change");
  game().Tap("show");
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("drawn Second"));
  EXPECT_TRUE(game().Shows("Second"));
}

// Players choose names of any length. One keeps to one line in its box, reads its own way in a language that reads
// the other, and a leading one starts where the layout's lines begin, also under a parent's mirroring.
class NameLabels : public GameTest {
 protected:
  // What each label shows of itself: its lines, whether it fits its box, whether it was cut short, which way it reads
  // and to which side it keeps.
  std::vector<std::string> Look(std::string_view language) {
    LaunchScene(fmt::format(R"(
      Component.onCompleted: Language.current = "{}"
      Column {{
        NameLabel {{ id: latin; width: 320; size: 46; words: "Alexandros the Magnificent of Thessaloniki" }}
        NameLabel {{ id: persian; width: 320; size: 46; words: "شاهزاده اسکندر بزرگ از شهر تسالونیکی" }}
        NameLabel {{ id: row; width: 900; leading: true; words: "Ali" }}
        Item {{
          width: 900; height: 70
          LayoutMirroring.enabled: Language.rightToLeft
          LayoutMirroring.childrenInherit: true
          NameLabel {{ id: mirrored; width: 900; leading: true; words: "Ali" }}
        }}
      }}
      Repeater {{
        model: [latin, persian, row, mirrored]
        TextElement {{
          required property var modelData
          required property int index
          y: 600 + 60 * index
          content: "look " + index + " " + modelData.lineCount + (modelData.contentWidth <= modelData.width ? " fits" : " spills")
                   + (modelData.shortened ? " cut" : " whole") + (modelData.rightToLeft ? " rtl" : " ltr")
                   + (modelData.effectiveHorizontalAlignment === Text.AlignRight ? " right"
                      : modelData.effectiveHorizontalAlignment === Text.AlignLeft ? " left" : " centre")
        }}
      }})",
                            language));
    game().Wait(0.5);
    std::vector<std::string> looks = game().Texts();
    std::erase_if(looks, [](const std::string& text) { return !text.starts_with("look "); });
    return looks;
  }
};

TEST_F(NameLabels, KeepToOneLineAndTheirOwnDirection) {
  EXPECT_THAT(Look("en"), testing::ElementsAre("look 0 1 fits cut ltr centre", "look 1 1 fits cut rtl centre",
                                               "look 2 1 fits whole ltr left", "look 3 1 fits whole ltr left"));
  EXPECT_THAT(Look("fa"), testing::ElementsAre("look 0 1 fits cut ltr centre", "look 1 1 fits cut rtl centre",
                                               "look 2 1 fits whole ltr right", "look 3 1 fits whole ltr right"));
}

// A line of the game's words that holds a player's name, as a chat line's header does, reads its language's way
// whichever way the name reads.
TEST_F(NameLabels, ANameInsideTheGamesWordsReadsTheLanguagesWay) {
  for (const auto& [language, look] : {std::pair{"en", "look ltr left"}, std::pair{"fa", "look rtl right"}}) {
    LaunchScene(fmt::format(R"(
      Component.onCompleted: Language.current = "{}"
      NameLabel {{
        id: header; width: 900; leading: true
        words: ({{ en: "\u2068کاوه\u2069 (13:51) : ", fa: "\u2068Shirin\u2069 (۱۳:۵۱) : " }})
      }}
      TextElement {{
        y: 300
        content: "look" + (header.rightToLeft ? " rtl" : " ltr")
                 + (header.effectiveHorizontalAlignment === Text.AlignRight ? " right" : " left")
      }})",
                            language));
    game().Wait(0.5);
    std::vector<std::string> looks = game().Texts();
    std::erase_if(looks, [](const std::string& text) { return !text.starts_with("look"); });
    EXPECT_THAT(looks, testing::ElementsAre(look)) << language;
  }
}

// A label's words read their own way and a leading one keeps to where its lines begin, whatever mirroring its parents
// have: a row's caption in Persian stands on the right, away from the figure at the row's other end; English words
// that a language shows for want of its own read from the left.
// A Persian name that ends in digits, too long for its box, keeps its beginning and the start of its number, and the
// ellipsis stands where it ends: past the digits, on the left. Its digits are the ones its player typed.
TEST_F(NameLabels, ALongNameIsCutAtItsOwnEnd) {
  // A guest's number is in the digits of the language its game was in.
  const std::pair<const char*, const char*> names[] = {{"بازيکن مهمان673329711", "673329711"},
                                                       {"بازيکن مهمان۸۹۷۷۴۸۶۰۲", "897748602"}};
  for (const auto& [name, number] : names) {
    for (const char* language : {"en", "fa"}) {
      LaunchScene(fmt::format(R"(
        Component.onCompleted: Language.current = "{}"
        NameLabel {{ width: 320; size: 46; words: "{}" }})",
                              language, name));
      game().Wait(0.5);
      const std::vector<std::string> texts = game().Texts();
      ASSERT_EQ(texts.size(), 1u) << language;
      // Shaped text is kept from the right: the first letter, joined to the next, and at the other end the digits,
      // backwards, and the ellipsis.
      std::u32string shown = DecodeUtf8(Trim(texts.front()));
      ASSERT_GE(shown.size(), 2u) << language;
      EXPECT_EQ(shown.front(), U'\uFE91') << language;
      ASSERT_EQ(shown.back(), U'…') << language;
      shown.pop_back();
      std::u32string digits;
      while (!shown.empty() && LatinNumber(EncodeUtf8(std::u32string(1, shown.back())))) {
        digits += shown.back();
        shown.pop_back();
      }
      const std::string latin = LatinNumber(EncodeUtf8(digits)).value_or("");
      EXPECT_FALSE(latin.empty()) << language << ": " << name;
      EXPECT_TRUE(std::string_view(number).starts_with(latin)) << language << ": " << name << " shows " << latin;
      // Its digits are the kind its player typed.
      EXPECT_NE(DecodeUtf8(name).find(digits.front()), std::u32string::npos) << language << ": " << name;
    }
  }
}

TEST_F(NameLabels, LabelsReadTheirOwnWayAndLeadFromWhereTheirLinesBegin) {
  const auto look = [&](std::string_view language) {
    LaunchScene(fmt::format(R"(
      Component.onCompleted: Language.current = "{}"
      Column {{
        Label {{ id: plain; width: 900; leading: true; words: ({{ en: "Games", fa: "بازی‌ها", ar: "الألعاب" }}) }}
        Item {{
          width: 900; height: 70
          LayoutMirroring.enabled: Language.rightToLeft
          LayoutMirroring.childrenInherit: true
          Label {{ id: mirrored; width: 900; leading: true; words: ({{ en: "Games", fa: "بازی‌ها", ar: "الألعاب" }}) }}
        }}
        Paragraph {{ id: borrowed; width: 900; words: ({{ en: "Doubles pay twice", fa: "دوبل دو برابر", ar: "Doubles pay twice" }}) }}
      }}
      Repeater {{
        model: [plain, mirrored, borrowed]
        TextElement {{
          required property var modelData
          required property int index
          y: 600 + 60 * index
          content: "look " + index + (modelData.rightToLeft ? " rtl" : " ltr")
                   + (modelData.effectiveHorizontalAlignment === Text.AlignRight ? " right"
                      : modelData.effectiveHorizontalAlignment === Text.AlignLeft ? " left" : " centre")
                   + (modelData.text.indexOf("Doubles pay twice") >= 0 ? " as-written" : "")
        }}
      }})",
                            language));
    game().Wait(0.5);
    std::vector<std::string> looks = game().Texts();
    std::erase_if(looks, [](const std::string& text) { return !text.starts_with("look "); });
    return looks;
  };
  EXPECT_THAT(look("en"), testing::ElementsAre("look 0 ltr left", "look 1 ltr left", "look 2 ltr centre as-written"));
  EXPECT_THAT(look("fa"), testing::ElementsAre("look 0 rtl right", "look 1 rtl right", "look 2 rtl centre"));
  EXPECT_THAT(look("ar"), testing::ElementsAre("look 0 rtl right", "look 1 rtl right", "look 2 ltr centre as-written"));
}

}  // namespace kit_test
}  // namespace dicehaven
