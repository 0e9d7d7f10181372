/*
 * Checks how a priority text becomes an order of ad providers, and how the title data's switch
 * reaches a stored preference and the running service. The priority tests call the parser
 * directly, while the facade test launches the game against a test server and changes the title
 * data between launches.
 */
#include <stdexcept>

#include "ads/advertisement_service.h"
#include "ads/wrapper/remote_priority.h"
#include "driver/game_test.h"
#include "engine/prefs.h"
#include "support/test_server.h"

namespace dicehaven {
namespace ad_facade_test {

TEST(RemotePriority, NamedProvidersComeFirstAndTheRestFollowInValueOrder) {
  struct Case {
    std::string text, order;
  };
  // These four stay neighbours unless one of them is named, so the case that moves AdiveryRewarded
  // to the front spells out its whole tail.
  const std::string rest = "AdmobRewardedInterstitial, AdmobInterstitial, AdmobAppOpen, AdiveryRewarded";
  // Both ',' and ';' separate names, and empty pieces and repeats add nothing. A number picks the
  // provider of that value, spaces or not: " 5 " gives TapsellRewarded.
  const Case cases[] = {
      {"TapsellRewarded; AdmobRewarded",
       "TapsellRewarded, AdmobRewarded, " + rest + ", AdiveryInterstitial, TapsellInterstitial"},
      {"AdiveryRewarded,,AdiveryRewarded;TapsellRewarded",
       "AdiveryRewarded, TapsellRewarded, AdmobRewarded, AdmobRewardedInterstitial, AdmobInterstitial, AdmobAppOpen, "
       "AdiveryInterstitial, TapsellInterstitial"},
      // What the wrapper starts with names no provider, and neither does a name in the wrong case.
      {"AdMob,Adivery,Tapsell",
       "AdmobRewarded, " + rest + ", TapsellRewarded, AdiveryInterstitial, TapsellInterstitial"},
      {"tapsellrewarded", "AdmobRewarded, " + rest + ", TapsellRewarded, AdiveryInterstitial, TapsellInterstitial"},
      {" 5 ", "TapsellRewarded, AdmobRewarded, " + rest + ", AdiveryInterstitial, TapsellInterstitial"},
      // A number is taken as it is, named or not.
      {"9;-1", "9, -1, AdmobRewarded, " + rest + ", TapsellRewarded, AdiveryInterstitial, TapsellInterstitial"},
  };
  for (const Case& test : cases) EXPECT_EQ(ProviderNames(ParsePriority(test.text)), test.order) << test.text;
}

TEST(RemotePriority, ANumberBeyondThirtyTwoBitsFailsTheWholeText) {
  // The good name in front does not rescue the text. 4294967296 is 2 to the power of 32, and the
  // number below is one less than the smallest signed 32-bit value.
  EXPECT_THROW(ParsePriority("TapsellRewarded,4294967296"), std::out_of_range);
  EXPECT_THROW(ParsePriority("-2147483649"), std::out_of_range);
}

using AdFacade = GameTest;

// The switch is the server's; the game keeps its last word for the next start.
TEST_F(AdFacade, TheTitleDataSwitchesTheAdsAndTheSwitchIsKept) {
  const TestServer server;
  options.settings.backend_port = server.backend_port();
  for (const char* allowed : {"False", "True"}) {
    server.Admin({"title", "set", "BannerAllowed_NewVersion", allowed});
    // The key left by an earlier launch would otherwise end the wait below at once, before this
    // launch's switch had arrived.
    EditStoredSettings([] { Prefs::DeleteKey(AdvertisementService::kAdAllowedKey); });
    ASSERT_TRUE(Launch().WaitUntil([] { return Prefs::HasKey(AdvertisementService::kAdAllowedKey); }, 30));
    EXPECT_EQ(Prefs::GetString(AdvertisementService::kAdAllowedKey), allowed);
    EXPECT_EQ(AdvertisementService::instance->ForcedAdsAllowed, std::string(allowed) == "True");
  }
  // A word that is neither "True" nor "False" must leave the stored value alone, which is "True"
  // from the loop's last pass.
  server.Admin({"title", "set", "BannerAllowed_NewVersion", "perhaps"});
  Launch().Wait(5);
  EXPECT_EQ(Prefs::GetString(AdvertisementService::kAdAllowedKey), "True");
  EXPECT_TRUE(AdvertisementService::instance->ForcedAdsAllowed);
}

}  // namespace ad_facade_test
}  // namespace dicehaven
