#include "base/files.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "kit/shell_texts.h"

namespace dicehaven {
namespace input_service_test {

class Hub : public GameTest {
 protected:
  Hub() {
    options.scene = KIT_TEST_SCENES "/ShellBench.qml";
    Launch();
  }

  bool TapSays(const char* control, const LocalizedText& message) {
    game().Tap(control);
    game().Wait(0.5);
    return game().Shows(message.en);
  }
};

TEST_F(Hub, ASwitchFlipsItsSettingAndReportsTheNewState) {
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

TEST_F(Hub, TheCubeOffersNoRaiseOffline) {
  Game().isDoubleBetAllow(true);
  EXPECT_TRUE(TapSays("cube", kNoRaisePossible));
}

}  // namespace input_service_test
}  // namespace dicehaven
