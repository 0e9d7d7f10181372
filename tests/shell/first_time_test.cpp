/*
 * Drives the real game through its first-run introduction by tapping named controls, then checks
 * which controls are offered, what settings were stored and where the bartender is. Each test
 * begins with Arrive, which launches the game and leaves the loading screen offline. Calling it
 * again in the same test is a relaunch, so whatever the second run knows must come from stored
 * settings.
 */
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "kit/mascot/bartender.h"

namespace dicehaven {
namespace first_time_test {

class Welcome : public GameTest {
 protected:
  // Through the loading screen, as a player with no server does.
  void Arrive() {
    Launch().WaitFor("continueOffline");
    game().Tap("continueOffline");
    game().Wait(4);
  }

  // Taps in the order given, with a pause after each so that the next step's controls are up
  // before they are tapped.
  void Answer(std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
      game().Tap(control);
      game().Wait(0.5);
    }
  }

  static std::vector<Bartender*> BartendersInSight() {
    std::vector<Bartender*> bartenders = Scenes::Canvas().GetViewsInChildren<Bartender>();
    std::erase_if(bartenders, [](const Bartender* bartender) { return !bartender->node().IsShown(); });
    return bartenders;
  }
};

TEST_F(Welcome, ResumesWhereItWasLeftAndKeepsTheAnswers) {
  Arrive();
  EXPECT_FALSE(game().CanTap("settings"));
  Answer({"intro0:next", "intro1:no", "intro2:yes"});
  EXPECT_TRUE(Core().isSettingTextChat());

  Arrive();
  // Steps 0 to 2 were answered before the relaunch, so only the two choices of step 3 may be on
  // screen.
  EXPECT_THAT(game().Controls(), testing::UnorderedElementsAre("intro3:white", "intro3:black"));
  Answer({"intro3:white", "intro4:woman", "intro5:next", "intro6:next"});
  EXPECT_FALSE(Core().isSettingMoveWithBiggerDice());
  EXPECT_EQ(Core().settingColor().color, CheckerColor::White);
  EXPECT_EQ(Core().myGender().value, Gender::Female);
  EXPECT_EQ(Core().myAvatar().Index, 1);
  EXPECT_TRUE(game().CanTap("settings"));
}

// Of two answers, the first stands where a line begins: on the right once the player has chosen Persian.
TEST_F(Welcome, TheFirstAnswerStandsWhereTheLanguageBegins) {
  const auto x = [](std::string_view control) { return Probe::Locate(control)->x; };
  for (const auto& [language, from_the_right] : {std::pair{"English", false}, {"Farsi", true}}) {
    // Without clearing the stored settings, the second language would resume after the first one's
    // answers and never show intro0.
    EditStoredSettings([] { Prefs::DeleteAll(); });
    Arrive();
    // The joined string is a temporary that lives until Answer returns, so its c_str() stays valid
    // for the tap.
    Answer({(std::string("language:") + language).c_str(), "intro0:next"});
    EXPECT_EQ(x("intro1:no") > x("intro1:yes"), from_the_right) << language;
    Answer({"intro1:yes", "intro2:yes"});
    EXPECT_EQ(x("intro3:white") > x("intro3:black"), from_the_right) << language;
    Answer({"intro3:white"});
    EXPECT_EQ(x("intro4:man") > x("intro4:woman"), from_the_right) << language;
  }
}

TEST_F(Welcome, BackSendsTheBartenderAwayButSkipsNoStep) {
  Arrive();
  EXPECT_THAT(BartendersInSight(), testing::SizeIs(1));
  game().Back();
  game().Wait(0.5);
  EXPECT_THAT(BartendersInSight(), testing::IsEmpty());
  EXPECT_TRUE(game().CanTap("intro0:next"));
}

TEST_F(Welcome, TheBartenderStaysThroughEveryClipButHisExit) {
  Arrive();
  // at(0) throws if no bartender is in sight, instead of binding a bad reference.
  Bartender& host = *BartendersInSight().at(0);
  for (const auto show : {&Bartender::ShowPrizeClip, &Bartender::ShowOfferingClip_Gold, &Bartender::ShowClapClip,
                          &Bartender::ShowSadClip}) {
    (host.*show)();
    // Each round after the first starts with him hidden by the previous exit, so the clip must
    // also bring him back.
    game().Wait(3);
    EXPECT_TRUE(host.node().IsShown());
    host.ShowExitClip();
    game().Wait(1);
    EXPECT_FALSE(host.node().IsShown());
  }
}

TEST_F(Welcome, PatchNotesComeOnceForEachVersion) {
  EditStoredSettings([] {
    // The steps run from intro0 to intro6, so 7 is past the last one and the introduction stays
    // out of the way.
    Prefs::SetInt("FirstTimeStep", 7);
    Prefs::SetString("PatchNotes", "0.9.0");
  });
  Arrive();
  Answer({"patchNotes:accept"});

  Arrive();
  EXPECT_FALSE(game().CanTap("patchNotes:accept"));
  EXPECT_TRUE(game().CanTap("settings"));
}

}  // namespace first_time_test
}  // namespace dicehaven
