#include <algorithm>
#include <set>

#include "base/arabic_script.h"
#include "driver/game_test.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "kit/language/language_service.h"
#include "kit/navigation/panelflow_service.h"
#include "kit/shell_texts.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/over_screen.h"
#include "support/saving_notes.h"

namespace dicehaven {
namespace windows_test {

// A `Dialog` of the kit, known by the property that only it has.
struct KitDialog : Node {
  static constexpr const char* kMark = "dimsScreen";
};

class GlobalWindows : public GameTest {
 protected:
  GlobalWindows() { LaunchToMenu(); }

  bool ShowsAfter(double seconds, std::string_view text) {
    game().Wait(seconds);
    return game().Shows(text);
  }

  // The text in sight that reads so.
  static std::optional<Text> FindText(std::string_view text, const Node& within = Scenes::Canvas()) {
    for (const Node& part : within.Children()) {
      if (!part.IsShown()) continue;
      if (const auto label = part.As<Text>(); label && label.GetText() == text) return label;
      if (const auto found = FindText(text, part)) return found;
    }
    return std::nullopt;
  }
  // Every kit dialog beneath the node, open or not.
  static std::vector<Node> Dialogs(const Node& within) {
    std::vector<Node> dialogs;
    for (const Node& part : within.Children()) {
      if (part.As<KitDialog>()) dialogs.push_back(part);
      std::ranges::move(Dialogs(part), std::back_inserter(dialogs));
    }
    return dialogs;
  }
  // The names of the buttons beneath the node, shown or not; not the lists, which are dragged by their rows.
  static std::set<std::string> ButtonsIn(const Node& within) {
    std::set<std::string> names;
    for (const Node& part : within.Children()) {
      if (part.As<Button>()) names.insert(part.Get("name").As<std::string>());
      names.merge(ButtonsIn(part));
    }
    return names;
  }
  // Its middle, on the canvas.
  static std::optional<Vec2> WhereItReads(std::string_view text) {
    const auto label = FindText(text);
    return label ? std::optional(label->WorldPosition()) : std::nullopt;
  }
};

TEST_F(GlobalWindows, AMessageOutlivesTheFadeOfTheOneItReplaces) {
  ShowPopUp(LocalizedText::All("The first"), 1);
  EXPECT_TRUE(ShowsAfter(1.2, "The first"));
  ShowPopUp(LocalizedText::All("The second"), 2);
  EXPECT_TRUE(ShowsAfter(1.9, "The second"));
  EXPECT_FALSE(ShowsAfter(0.8, "The second"));
}

TEST_F(GlobalWindows, AMessageIsShownInTheCurrentLanguageIfItHasWordsThere) {
  const LocalizedText prize{.fa = "جایزه Dicehaven برابر 250 سکه", .en = "OK"};
  ShowPopUp(prize);
  EXPECT_FALSE(ShowsAfter(1, "OK"));
  LanguageService::Pick(GameLanguage::Farsi);
  ShowPopUp(prize);
  EXPECT_TRUE(ShowsAfter(1, ReverseText(Fix(prize.fa, GameLanguage::Farsi))));
}

TEST_F(GlobalWindows, RefusalsAreExplained) {
  Core().CreateEntity().isNotEnoughCredit(true);
  EXPECT_TRUE(ShowsAfter(1, kNotEnoughCoins.en));
  Core().isNoInternet(true);
  EXPECT_TRUE(ShowsAfter(1, kInternetNotConnected.en));
  Core().isInternetAvailable(false);
  PanelflowService::instance->OpenPanelflowPanelAfterInternetCheck("Open_Shop");
  EXPECT_TRUE(ShowsAfter(1, kNoInternetConnection.en));
}

TEST_F(GlobalWindows, TheHeaderRunsOnlyTheActionOfTheRequestThatLasts) {
  std::string ran;
  Core().CreateEntity().AddShowGlobalHeader([&] { ran += "first"; }, GlobalHeaderType::XpOnly);
  game().Wait(0.3);
  Core().CreateEntity().AddShowGlobalHeader([&] { ran += "second"; }, GlobalHeaderType::Default);
  game().Wait(0.4);
  EXPECT_EQ(ran, "");
  game().Wait(5);
  EXPECT_EQ(ran, "second");
}

// Both notes stand in the bottom corner where a line begins, the saving note first and the upload's beside it.
TEST_F(GlobalWindows, TheNotesOfSavingStandInTheCornerWhereALineBegins) {
  for (const SavingNotes& one : SavingNotesOfEachWay()) {
    LanguageService::Pick(one.language);
    Core().CreateEntity().isShowGlobalSyncWindow(true);
    Core().CreateEntity().isUploadingDataToServerStarted(true);
    game().Wait(1);
    const auto saving = WhereItReads(one.saving), uploading = WhereItReads(one.uploading);
    ASSERT_TRUE(saving && uploading) << NameOf(one.language);
    EXPECT_GT(saving->y, 1300) << NameOf(one.language);
    EXPECT_LT(one.from_the_right ? 2560 - saving->x : saving->x, 400) << NameOf(one.language);
    EXPECT_EQ(uploading->x < saving->x, one.from_the_right) << NameOf(one.language);
    EXPECT_LT(std::abs(uploading->x - saving->x), 600) << NameOf(one.language);
    game().Wait(4);
  }
}

// The notes cover no control: not the daily reward, which takes the menu's corner where a line begins, nor the Roll
// button of a match, whose buttons keep their sides in every language.
TEST_F(GlobalWindows, TheNotesOfSavingCoverNoControl) {
  for (const SavingNotes& one : SavingNotesOfEachWay()) {
    const auto covered = [&] {
      Core().CreateEntity().isShowGlobalSyncWindow(true);
      Core().CreateEntity().isUploadingDataToServerStarted(true);
      game().Wait(1);
      std::vector<std::string> covered;
      for (const std::string& text : {one.saving, one.uploading}) {
        const auto label = FindText(text);
        if (!label) return std::vector<std::string>{"no note " + text};
        const Node note = label->Parent();
        const Probe::Box box{note.WorldPosition() - note.Size() / 2, note.Size()};
        for (const std::string& control : game().Controls()) {
          // A point reaches under the board's rim, where the notes may lie: they take no taps.
          if (control.starts_with("point:")) continue;
          if (const auto bounds = Probe::Bounds(control); bounds && bounds->Overlaps(box)) covered.push_back(control);
        }
      }
      game().Wait(4);
      return covered;
    };
    EditStoredSettings([&] {
      Prefs::SetString("Lang", std::string(NameOf(one.language)));
      Prefs::DeleteKey("GameInProgress");
    });
    LaunchToMenu();
    EXPECT_THAT(covered(), testing::IsEmpty()) << NameOf(one.language) << " menu";
    game().Tap("play:5");
    game().WaitFor("roll");
    EXPECT_THAT(covered(), testing::IsEmpty()) << NameOf(one.language) << " match";
  }
}

// The shop's items and the settings' switches fill their pages down to their foot: a note of a line stands below
// them and covers none of their controls, in a language of either direction.
TEST_F(GlobalWindows, ANoteInTheShopOrTheSettingsCoversNoControl) {
  const LocalizedText note{.fa = "به اندازه کافی سکه ندارید!", .en = "Not enough coins!"};
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Farsi}) {
    LanguageService::Pick(language);
    for (const char* page : {"shop", "settings"}) {
      game().Tap(page);
      game().Wait(1.5);
      ShowPopUp(note);
      game().Wait(1);
      const std::string shown = language == GameLanguage::Farsi ? ReverseText(Fix(note.fa, language)) : note.en;
      const auto label = FindText(shown);
      ASSERT_TRUE(label) << page << " in " << NameOf(language);
      const Node card = label->Parent();
      const Probe::Box box{card.WorldPosition() - card.Size() / 2, card.Size()};
      for (const std::string& control : game().Controls()) {
        const auto bounds = Probe::Bounds(control);
        EXPECT_FALSE(bounds && bounds->Overlaps(box)) << control << " on the " << page << " in " << NameOf(language);
      }
      game().Wait(4);
      game().Back();
      game().Wait(1);
    }
  }
}

