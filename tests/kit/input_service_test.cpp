/*
 * Taps the controls of a small test scene and checks the settings they change and the messages
 * they bring up. The fixture launches the scene in its constructor, so each test starts with the
 * game running and sets the state it needs through Core() or Game() before it taps.
 */
#include <algorithm>
#include <optional>

#include "base/files.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "kit/shell_texts.h"
#include "values/table_values.h"

namespace dicehaven {
namespace input_service_test {

class Hub : public GameTest {
 protected:
  Hub() {
    options.scene = KIT_TEST_SCENES "/ShellBench.qml";
    Launch();
  }

  // Looks for the English words of the message, half a second after the tap, so it holds only
  // while the game is shown in English.
  bool TapSays(const char* control, const LocalizedText& message) {
    game().Tap(control);
    game().Wait(0.5);
    return game().Shows(message.en);
  }
};

TEST_F(Hub, ASwitchFlipsItsSettingAndReportsTheNewState) {
  // Switched on first so that the tap has a known state to flip; the event's name then carries the
  // state after the tap, False.
  Core().isSettingMusic(true);
  game().Tap("music");
  EXPECT_FALSE(Core().isSettingMusic());
  EXPECT_THAT(ReadFile(Device::ProfilePath("analytics.jsonl")).value(), testing::HasSubstr("Settings_Music_False"));
  game().Tap("music");
  EXPECT_TRUE(Core().isSettingMusic());
}

TEST_F(Hub, AutoMoveIsForPlusMembersOnly) {
  EXPECT_TRUE(TapSays("autoMove", kOnlyForPlus));
  EXPECT_FALSE(Core().isPlusSettingAutoMoveWithOneMoveOption());
  Core().isPlusAccount(true);
  game().Tap("autoMove");
  EXPECT_TRUE(Core().isPlusSettingAutoMoveWithOneMoveOption());
}

// The id must be in the list, since the result of the search is dereferenced unchecked. The
// reference points into the vector, which has to outlive it.
const TableValues& TableOf(const std::vector<TableValues>& tables, int id) {
  return *std::ranges::find(tables, id, &TableValues::Id);
}

// The cube's sign says the prize may be raised exactly where the table's cube may still be turned: against the
// computer as against a stranger, not at a table that plays for nothing, between friends, or at the cube's last level.
TEST_F(Hub, TheCubeSaysWhetherThePrizeMayStillBeRaised) {
  const std::vector<TableValues> tables = ReadTables();
  constexpr int kFountain = 5, kCourtyard = 4, kTeaHouse = 1, kVeranda = 3;
  struct Case {
    int table;
    // No value means that no bet is set at all, which is a different case from a bet at level 0.
    std::optional<int> level;
    bool allowed;
    const LocalizedText& says;
  };
  for (const auto& [table, level, allowed, says] : {
           Case{kFountain, 0, true, kYouMayRaise},
           Case{kFountain, std::nullopt, true, kYouMayRaise},
           Case{kTeaHouse, 2, true, kYouMayRaise},
           Case{kFountain, TableOf(tables, kFountain).MaxDoubleBetStack, true, kNoRaisePossible},
           Case{kFountain, 0, false, kNoRaisePossible},
           Case{kCourtyard, 0, true, kNoRaisePossible},
           Case{kVeranda, 0, true, kNoRaisePossible},
       }) {
    Core().ReplaceCurrentBoard(TableOf(tables, table));
    Game().isDoubleBetAllow(allowed);
    // A bet left from the case before would otherwise stay: the second case, which has no level,
    // would run with the first one's level 0.
    if (Game().hasBet()) Game().RemoveBet();
    if (level) Game().SetBet(*level);
    EXPECT_TRUE(TapSays("cube", says)) << "table " << table << ", level " << level.value_or(-1);
    // Neighbouring cases often expect the same words, so the last message gets time to go; one
    // still in sight could pass for the next answer.
    game().Wait(4);
  }
}

}  // namespace input_service_test
}  // namespace dicehaven
