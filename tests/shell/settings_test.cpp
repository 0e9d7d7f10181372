/*
 * Drives the settings page, and the settings drawer of a match, by taps and waits, then reads the
 * outcome from the canvas and from Core(). Open() launches the game anew, so a second Open() in a
 * test is a restart and shows what was stored. Values placed in the stored settings have to be
 * there before the launch that reads them. The waits let a page, the drawer or a new layout settle
 * before it is read.
 */
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "engine/widgets.h"

namespace dicehaven {
namespace settings_test {

// Looks depth first, testing the node itself before its children, and stops at the first match. An
// empty Toggle comes back when nothing below the node has the name; ShowsOn reads IsOn() straight
// from the result, so its setting must be on the canvas.
Toggle FindSwitch(const Node& node, const std::string& name) {
  const Toggle toggle = node.As<Button>().As<Toggle>();
  if (toggle && toggle.Get("name").As<std::string>() == name) return toggle;
  for (const Node& child : node.Children()) {
    if (const Toggle found = FindSwitch(child, name)) return found;
  }
  return {};
}

class SettingsPage : public GameTest {
 protected:
  void Open() {
    LaunchToMenu().Tap("settings");
    game().Wait(0.5);
  }

  // Taps anything whose name starts with "setting:", so it also serves controls that are no
  // switches, such as "color" and "autoMoveHint".
  void Flip(const std::string& setting) {
    game().Tap("setting:" + setting);
    game().Wait(0.1);
  }