// The foot of the shop and of the settings holds a line of words, the tips and the Plus hint: a message that stands
// there takes their place while it shows, in a language of either direction, and one said of a shop's tab goes when
// another tab is chosen.
TEST_F(GlobalWindows, TheTipsAndThePlusHintGiveWayToAMessageThatGoesWithItsTab) {
  const LocalizedText note{.fa = "به اندازه کافی سکه ندارید!", .en = "Not enough coins!"};
  // The texts in sight whose boxes meet the box.
  const auto under = [](const Probe::Box& place, const std::string& but) {
    std::set<std::string> under;
    for (const std::string& text : Probe::Texts()) {
      for (const Probe::Box& box : Probe::TextBounds(text)) {
        if (text != but && box.Overlaps(place)) under.insert(text);
      }
    }
    return under;
  };
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Farsi}) {
    LanguageService::Pick(language);
    const std::string shown = language == GameLanguage::Farsi ? ReverseText(Fix(note.fa, language)) : note.en;
    for (const char* page : {"shop", "settings"}) {
      game().Tap(page);
      game().Wait(1.5);
      ShowPopUp(note);
      game().Wait(1);
      ASSERT_TRUE(game().Shows(shown)) << page << " in " << NameOf(language);
      const Probe::Box place = Probe::TextBounds(shown).front();
      std::set<std::string> covered = under(place, shown);
      const bool settings = page == std::string_view("settings");
      if (settings) {
        EXPECT_FALSE(game().CanTap("setting:plusHintClose"));
      }
      game().Wait(4);
      EXPECT_FALSE(game().Shows(shown));
      if (settings) {
        EXPECT_TRUE(game().CanTap("setting:plusHintClose"));
      }
      game().Back();
      game().Wait(1);
      // The menu's own, which the page covers, are not.
      for (const std::string& text : under(place, shown)) covered.erase(text);
      EXPECT_THAT(covered, testing::IsEmpty()) << page << " in " << NameOf(language);
    }
  }
  LanguageService::Pick(GameLanguage::English);
  game().Tap("shop");
  game().Wait(1.5);
  ShowPopUp(note);
  game().Wait(1);
  ASSERT_TRUE(game().Shows(note.en));
  game().Tap("shop:avatars");
  game().Wait(1.2);
  EXPECT_FALSE(game().Shows(note.en));
}

