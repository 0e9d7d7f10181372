// The game is killed while it starts, or while it stores a setting in every frame.

#include <thread>

#include "base/text.h"
#include "engine/prefs.h"
#include "soak/soak.h"
#include "support/killed_game.h"

namespace dicehaven {
namespace {

constexpr char kStartsKey[] = "TimesUserOpenedApp";

// The driver as a program, switching the sound on and off for as long as it lives.
KilledGame RestlessGame(const std::string& profile) {
  return KilledGame({"--profile", profile, "--skip-intro", "--backend-port", "1", "--room-port", "1"},
                    fmt::format("stored {}\ntap settings\nwait 1\n", kStartsKey), "tap setting:sound\n");
}

using Killing = SoakTest;

TEST_P(Killing, LeavesTheStoredSettingsWhole) {
  EditStoredSettings([] { Prefs::SetInt("Credit", 4321); });
  int acknowledged_starts = 0;
  for (int kills = 0; kills < Rounds(3, 20); ++kills) {
    {
      KilledGame victim = RestlessGame(options.settings.profile);
      const bool while_starting = OneIn(3);
      if (!while_starting) {
        acknowledged_starts = std::stoi(Split(victim.NextAnswer(), R"("value":")").at(1));
        for (int answers = chance.Range(3, 40); answers > 0; --answers) {
          ASSERT_THAT(victim.NextAnswer(), testing::HasSubstr(R"("ok":true)"));
        }
      }
      std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, while_starting ? 1'500'000 : 5'000)));
    }
    EditStoredSettings([&] {
      EXPECT_EQ(Prefs::GetInt("Credit"), 4321);
      EXPECT_GE(Prefs::GetInt(kStartsKey), acknowledged_starts);
    });
  }
  EXPECT_TRUE(LaunchToMenu().CanTap("settings"));
}

SOAK_WITH_SEEDS(Killing, 5);

}  // namespace
}  // namespace dicehaven
