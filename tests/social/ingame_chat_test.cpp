/*
 * Plays the in-game chat end to end: the tests drop one-off entities into Core for a line sent, a
 * message received or a friend request tapped, let the game run for a moment, then read back the
 * state and the texts on screen. A check right after an entity is created would come too early, so
 * a wait stands between the two. The first fixture sits at a table and leaves it, to show what a
 * match keeps and what its end clears. The later ones bring up a local server, for mutes that
 * follow from report counts and for the marks at an online table.
 */
#include "driver/game_test.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "match/flow/board_data.h"
#include "match/flow/seats.h"
#include "match/flow/table_list.h"
#include "net/client/room_client.h"
#include "protocol/op_codes.h"
#include "social/ingamechat/chat_reports.h"
#include "support/test_server.h"

namespace dicehaven {
namespace ingame_chat_test {

using testing::ElementsAre;
using testing::IsEmpty;

class IngameChatTest : public GameTest {
 protected:
  // A fatal assertion in here ends just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop the test as well. Text chat is switched on at the end because received lines are
  // refused while it is off.
  void Sit() {
    LaunchToMenu().Wait(1);
    for (int tap = 0; tap < 2; ++tap) {
      game().Tap("table:5");
      game().Wait(1);
    }
    ASSERT_TRUE(game().WaitUntil([] { return !Core().isOnMainMenu(); }));
    Core().isSettingTextChat(true);
  }

  // Returns once the main menu is back. Tests that check what a match leaves behind call it first,
  // then look at Core.
  void Leave() {
    game().Tap("match:exit");
    game().Wait(0.5);
    game().Tap("exit:accept");
    game().WaitFor("score:menu", 10);
    game().Tap("score:menu");
    ASSERT_TRUE(game().WaitUntil([] { return Core().isOnMainMenu(); }));
  }

  static void Say(const std::string& line) { Core().CreateEntity().AddOnSendIngameChatMessageClicked(line); }
  static void Hear(int op_code, const std::string& text) {
    Core().CreateEntity().AddOnlineMessageReceived(op_code, text);
  }

