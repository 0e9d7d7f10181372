#include "kit/windows/over_screen.h"

#include <algorithm>

#include "driver/game_test.h"
#include "engine/navigation.h"
#include "engine/probe.h"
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

TEST_F(OverScreen, AnAnswerToATapGoesBeforeTheLineAndWhatShowsOfItsOwnAccordGivesWay) {
  OverScreenTurn showing(OverScreenAsk{}), waiting(OverScreenAsk{});
  ASSERT_EQ(Showing({&showing, &waiting}), "10");
  OverScreenTurn answer(OverScreenAsk{.answers_a_tap = true});
  EXPECT_TRUE(showing.Gone());
  EXPECT_FALSE(waiting.Gone());
  // The one that gave way holds the screen only until it has hidden.
  EXPECT_EQ(Showing({&waiting, &answer}), "00");
  showing.End();
  EXPECT_EQ(Showing({&waiting, &answer}), "01");
  // A newer answer does not send away the one that shows, and takes its turn before what waits.
  OverScreenTurn next_answer(OverScreenAsk{.answers_a_tap = true});
  EXPECT_FALSE(answer.Gone());
  answer.End();
  EXPECT_EQ(Showing({&waiting, &next_answer}), "01");
  next_answer.End();
  EXPECT_EQ(Showing({&waiting}), "1");
}

// The message window keeps to the order too: news of its own accord waits its turn behind what shows, and newer news
// takes the place of the one waiting rather than a place at the end of the line.
TEST_F(OverScreen, NewsWaitsItsTurnAndNewerNewsKeepsItsPlace) {
  OverScreenTurn showing(OverScreenAsk{});
  ASSERT_TRUE(showing.Showing());
  ShowNotice(LocalizedText::All("The first"), 2);
  game().Wait(0.5);
  OverScreenTurn after_it(OverScreenAsk{});
  ShowNotice(LocalizedText::All("The second"), 2);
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

// A refusal of the player's tap comes at once, where news of its own accord would wait: the header of counters steps
// back for it and comes again after it.
TEST_F(OverScreen, ARefusalComesAtOnceAndTheHeaderComesAgainAfterIt) {
  game().Tap("settings");
  game().Wait(1.5);
  // The texts in sight and where they stand.
  const auto texts = [] {
    std::vector<std::pair<std::string, Vec2>> texts;
    for (const std::string& text : Probe::Texts()) {
      for (const Probe::Box& box : Probe::TextBounds(text)) texts.emplace_back(text, box.top_left);
    }
    return texts;
  };
  // The header's figures: the texts that were not in sight on the page.
  const auto header_figures = [&texts, before = texts()] {
    return std::ranges::count_if(texts(),
                                 [&before](const auto& text) { return std::ranges::count(before, text) == 0; });
  };
  std::string ran;
  Core().CreateEntity().AddShowGlobalHeader([&] { ran += "flown"; }, GlobalHeaderType::Default);
  game().Wait(1);
  ASSERT_EQ(ran, "flown");
  ASSERT_GE(header_figures(), 2);
  ShowNotice(LocalizedText::All("Of its own accord"), 1);
  game().Wait(0.2);
  ShowPopUp(LocalizedText::All("Not that one"), 2, Rgba::Red());
  game().Wait(0.6);
  EXPECT_TRUE(game().Shows("Not that one"));
  EXPECT_FALSE(game().Shows("Of its own accord"));
  EXPECT_EQ(header_figures(), 1);
  game().Wait(3);
  EXPECT_FALSE(game().Shows("Not that one"));
  // The header has come again, and the reward it brought counters for flew only once.
  EXPECT_GE(header_figures(), 2);
  EXPECT_EQ(ran, "flown");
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
