#include <stdexcept>

#include "ads/advertisement_service.h"
#include "ads/wrapper/remote_priority.h"
#include "base/files.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

TEST(RemotePriority, NamedProvidersComeFirstAndTheRestFollowInValueOrder) {
  struct Case {
    std::string text, order;
  };
  const std::string rest = "AdmobRewardedInterstitial, AdmobInterstitial, AdmobAppOpen, AdiveryRewarded";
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
  EXPECT_THROW(ParsePriority("TapsellRewarded,4294967296"), std::out_of_range);
  EXPECT_THROW(ParsePriority("-2147483649"), std::out_of_range);
}

class AdFacade : public GameTest {
 protected:
  static size_t Count(const std::string& event) {
    return Split(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), '"' + event + '"').size() - 1;
  }
};

TEST_F(AdFacade, TheDailyCreditVideoPaysTheDaysCoinsATicketAndOneOfTheDaysChances) {
  LaunchToMenu();
  Core().ReplaceCurrentValueOfDailyCreditVideo(1000);
  Core().ReplaceDailyCreditVideo(3);
  const int coins = Core().credit().Value;
  const int tickets = Core().ticket().Value;

  AdvertisementService::instance->ShowDailyCreditVideo();
  std::vector<ShowAdComponent> requests;
  for (const CoreEntity& request : Core().GetGroup(CoreMatcher::ShowAd)) {
    if (request.showAd().Type == AdTypes::Rewarded) requests.push_back(request.showAd());
  }
  ASSERT_EQ(requests.size(), 1);
  requests[0].OnRewardReceived();
  game().Wait(3);

  EXPECT_EQ(Core().credit().Value, coins + 1000);
  EXPECT_EQ(Core().ticket().Value, tickets + 1);
  EXPECT_EQ(Core().dailyCreditVideo().RemainingChances, 2);
  EXPECT_EQ(Count("purchase_Video_DailyCredit"), 1);
}

// The switch is the server's; the game keeps its last word for the next start.
TEST_F(AdFacade, TheTitleDataSwitchesTheAdsAndTheSwitchIsKept) {
  const TestServer server;
  options.settings.backend_port = server.backend_port();
  for (const char* allowed : {"False", "True"}) {
    server.Admin({"title", "set", "BannerAllowed_NewVersion", allowed});
    EditStoredSettings([] { Prefs::DeleteKey(AdvertisementService::kAdAllowedKey); });
    ASSERT_TRUE(Launch().WaitUntil([] { return Prefs::HasKey(AdvertisementService::kAdAllowedKey); }, 30));
    EXPECT_EQ(Prefs::GetString(AdvertisementService::kAdAllowedKey), allowed);
    EXPECT_EQ(AdvertisementService::instance->ForcedAdsAllowed, std::string(allowed) == "True");
  }
  server.Admin({"title", "set", "BannerAllowed_NewVersion", "perhaps"});
  Launch().Wait(5);
  EXPECT_EQ(Prefs::GetString(AdvertisementService::kAdAllowedKey), "True");
  EXPECT_TRUE(AdvertisementService::instance->ForcedAdsAllowed);
}

}  // namespace
}  // namespace dicehaven
