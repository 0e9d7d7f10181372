/*
 * Marks items golden on the device, gives the account a different one, and checks that a login
 * joins both into one stored record. The record is a head followed by a letter and an id for each
 * item.
 */
#include "backend/scripted_playfab.h"
#include "driver/game_test.h"
#include "engine/prefs.h"
#include "meta/collection/item_services.h"

namespace dicehaven {
namespace golden_test {

using GoldenItems = GameTest;

TEST_F(GoldenItems, TheDevicesAndTheAccountsAreMergedAndNoneIsLost) {
  LaunchToMenu();
  const int title = TitleService::instance->FirstDefault().Id;
  const int checkers = CheckerSetService::instance->FirstDefault().Id;
  TitleService::instance->Find(title)->LinkedEntity->isGolden(true);
  // A golden entity that is no item adds nothing to the record.
  Core().CreateEntity().isGolden(true);
  game().Frame();
  EXPECT_EQ(Prefs::GetString("Golden"), fmt::format("x1000-t{}", title));

  // No head, and an item of a later version.
  Prefs::SetString("Golden", fmt::format("t{}-a9999", title));
  const ScriptedPlayFab playfab(
      options.settings,
      fmt::format(
          R"({{"UserData":{{"Golden":{{"Value":"x1000-c{}"}}}},"UserReadOnlyData":{{"Moderator":{{"Value":""}}}}}})",
          checkers));
  LaunchToMenu().Wait(1);
  EXPECT_TRUE(TitleService::instance->Find(title)->IsGolden());
  EXPECT_TRUE(CheckerSetService::instance->Find(checkers)->IsGolden());
  // The unknown item is carried along, the account's is appended and the head is restored.
  EXPECT_EQ(Prefs::GetString("Golden"), fmt::format("x1000-t{}-a9999-c{}", title, checkers));
  EXPECT_TRUE(Core().isModerator());
  // The game must stop before playfab goes out of scope.
  Quit();
}

}  // namespace golden_test
}  // namespace dicehaven