  // Oldest first.
  static std::vector<std::pair<int, std::string>> Lines() {
    // The order number comes first in the pair, so the plain sort below goes by it and the text
    // matters just for equal numbers.
    std::vector<std::pair<int, std::string>> lines;
    for (const CoreEntity& line : Core().GetGroup(CoreMatcher::IngameChatMessage)) {
      lines.emplace_back(line.messageOrder().order, line.ingameChatMessage().Msg);
    }
    std::ranges::sort(lines);
    return lines;
  }
  // The component may be absent, which reads as zero unread lines, so it is tested for before it
  // is read.
  static int Unread() {
    return Core().hasGotNewIngameChatMessage() ? Core().gotNewIngameChatMessage().NumberOfNewMessages : 0;
  }
};

TEST_F(IngameChatTest, TheTenthLineDropsTheOldestAndTheMenuDropsThemAll) {
  ASSERT_NO_FATAL_FAILURE(Sit());
  for (int line = 1; line <= 9; ++line) {
    // Odd lines are the player's own and even ones the opponent's, which shows that both sides
    // share one numbering and one limit.
    line % 2 ? Say(std::to_string(line)) : Hear(OpCodes::IngameChatMessage, std::to_string(line));
    game().Wait(0.1);
  }
  EXPECT_EQ(Lines().front(), std::pair(1, std::string("1")));
  Hear(OpCodes::IngameChatMessage, "10");
  game().Wait(0.1);
  const auto lines = Lines();
  // Nine lines stay. Their numbers don't shift when the oldest goes: after the tenth line they run
  // from 2 to 10.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.front(), std::pair(2, std::string("2")));
  EXPECT_EQ(lines.back(), std::pair(10, std::string("10")));
  EXPECT_TRUE(game().Shows("10"));

  ASSERT_NO_FATAL_FAILURE(Leave());
  game().Wait(0.5);
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_EQ(Unread(), 0);
  // Numbering starts over after a match, so this line gets 1 and not 11.
  Say("again");
  game().Wait(0.1);
  EXPECT_THAT(Lines(), ElementsAre(std::pair(1, std::string("again"))));
}

TEST_F(IngameChatTest, UnreadLinesCountThePassesThatBroughtThemWhileThePanelIsClosed) {
  ASSERT_NO_FATAL_FAILURE(Sit());
  // Both lines arrive with no wait between them, so one pass takes them together and the count
  // rises by one, not two.
  Hear(OpCodes::IngameChatMessage, "one");
  Hear(OpCodes::IngameChatMessage, "two");
  game().Wait(0.1);
  EXPECT_EQ(Unread(), 1);
  // The player's own line and a received one share this pass, and together they raise the count
  // from 1 to 2.
  Say("mine");
  Hear(OpCodes::IngameChatMessage, "three");
  game().Wait(0.1);
  EXPECT_EQ(Unread(), 2);

  Core().isOnIngameChatPanel(true);
  game().Wait(0.1);
  EXPECT_EQ(Unread(), 0);
  Hear(OpCodes::IngameChatMessage, "four");
  game().Wait(0.1);
  EXPECT_EQ(Unread(), 0);
  // Reading clears the count but not the lines: one, two, mine, three and four are still there.
  EXPECT_EQ(Lines().size(), 5u);
}

// What the player's own side refuses to show, and what a peer may send that is no line at all.
TEST_F(IngameChatTest, RefusedLinesLeaveNoTrace) {
  ASSERT_NO_FATAL_FAILURE(Sit());
  // Each function takes true to refuse and false to allow, so the text chat setting, which means
  // the opposite, is negated.
  const std::pair<const char*, std::function<void(bool)>> refusals[] = {
      {"muted", [](bool on) { Core().isSelfIngameChatMute(on); }},
      {"text chat off", [](bool on) { Core().isSettingTextChat(!on); }},
  };
  for (const auto& [why, refuse] : refusals) {
    refuse(true);
    // The refusal needs a pass to settle before the line comes, and the line needs one before the
    // refusal is lifted, or it might be judged under the wrong state.
    game().Wait(0.1);
    Hear(OpCodes::IngameChatMessage, why);
    game().Wait(0.1);
    refuse(false);
  }
  // An empty text, one of 121 characters, and two bytes that can't occur in UTF-8.
  Hear(OpCodes::IngameChatMessage, "");
  Hear(OpCodes::IngameChatMessage, std::string(121, 'a'));
  Hear(OpCodes::IngameChatMessage, "\xff\xfe");
  game().Wait(0.1);
  EXPECT_THAT(Lines(), IsEmpty());
  EXPECT_EQ(Unread(), 0);
  EXPECT_FALSE(Core().isChatReportAvailable());
}

TEST_F(IngameChatTest, TheOpponentsMuteTakesOnlyItsTwoWordsAndEndsWithTheMatch) {
  ASSERT_NO_FATAL_FAILURE(Sit());
  // The rows run in order on one flag, each starting from what the last one left. The final "Mute"
  // leaves it set, so that leaving the match has something to clear.
  const std::pair<const char*, bool> texts[] = {
      {"Mute", true}, {"mute", true}, {"UnMute", false}, {"UNMUTE", false}, {"", false}, {"Mute", true},
  };
  for (const auto& [text, muted] : texts) {
    Hear(OpCodes::IngameChatMute, text);
    game().Wait(0.1);
    EXPECT_EQ(Core().isOpponentIngameChatMute(), muted) << text;
  }
  Hear(OpCodes::ForceMute, "");
  game().Wait(0.1);
  EXPECT_TRUE(Core().isOpponentForceMuted());

  ASSERT_NO_FATAL_FAILURE(Leave());
  EXPECT_FALSE(Core().isOpponentIngameChatMute());
  EXPECT_FALSE(Core().isOpponentForceMuted());
}

// The computer's own friend-request answer, at a table of its own.
TEST_F(IngameChatTest, TheComputerRefusesAFriendRequestAfterASecondAndAHalf) {
  ASSERT_NO_FATAL_FAILURE(Sit());
  // Gives nullopt when there is no prohibition, so the same comparison serves before and after the
  // match ends.
  const auto reason = [] {
    return Core().hasIngameFriendRequestProhibited() ? std::optional(Core().ingameFriendRequestProhibited().Reason)
                                                     : std::nullopt;
  };
  Core().CreateEntity().isOnIngameFriendRequestClicked(true);
  // The two waits stand on either side of the answer: at 1.4 seconds the request is still waiting,
  // at 1.6 it has been refused.
  game().Wait(1.4);
  EXPECT_EQ(reason(), IngameFriendRequestProhibitedReason::WaitingForAccept);
  game().Wait(0.2);
  EXPECT_EQ(reason(), IngameFriendRequestProhibitedReason::DoesntAccept);
  EXPECT_TRUE(game().Shows("Opponent doesn't accept new friend requests!"));

  // The refusal still holds, so a second request is turned down at once with another text.
  Core().CreateEntity().isOnIngameFriendRequestClicked(true);
  game().Wait(0.1);
  EXPECT_TRUE(game().Shows("Can not send a friend request"));
  ASSERT_NO_FATAL_FAILURE(Leave());
  EXPECT_EQ(reason(), std::nullopt);
  EXPECT_FALSE(Core().isIngameFriendRequestSent());
}

// A friend's card comes again at a rejoin, and the word that the two are friends does not.
TEST_F(IngameChatTest, ThatTheRivalIsAFriendIsSaidOnceInAMatch) {
  ASSERT_NO_FATAL_FAILURE(Sit());
  const GameEntityRef rival = PlayerAt(Seat::Two);
  ASSERT_TRUE(rival && rival->hasCustomProperties());
  // Works on a copy, so the rival's present card stays as it is until a changed one replaces it.
  auto card = std::make_shared<PropertyTable>(*rival->customProperties().hash);
  card->Set(PlayerKeys::kUniqueId, "FRIEND1");
  Core().ReplaceOnlineFriendsListInfo(std::vector{FriendInfo{.FriendPlayFabId = "FRIEND1"}});
  for (const bool first : {true, false}) {
    rival->ReplaceCustomProperties(std::make_shared<PropertyTable>(*card));
    game().Wait(0.2);
    EXPECT_EQ(game().Shows("Already in your friend list!"), first);
    // Lets the first notice leave the screen; otherwise the second round would find it still
    // showing and fail.
    game().Wait(4);
  }
}

TEST(AutoMuteSteps, EachCountLandsInOneStep) {
  // Both ends of a step are tried where it has them: 4 to 6 reports give 3 days, 7 and 8 give 7, 9
  // to 11 give 30, and 12 or more give 1000. Empty braces mean no step, as for 3 reports.
  const std::pair<int, std::optional<int>> cases[] = {{3, {}}, {4, 3},   {6, 3},     {7, 7},     {8, 7},
                                                      {9, 30}, {11, 30}, {12, 1000}, {500, 1000}};
  for (const auto& [reports, days] : cases) {
    const std::optional<AutoMuteStep> step = AutoMuteStepOf(reports);
    EXPECT_EQ(step ? std::optional(step->days) : std::nullopt, days) << reports;
  }
}

class AutoMuteTest : public GameTest {
 protected:
  // The server is a member, so it is already built when this body asks for its ports, and they are
  // set before a test launches the game.
  AutoMuteTest() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }

  static void Reports(int count) {
    Core().backendEntity()->ReplacePlayerStatistics({{.StatisticName = "ChatReport", .Value = count}});
  }
  static int DaysMuted() {
    return Core().hasForceMute() ? Core().forceMute().ExpirationTime.DaysBetween(QnDateTime::Now()) : 0;
  }

  TestServer server;
};

TEST_F(AutoMuteTest, FiveReportsMuteForThreeDaysSixAddNothingAndSevenForSeven) {
  LaunchToMenu().Wait(2);
  ASSERT_TRUE(game().WaitUntil([] { return Core().backendEntity()->hasBackendAuthenticate(); }));
  Reports(3);
  game().Wait(2);
  // Nothing is expected to happen, so there is no condition to wait for, and the test gives the
  // game two full seconds instead.
  EXPECT_FALSE(Core().hasForceMute());

  // The count jumps from 3 to 5 without stopping at 4, and the step that begins at 4 still
  // applies.
  Reports(5);
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasForceMute(); }, 10));
  EXPECT_EQ(DaysMuted(), 3);
  EXPECT_EQ(Core().forceMute().Reason, "مزاحمت برای بقیه بازیکنان. اخطار شماره 1");
  EXPECT_EQ(Prefs::GetInt("MuteTimes"), 1);

  // Puts a marker in place of the mute. Six reports fall in the same step as five, so the marker
  // must survive; a second mute would overwrite its reason.
  Core().ReplaceForceMute(QnDateTime::Now(), "lifted");
  Reports(6);
  game().Wait(2);
  EXPECT_EQ(Core().forceMute().Reason, "lifted");

  Reports(7);
  ASSERT_TRUE(game().WaitUntil([] { return DaysMuted() == 7; }, 10));
  EXPECT_EQ(Prefs::GetInt("ChatMute2"), 1);
  EXPECT_EQ(Prefs::GetInt("MuteTimes"), 3);
}

