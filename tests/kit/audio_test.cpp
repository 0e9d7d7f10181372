/*
 * Drives the running game and checks what its one AudioService instance plays. Effects are looked
 * for across the pool of sources in SfxAudioSources, music on the pair musicAS1 and musicAS2. Both
 * tests launch to the menu before they touch the service, then let game time pass with Wait
 * between an action and its check.
 */
#include "driver/game_test.h"
#include "kit/audio/audio_service.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace audio_test {

class Audio : public GameTest {
 protected:
  static AudioService& service() { return *AudioService::instance; }
  static long Playing(const AudioClip& clip) {
    return std::ranges::count_if(service().SfxAudioSources, [&](const AudioSource& source) {
      return source.IsPlaying() && source.Clip() == clip;
    });
  }
};

TEST_F(Audio, ABusyPoolDropsEffectsAndTimeIsKeptWithoutADevice) {
  LaunchToMenu();
  // One Win for each source fills the pool, so the Lose below finds no free source and is dropped.
  for (size_t i = 0; i < service().SfxAudioSources.size(); ++i) service().PlaySound(Clips::Win);
  bool done = false;
  // The -1 brings the action forward to one second before the clip's end, though the clip itself
  // never plays: it is still pending at the length less 1.1 seconds, and done at the length less
  // 0.9.
  service().PlaySoundAndDoActionAtTheEnd(
      Clips::Lose, [&] { done = true; }, -1);
  EXPECT_EQ(Playing(Clips::Lose), 0);

  game().Wait(Clips::Lose.Length() - 1.1);
  EXPECT_FALSE(done);
  game().Wait(0.2);
  EXPECT_TRUE(done);
  game().Wait(Clips::Win.Length());
  EXPECT_EQ(Playing(Clips::Win), 0);

  // The pool has just been seen free of Win, so silence now comes from the setting and not from a
  // full pool.
  Core().isSettingSound(false);
  service().PlaySound(Clips::Win);
  EXPECT_EQ(Playing(Clips::Win), 0);
}

TEST_F(Audio, TheMusicFollowsThePlaceAndTheSetting) {
  options.settings.debug = true;
  // Made before the launch, because the lines it is asked for are written while the game starts.
  const LogLines log;
  LaunchToMenu().Wait(1);
  // The menu's music, with or without a festival.
  EXPECT_THAT(log.Starting("PlayTheRightMesic"),
              testing::IsSupersetOf({"PlayTheRightMesic 1",
                                     Core().hasCurrentFestival() ? "PlayTheRightMesic 2" : "PlayTheRightMesic 2.1"}));
  EXPECT_THAT(log.lines(), testing::Not(testing::Contains("PlayTheRightMesic 4")));
  const AudioSource& music = service().musicAS1;
  EXPECT_TRUE(music.Clip() == Clips::MenuMusic && music.IsPlaying() && music.Volume() > 0);

  game().Tap("shop");
  EXPECT_EQ(Playing(Clips::Click), 1);
  game().Wait(2);
  // After the change the new track is on musicAS1, the source that held the menu's, and musicAS2
  // is silent.
  EXPECT_EQ(music.Clip(), Clips::ShopMusic);
  EXPECT_EQ(service().musicAS2.Volume(), 0);

  // Switched off in the middle of a change of track, it must stay off.
  game().Back();
  game().Wait(0.1);
  Core().isSettingMusic(false);
  game().Wait(2);
  EXPECT_EQ(music.Volume(), 0);
  Quit();
}

}  // namespace audio_test
}  // namespace dicehaven