// The watch page says to choose a match first with a message at the foot of the screen, above its button: the list's
// card ends above that message, in a language of either direction.
TEST_F(GlobalWindows, TheWatchPagesMessageLiesBelowItsList) {
  const auto box_of = [](const Node& node) { return Probe::Box{node.WorldPosition() - node.Size() / 2, node.Size()}; };
  const LocalizedText empty{.fa = "الان هیچ میزی برای تماشا باز نیست.",
                            .en = "No table is open to spectators right now."};
  const LocalizedText note{.fa = "ابتدا یک بازی را برای تماشا انتخاب کنید.", .en = "Select a game first."};
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Farsi}) {
    LanguageService::Pick(language);
    const auto shown = [&](const LocalizedText& words) {
      return language == GameLanguage::Farsi ? ReverseText(Fix(words.fa, language)) : words.en;
    };
    Navigation::Send("Open_Spectate");
    game().Wait(1);
    ShowPopUp(note, 2);
    game().Wait(0.8);
    const auto label = FindText(shown(empty)), message = FindText(shown(note));
    ASSERT_TRUE(label && message) << NameOf(language);
    // The list's card is the first of the note's holders as wide as the list.
    Node card = label->Parent();
    while (card.Size().x < 1000) card = card.Parent();
    EXPECT_FALSE(box_of(message->Parent()).Overlaps(box_of(card))) << NameOf(language);
    Navigation::Send("Open_MainMenu");
    game().Wait(2.5);
  }
}