// At an online table, against the computer that passes for a person.
class MatchChatMarksTest : public GameTest {
 protected:
  static constexpr int kOnlineTable = 1;

  MatchChatMarksTest() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }

  void Sit() {
    LaunchToMenu().Wait(1);
    // Tries the table up to twice and stops once in a room. The result of each wait is dropped
    // because the assertion after the loop decides.
    for (int choice = 0; choice < 2 && !DizozezaMirror::InRoom(); ++choice) {
      BoardDataConfigService::instance->Find(kOnlineTable)->ChoseMe();
      std::ignore = game().WaitUntil(DizozezaMirror::InRoom, 2);
    }
    ASSERT_TRUE(game().WaitUntil([] { return Game().gameState().State == GameState::NormalGame; }, 30));
  }
  static void Hear(int op_code, const std::string& text) {
    Core().CreateEntity().AddOnlineMessageReceived(op_code, text);
  }

  TestServer server;
};

// The mark of a rival who may not chat stands on the corner of the rival's card, in the room between the match's own
// buttons above it and the board beside it.
TEST_F(MatchChatMarksTest, TheRivalsBarSitsBetweenTheButtonsAndTheBoard) {
  // MatchLayout's board begins here.
  constexpr float kBoardLeft = 380;
  ASSERT_NO_FATAL_FAILURE(Sit());
  Hear(OpCodes::IngameChatMute, "Mute");
  Hear(OpCodes::ForceMute, "");
  game().Wait(0.5);
  const auto bar = Probe::Bounds("match:rivalBarred");
  ASSERT_TRUE(bar);
  // The bar's right edge, its left plus its width, may touch the board's left edge at 380 but not
  // pass it.
  EXPECT_LE(bar->top_left.x + bar->size.x, kBoardLeft);
  for (const char* button : {"match:exit", "match:settings"}) {
    const auto bounds = Probe::Bounds(button);
    ASSERT_TRUE(bounds) << button;
    EXPECT_FALSE(bar->Overlaps(*bounds)) << button;
  }
}

}  // namespace ingame_chat_test
}  // namespace dicehaven
