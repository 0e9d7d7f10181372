#include "kit/windows/over_screen.h"
#include "driver/game_test.h"
#include "engine/navigation.h"
#include "kit/windows/global_pop_up.h"

namespace dicehaven {
namespace over_screen_test {

class OverScreen : public GameTest {
 protected:
  OverScreen() { LaunchToMenu(); }

  // Which of them show, as a string of 0 and 1, after a frame.
  std::string Showing(std::initializer_list<const OverScreenTurn*> turns) {
    game().Wait(0.1);
    std::string shown;
    for (const OverScreenTurn* turn : turns) shown += turn->Showing() ? '1' : '0';
    return shown;
  }

  void OpenContact() {
    Navigation::Send("Open_Contact");
    game().Wait(0.5);
  }
};

TEST_F(OverScreen, OneShowsAtATimeAndTheOthersWaitTheirTurnInTheOrderTheyAsked) {
  OverScreenTurn first(OverScreenAsk{}), second(OverScreenAsk{}), third(OverScreenAsk{});
  EXPECT_EQ(Showing({&first, &second, &third}), "100");
  // A turn that has come lasts, whoever asks after it.
  EXPECT_EQ(Showing({&third, &second, &first}), "001");
  first.End();
  EXPECT_EQ(Showing({&third, &second}), "01");
  {
    const OverScreenTurn moved = std::move(second);
    EXPECT_TRUE(moved.Showing());
  }
  EXPECT_EQ(Showing({&third}), "1");
}

TEST_F(OverScreen, AnOpenDialogHoldsBackWhatWouldCoverItAndSendsAwayWhatShows) {
  OverScreenTurn before(OverScreenAsk{});
  ASSERT_TRUE(before.Showing());
  OpenContact();
  ASSERT_EQ(OpenDialogs(), 1);
  EXPECT_TRUE(before.Gone());
  OverScreenTurn over_it(OverScreenAsk{}), clear_of_it(OverScreenAsk{.clear_of_dialogs = true});
  // The one that went holds the screen until it has hidden.
  EXPECT_EQ(Showing({&over_it, &clear_of_it}), "00");
  before.End();
  // What stands clear of the dialog goes by the one that waits for it.
  EXPECT_EQ(Showing({&over_it, &clear_of_it}), "01");
  EXPECT_FALSE(clear_of_it.Gone());
  clear_of_it.End();
  EXPECT_EQ(Showing({&over_it}), "0");
  game().Back();
  game().Wait(0.5);
  EXPECT_EQ(OpenDialogs(), 0);
  EXPECT_EQ(Showing({&over_it}), "1");
}

TEST_F(OverScreen, WhatBelongsToAScreenGoesWithItAndTheRestWaitsWhereverThePlayerGoes) {
  OverScreenTurn showing(OverScreenAsk{}), of_the_menu(OverScreenAsk{}),
      anywhere(OverScreenAsk{.with_its_screen = false});
  ASSERT_EQ(Showing({&showing, &of_the_menu, &anywhere}), "100");
  game().Tap("settings");
  game().Wait(1);
  EXPECT_TRUE(showing.Gone());
  EXPECT_TRUE(of_the_menu.Gone());
  EXPECT_FALSE(anywhere.Gone());
  showing.End();
  EXPECT_EQ(Showing({&of_the_menu, &anywhere}), "01");
  // A tab turns the screen where the page stays.
  OverScreenTurn of_the_tab(OverScreenAsk{});
  EXPECT_FALSE(of_the_tab.Gone());
  TurnOfTheScreen();
  EXPECT_TRUE(of_the_tab.Gone());
  EXPECT_FALSE(anywhere.Gone());
}

// The message window keeps to the order too: it waits its turn behind what shows, and a newer message takes the place
// of the one waiting rather than a place at the end of the line.
TEST_F(OverScreen, AMessageWaitsItsTurnAndANewerOneKeepsItsPlace) {
  OverScreenTurn showing(OverScreenAsk{});
  ASSERT_TRUE(showing.Showing());
  ShowPopUp(LocalizedText::All("The first"), 2);
  game().Wait(0.5);
  OverScreenTurn after_it(OverScreenAsk{});
  ShowPopUp(LocalizedText::All("The second"), 2);
  game().Wait(1);
  EXPECT_FALSE(game().Shows("The first"));
  EXPECT_FALSE(game().Shows("The second"));
  showing.End();
  game().Wait(1);
  EXPECT_FALSE(game().Shows("The first"));
  EXPECT_TRUE(game().Shows("The second"));
  EXPECT_FALSE(after_it.Showing());
  game().Wait(3);
  EXPECT_FALSE(game().Shows("The second"));
  EXPECT_TRUE(after_it.Showing());
}

TEST_F(OverScreen, AMessageGoesWithTheScreenOnWhichItShows) {
  game().Tap("shop");
  game().Wait(1.5);
  ShowPopUp(LocalizedText::All("Not on the next tab"), 4);
  game().Wait(1);
  ASSERT_TRUE(game().Shows("Not on the next tab"));
  TurnOfTheScreen();
  game().Wait(1.2);
  EXPECT_FALSE(game().Shows("Not on the next tab"));
}

}  // namespace over_screen_test
}  // namespace dicehaven