// A dialog keeps its title and its close button on its frame, and many are too tall to leave a strip above it: a
// message over any dialog of the game's scenes lies clear of the frame, or on the dialog's body, and over none of the
// dialog's words and buttons, in a language of either direction.
TEST_F(GlobalWindows, AMessageOverADialogLiesOverNoneOfItsFrameWordsOrButtons) {
  // Its box on the canvas, as far as it reaches.
  const auto box_of = [](const Node& node, float beyond = 0) {
    return Probe::Box{node.WorldPosition() - node.Size() / 2 - Vec2{beyond, beyond},
                      node.Size() + Vec2{2 * beyond, 2 * beyond}};
  };
  const auto within = [](const Probe::Box& inner, const Probe::Box& outer) {
    const Vec2 end = inner.top_left + inner.size, outer_end = outer.top_left + outer.size;
    return inner.top_left.x >= outer.top_left.x && inner.top_left.y >= outer.top_left.y && end.x <= outer_end.x &&
           end.y <= outer_end.y;
  };
  // The words in sight, each with its box.
  const auto words = [] {
    std::vector<std::pair<std::string, Probe::Box>> words;
    for (const std::string& text : Probe::Texts()) {
      for (const Probe::Box& box : Probe::TextBounds(text)) words.emplace_back(text, box);
    }
    return words;
  };
  ASSERT_GE(Dialogs(Scenes::Canvas()).size(), 20u);
  // Too tall for a strip above or below, and with words or buttons wherever on the body a message could stand: the
  // achievements' tabs and the grid of their cards, the vouchers' four grades, their total and the button. Over these
  // the message keeps the top of the body.
  const std::set<std::string> full = {"achievements", "convert"};
  const LocalizedText note{.fa = "این جایزه هنوز قفل است!", .en = "This prize is still locked!"};
  // A desktop's window, and a phone's held sideways.
  for (const Vec2 window : {Vec2{1920, 1080}, Vec2{2340, 1080}})
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Farsi}) {
      if (window != options.window_size) {
        options.window_size = window;
        LaunchToMenu();
      }
      LanguageService::Pick(language);
      const std::string shown = language == GameLanguage::Farsi ? ReverseText(Fix(note.fa, language)) : note.en;
      for (const Node& dialog : Dialogs(Scenes::Canvas())) {
        // The menu's, which the dialog covers.
        const auto beneath = words();
        dialog.Call("show");
        game().Wait(0.6);
        ShowPopUp(note, 1);
        game().Wait(0.8);
        const std::string name =
            fmt::format("{} {} at {}", dialog.Get("name").As<std::string>(), NameOf(language), window.x);
        const auto label = FindText(shown);
        ASSERT_TRUE(label) << name;
        const Probe::Box card = box_of(label->Parent());
        // The frame's art reaches 40 beyond the dialog's box.
        const bool clear = !card.Overlaps(box_of(dialog, 40)) || within(card, box_of(dialog.Get("body").As<Node>()));
        EXPECT_TRUE(clear) << name << ": the message at " << card.top_left.y << " to " << card.top_left.y + card.size.y
                           << ", the dialog " << dialog.Size().y << " high";
        if (!full.contains(dialog.Get("name").As<std::string>())) {
          for (const auto& [text, box] : words()) {
            const bool the_dialogs =
                text != shown && box.Overlaps(box_of(dialog)) && std::ranges::none_of(beneath, [&](const auto& old) {
                  return old.first == text && old.second.top_left == box.top_left;
                });
            EXPECT_FALSE(the_dialogs && box.Overlaps(card)) << name << ": the message over \"" << text << "\"";
          }
          const std::set<std::string> buttons = ButtonsIn(dialog);
          for (const std::string& control : Probe::Controls()) {
            const auto bounds = buttons.contains(control) ? Probe::Bounds(control) : std::nullopt;
            EXPECT_FALSE(bounds && bounds->Overlaps(card)) << name << ": the message over " << control;
          }
        }
        dialog.Call("hide");
        game().Wait(1.5);
      }
    }
}