  static bool ShowsOn(const std::string& setting) { return FindSwitch(Scenes::Canvas(), "setting:" + setting).IsOn(); }
};

TEST_F(SettingsPage, EverySwitchSurvivesARestart) {
  // Do-not-disturb goes off first, so that the two it rules are the player's.
  const std::pair<const char*, bool> defaults[] = {
      {"doNotDisturb", true},  {"sound", true},     {"music", true},     {"notifications", true},   {"biggerDie", true},
      {"rudeStickers", false}, {"autoRoll", false}, {"textChat", false}, {"friendRequests", false},
  };
  Open();
  for (const auto& [setting, on] : defaults) {
    EXPECT_EQ(ShowsOn(setting), on) << setting;
    Flip(setting);
  }
  // The colour is no Toggle and has no row in the table, so its one tap is checked through Core()
  // after the restart.
  Flip("color");

  Open();
  // Each switch was tapped once, so the opposite of its default must come back: sound from on to
  // off, autoRoll from off to on.
  for (const auto& [setting, on] : defaults) EXPECT_EQ(ShowsOn(setting), !on) << setting;
  EXPECT_EQ(Core().settingColor().color, CheckerColor::White);
}

TEST_F(SettingsPage, DoNotDisturbClosesBothDoorsAndNeverOpensThem) {
  Open();
  // Do-not-disturb starts on, so its single tap here turns it off, and text chat is left open.
  for (const char* setting : {"textChat", "friendRequests", "doNotDisturb"}) Flip(setting);
  ASSERT_TRUE(ShowsOn("textChat"));
  // The first tap turns do-not-disturb on and closes both doors. The second turns it off again and
  // must leave them closed, which the restart below confirms.
  Flip("doNotDisturb");
  Flip("doNotDisturb");

  Open();
  EXPECT_FALSE(Core().isSettingsDND());
  EXPECT_FALSE(Core().isSettingTextChat());
  EXPECT_FALSE(Core().isSettingCanReceiveFriendRequest());
}

TEST_F(SettingsPage, AutoMoveStaysOffWithoutPlusAndUnreadableValuesFallBack) {
  EditStoredSettings([] {
    Prefs::SetString("SettingsAutoMove", "True");
    Prefs::SetString("SettingsMusic", "loud");
    Prefs::SetString("SettingsColor", "Green");
  });
  Open();
  EXPECT_TRUE(Core().isSettingMusic());
  EXPECT_EQ(Core().settingColor().color, CheckerColor::Black);

  // A switch that had honoured the stored "True" would also be off after one tap. The message is
  // what shows that the tap was refused.
  Flip("autoMove");
  EXPECT_FALSE(ShowsOn("autoMove"));
  EXPECT_TRUE(game().Shows("Only for Plus Subscribers."));
}

TEST_F(SettingsPage, ThePlusHintsComeOnce) {
  Open();
  EXPECT_TRUE(game().CanTap("setting:plusHintClose"));
  Flip("autoMoveHint");
  EXPECT_TRUE(game().Shows("When you only have one move option, the AI will automatically play for you."));

  Open();
  // The close button was never tapped, yet its hint is gone after the restart.
  EXPECT_FALSE(game().CanTap("setting:plusHintClose"));
  EXPECT_FALSE(game().CanTap("setting:autoMoveHint"));
}

// The Plus hint is closed at the end of its line: on the right in English, on the left where the language reads
// from the right.
TEST_F(SettingsPage, ThePlusHintClosesAtTheEndOfItsLine) {
  Open();
  const float middle = kCanvasSize.x / 2;
  for (const auto& [language, on_the_left] : {std::pair{"English", false}, {"Farsi", true}, {"Arabic", true}}) {
    game().Tap(std::string("language:") + language);
    game().Wait(0.1);
    EXPECT_EQ(Probe::Locate("setting:plusHintClose")->x < middle, on_the_left) << language;
  }
}

TEST_F(SettingsPage, ALanguageChangesEveryLabelAtOnce) {
  Open();
  const char* labels[] = {"Settings", "At the table", "Do not disturb", "My checkers", "Music"};
  // English comes last, so the five labels must also return after five languages without them.
  // There is no Wait between the tap and the check, since the change has to be immediate.
  for (const std::string language : {"Farsi", "Arabic", "Spanish", "Turkish", "Russian", "English"}) {
    game().Tap("language:" + language);
    for (const char* label : labels) EXPECT_EQ(game().Shows(label), language == "English") << language << ": " << label;
  }
}

// Read in the language's own direction, the buttons always come in the same order, English first.
TEST_F(SettingsPage, TheLanguageButtonsRunTheWayTheLanguageReads) {
  Open();
  const std::string order[] = {"English", "Farsi", "Arabic", "Spanish", "Turkish", "Russian"};
  for (const std::string& language : order) {
    game().Tap("language:" + language);
    game().Wait(0.1);
    const bool from_the_right = language == "Farsi" || language == "Arabic";
    // Comparing neighbours is enough to fix the whole row: five pairs for six buttons. In English
    // each x must not be less than the one before it, in Farsi and Arabic it must be.
    for (size_t i = 1; i < std::size(order); ++i) {
      const float before = Probe::Locate("language:" + order[i - 1])->x;
      const float after = Probe::Locate("language:" + order[i])->x;
      EXPECT_EQ(after < before, from_the_right) << language << ": " << order[i - 1] << " and " << order[i];
    }
  }
}

TEST_F(SettingsPage, IsThePlayersPageUntilBack) {
  Open();
  EXPECT_TRUE(Core().isOnSettingsPanel());
  EXPECT_EQ(Core().whatIsPlayerDoing().BrowsingPage, GamePagesToBrows::Settings);
  game().Tap("settings:back");
  game().Wait(0.5);
  EXPECT_FALSE(Core().isOnSettingsPanel());
  EXPECT_EQ(Core().whatIsPlayerDoing().BrowsingPage, GamePagesToBrows::MainMenu);
  EXPECT_TRUE(Core().isOnMainMenu());
}

TEST_F(SettingsPage, TheDrawerOfAMatchClosesByItselfAndIsNotForSpectators) {
  LaunchToMenu();
  Navigation::Send("Start_Game");
  game().WaitFor("match:settings");
  game().Tap("match:settings");
  game().Wait(0.5);
  game().Tap("match:biggerDie");
  EXPECT_FALSE(ShowsOn("biggerDie"));
  // Nothing is touched during these seconds, so the drawer has to close on its own.
  game().Wait(5);
  EXPECT_FALSE(game().CanTap("match:biggerDie"));

  // The match turns into a watched one while it runs, and the same button must now answer with a
  // message instead of the drawer.
  Core().ReplaceSpectatingGame("room", "", "", 0, 1);
  game().Tap("match:settings");
  game().Wait(0.6);
  EXPECT_FALSE(game().CanTap("match:biggerDie"));
  EXPECT_TRUE(game().Shows("Not available in spectating mode!"));
}

TEST_F(SettingsPage, BackSlidesTheDrawerInBeforeItAsksToLeave) {
  LaunchToMenu();
  Navigation::Send("Start_Game");
  game().WaitFor("match:settings");
  game().Tap("match:settings");
  game().Wait(0.5);
  // This Back is used up by the drawer: its switches go, and the question about leaving must not
  // appear yet.
  game().Back();
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("match:biggerDie"));
  EXPECT_FALSE(game().CanTap("exit:accept"));
  EXPECT_TRUE(game().CanTap("match:settings"));

  game().Back();
  game().Wait(0.5);
  EXPECT_TRUE(game().CanTap("exit:accept"));
  // Two quick Backs close the drawer, then ask.
  game().Tap("exit:decline");
  game().Wait(0.5);
  game().Tap("match:settings");
  game().Wait(0.5);
  // With no Wait between them, the second Back must count as a request to leave although the
  // drawer has had no time to settle.
  game().Back();
  game().Back();
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("match:biggerDie"));
  EXPECT_TRUE(game().CanTap("exit:accept"));
}

}  // namespace settings_test
}  // namespace dicehaven
