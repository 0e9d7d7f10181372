/*
 * Checks how a rating becomes a rank and how experience turns into levels, first by plain
 * calculation and then in a launched game with stored values.
 */
#include "driver/game_test.h"
#include "engine/prefs.h"
#include "meta/progression/experience.h"
#include "meta/progression/rating.h"

namespace dicehaven {
namespace standing_test {

TEST(Standing, ADivisionIsFullAtAHundred) {
  using enum RankMode;
  const std::pair<int, Standing> cases[] = {
      {0, {Bronze, 1, 0}},   {100, {Bronze, 1, 100}}, {101, {Bronze, 2, 1}},   {500, {Bronze, 5, 100}},
      {501, {Silver, 1, 1}}, {2001, {Master, 1, 1}},  {2499, {Master, 5, 99}}, {2500, {AllStars, 100, 0}},
  };
  // A division holds 100 points and a rank five divisions: 101 is one point into Bronze 2. From
  // 2500 the division is the second argument, or 100 without one.
  for (const auto& [rating, standing] : cases) EXPECT_EQ(Standing::Of(rating), standing) << rating;
  EXPECT_EQ(Standing::Of(2600, 7).division, 7);
}

using StoredStanding = GameTest;

TEST_F(StoredStanding, IsLoadedAndSurplusExperienceCarriesOver) {
  EditStoredSettings([] {
    Prefs::SetInt("MMRS2", 1450);
    Prefs::SetInt("Level", 3);
    Prefs::SetInt("Experience", 20);
  });
  LaunchToMenu();
  EXPECT_EQ(Core().myRankMode().Mode, RankMode::Gold);
  EXPECT_EQ(Core().myRankMode().Division, 5);

  const ExperienceService& levels = *ExperienceService::instance;
  // Pays for levels 3 and 4 at once, leaving 5 points in level 5.
  Core().ReplaceExperience(levels.CapOf(3) + levels.CapOf(4) + 5);
  game().Wait(0.1);
  EXPECT_EQ(Prefs::GetInt("Level"), 5);
  EXPECT_EQ(Prefs::GetInt("Experience"), 5);
}

}  // namespace standing_test
}  // namespace dicehaven