// Where a page has no counters, the header brings them: it stands in the top corner that the back button leaves
// free, or, on the settings whose own buttons keep that corner, between the back button and the title; clear of the
// title and of every control, in a language of either direction.
TEST_F(GlobalWindows, TheHeaderStandsClearOfAPagesTitleAndButtons) {
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Farsi}) {
    LanguageService::Pick(language);
    game().Tap("settings");
    game().Wait(1.5);
    const std::string title = language == GameLanguage::Farsi ? ReverseText(Fix("تنظیمات", language)) : "Settings";
    const auto title_box = Probe::TextBounds(title);
    ASSERT_FALSE(title_box.empty()) << NameOf(language);
    // The boxes of the texts in sight, by what they read.
    const auto boxes = [] {
      std::vector<std::pair<std::string, Probe::Box>> boxes;
      for (const std::string& text : Probe::Texts()) {
        for (const Probe::Box& box : Probe::TextBounds(text)) boxes.emplace_back(text, box);
      }
      return boxes;
    };
    const auto before = boxes();
    const std::vector<std::string> controls = Probe::Controls();
    ASSERT_TRUE(std::ranges::count(controls, "setting:contact")) << NameOf(language);
    Core().CreateEntity().AddShowGlobalHeader({}, GlobalHeaderType::Default);
    game().Wait(1);
    // The header's figures: what has come into sight.
    int figures = 0;
    for (const auto& [text, box] : boxes()) {
      const bool was_there = std::ranges::any_of(
          before, [&](const auto& old) { return old.first == text && old.second.top_left == box.top_left; });
      if (was_there) continue;
      ++figures;
      EXPECT_FALSE(box.Overlaps(title_box.front())) << text << " in " << NameOf(language);
      for (const std::string& control : controls) {
        const auto control_box = Probe::Bounds(control);
        EXPECT_FALSE(control_box && control_box->Overlaps(box))
            << text << " over " << control << " in " << NameOf(language);
      }
    }
    EXPECT_GE(figures, 2) << NameOf(language);
    game().Wait(5);
    game().Back();
    game().Wait(1);
  }
}

// A dialog keeps its title and its close button at the top, where the header stands: the header waits for it to close.
TEST_F(GlobalWindows, TheHeaderWaitsForAnOpenDialog) {
  game().Tap("settings");
  game().Wait(1.5);
  game().Tap("setting:contact");
  game().Wait(1);
  ASSERT_EQ(OpenDialogs(), 1);
  std::string ran;
  Core().CreateEntity().AddShowGlobalHeader([&] { ran += "flown"; }, GlobalHeaderType::Default);
  game().Wait(2);
  EXPECT_EQ(ran, "");
  game().Back();
  game().Wait(1.5);
  EXPECT_EQ(ran, "flown");
}

// A match keeps its exit and settings in the top corner, and its board and seats fill the rest: the header waits for
// the board to go.
TEST_F(GlobalWindows, TheHeaderWaitsForTheBoardToGo) {
  for (int tap = 0; tap < 2; ++tap) {
    game().Tap("table:5");
    game().Wait(1);
  }
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isOnMainMenu(); }));
  game().Wait(2);
  std::string ran;
  Core().CreateEntity().AddShowGlobalHeader([&] { ran += "flown"; }, GlobalHeaderType::XpOnly);
  game().Wait(2);
  EXPECT_EQ(ran, "");
  game().Tap("match:exit");
  game().Wait(0.5);
  game().Tap("exit:accept");
  game().WaitFor("score:menu", 10);
  game().Wait(1.5);
  EXPECT_EQ(ran, "flown");
}

TEST_F(GlobalWindows, TheSavingSignComesAndGoes) {
  Core().CreateEntity().isShowGlobalSyncWindow(true);
  EXPECT_TRUE(ShowsAfter(2.9, "Saving"));
  EXPECT_FALSE(ShowsAfter(0.8, "Saving"));
}

}  // namespace windows_test
}  // namespace dicehaven
