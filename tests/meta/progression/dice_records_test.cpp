// The dice records: both sides' tables, how they are kept, and how the account's copy meets the device's.

#include "backend/facade/logins.h"
#include "base/text.h"
#include "driver/match_probe.h"
#include "engine/prefs.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/match_room.h"
#include "match/table_fixture.h"
#include "meta/progression/dice_records/dice_table.h"
#include "support/test_server.h"

namespace dicehaven {
namespace dice_records_test {

// The same count in all 36 cells, in the stored form.
std::string AllCounts(int count) { return Join(std::vector<std::string>(36, std::to_string(count)), "-"); }

// Cell [a][b] of a stored table, by its place in the text.
int StoredCount(const char* key, int first, int second) {
  // Rows belong to the first die: 3 and 5 give 2 * 6 + 4 = 16. A text that is too short makes at()
  // throw and fails the test.
  return std::stoi(Split(Prefs::GetString(key), "-").at((first - 1) * 6 + second - 1));
}

TEST(DiceTable, WritesItsCountsRowByRowAndReadsThemBack) {
  DiceTable table;
  ASSERT_TRUE(table.Count(3, 5));
  // A die shows 1 to 6; a roll with a 0 is refused and leaves the table as it was.
  EXPECT_FALSE(table.Count(0, 5));
  EXPECT_EQ(Split(table.ToString(), "-").at(16), "1");
  // The order of the dice matters: 3-5 and 5-3 are separate cells, and transposing swaps them.
  EXPECT_EQ(table.At(5, 3), 0);
  EXPECT_EQ(table.Transposed().At(5, 3), 1);
  // The cells are indexed by the dice themselves, so row 0 is never rolled and holds -1 instead of
  // a count.
  EXPECT_EQ(table.cells()[0][3], -1);

  const std::optional<DiceTable> read = DiceTable::Parse(table.ToString());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->cells(), table.cells());
  EXPECT_EQ(read->Total(), 1);
}

// The wrong texts are none, 35 and 37 counts, a letter, a minus sign and doubled dashes. In the
// minus case 34 zeros follow, so a plain cut at the dashes still yields 36 pieces, one of them
// empty; counting pieces is not enough.
TEST(DiceTable, RefusesATextThatIsNotThirtySixCounts) {
  const std::string zeros = AllCounts(0);
  for (const std::string& text : {std::string(), zeros.substr(2), zeros + "-0", "x-" + zeros.substr(2),
                                  "-1-" + zeros.substr(4), ReplaceAll(zeros, "0-0", "0--0")}) {
    EXPECT_FALSE(DiceTable::Parse(text)) << text;
  }
}

class DiceRecords : public TableFixture {
 protected:
  // The roll arrives through the room's properties, as a rival's would, and the wait gives the
  // game time to take it in.
  void RivalRolls(int first, int second) {
    DizozezaMirror::WriteRoomProperties(DiceProperties(Roll(first, second)));
    game().Wait(1);
  }
};

TEST_F(DiceRecords, EachSideCountsItsOwnRollsOnceAndTheyOutlastTheMatch) {
  SitDownAs(Seat::One);
  RollDice(3, 5);
  EXPECT_EQ(StoredCount("DiceRecords", 3, 5), 1);
  EXPECT_EQ(StoredCount("DiceRecords", 5, 3), 0);

  PassTurnTo(Seat::Two);
  RivalRolls(6, 6);
  EXPECT_EQ(StoredCount("RivalDiceRecords", 6, 6), 1);
  // A total of 1 on each side shows that no roll was counted twice or entered in the other side's
  // table.
  EXPECT_EQ(DiceTable::Parse(Prefs::GetString("RivalDiceRecords"))->Total(), 1);
  EXPECT_EQ(DiceTable::Parse(Prefs::GetString("DiceRecords"))->Total(), 1);

  BackgammonSerivce::instance->OnExitGameClicked();
  game().WaitFor("score:menu");
  game().Tap("score:menu");
  game().Wait(2);
  ASSERT_TRUE(Game().hasDiceRecords());
  EXPECT_EQ(DiceTable(Game().diceRecords().value).At(3, 5), 1);
  EXPECT_EQ(DiceTable(Game().diceRecordsEntity()->rivalDiceRecords().value).At(6, 6), 1);
}

TEST_F(DiceRecords, SayTheyAreYoungBelowAThousandRolls) {
  for (const auto& [rolls, young] : {std::pair(999, true), std::pair(1000, false)}) {
    // The zeros take 36 + 35 = 71 characters. Keeping 70 cuts off the last zero, so the number of
    // rolls becomes the last cell and thereby the total.
    EditStoredSettings(
        [rolls] { Prefs::SetString("DiceRecords", AllCounts(0).substr(0, 70) + std::to_string(rolls)); });
    LaunchToMenu();
    for (const char* control : {"profile", "profile:statistics", "stats:dice"}) {
      game().Tap(control);
      game().Wait(1);
    }
    EXPECT_TRUE(game().Shows(std::to_string(rolls)));
    // The control that explains young records exists only below the limit, so 1000 rolls end the
    // round here.
    ASSERT_EQ(game().CanTap("dice:about"), young) << rolls;
    if (!young) continue;
    game().Tap("dice:about");
    game().Wait(1);
    EXPECT_TRUE(game().CanTap("diceYoung:accept"));
  }
}

class DiceRecordsOnServer : public DiceRecords {
 protected:
  DiceRecordsOnServer() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  // The game has to quit before the member server is destroyed.
  ~DiceRecordsOnServer() override { Quit(); }

  // Also a restart.
  void LogIn() {
    ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return IsBackendLoggedIn(Core()); }, 5));
    game().Wait(1);
  }
  // The id is read from the running game, so a login must come first.
  void SetOnAccount(const std::string& key, const std::string& value) {
    server.Admin({"data", "set", Core().backendEntity()->backendId().value, key, value});
  }
  std::string OnAccount(const std::string& key) const {
    return server.Admin({"data", "get", Core().backendEntity()->backendId().value, key});
  }

  TestServer server;
};

// The unsent mark protects the player's own table. The rival's has no mark here, so the account's
// copy replaces it. That copy has a different key on the account than on the device.
TEST_F(DiceRecordsOnServer, TheAccountsCopyGivesWayToRollsNotYetUploaded) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  SetOnAccount("DiceRecords", AllCounts(5));
  SetOnAccount("DiceRecords_Rival", AllCounts(7));
  EditStoredSettings([] {
    Prefs::SetString("DiceRecords", AllCounts(1));
    Prefs::SetInt("Unsent_DiceRecords", 1);
    Prefs::SetString("RivalDiceRecords", AllCounts(2));
  });
  ASSERT_NO_FATAL_FAILURE(LogIn());
  EXPECT_EQ(Prefs::GetString("DiceRecords"), AllCounts(1));
  EXPECT_EQ(Prefs::GetString("RivalDiceRecords"), AllCounts(7));

  // A copy that does not parse is passed over and the device keeps what it had.
  SetOnAccount("DiceRecords_Rival", "7-7-7");
  ASSERT_NO_FATAL_FAILURE(LogIn());
  EXPECT_EQ(Prefs::GetString("RivalDiceRecords"), AllCounts(7));
}

// The upload comes 10 s after the login and then every minute.
TEST_F(DiceRecordsOnServer, ARunBetweenTwoUploadsKeepsItsRollsAtTheNextStart) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  // Eleven seconds take in the first upload. The next is a minute off, so the roll below falls
  // between the two.
  game().Wait(11);
  ASSERT_EQ(OnAccount("DiceRecords"), AllCounts(0));
  ASSERT_NO_FATAL_FAILURE(SitDownAs(Seat::One));
  RollDice(3, 5);

  // The account still holds zeros at this login; the roll survives only if the device's table is
  // preferred.
  ASSERT_NO_FATAL_FAILURE(LogIn());
  EXPECT_EQ(StoredCount("DiceRecords", 3, 5), 1);
  // The new run's first upload brings the roll to the account and clears the mark.
  game().Wait(11);
  EXPECT_EQ(Split(OnAccount("DiceRecords"), "-").at(16), "1");
  EXPECT_FALSE(Prefs::HasKey("Unsent_DiceRecords"));
}

}  // namespace dice_records_test
}  // namespace dicehaven
