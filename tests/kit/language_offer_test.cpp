// The offer of the language that the player's country speaks.
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "kit/language/language_offer.h"
#include "kit/language/language_service.h"
#include "support/test_server.h"

namespace dicehaven {
namespace language_offer_test {

// The stored mark that stops further offers: it is 1 after an accepted offer or a tap on the
// "never" switch, and the key is gone once the switch is off again.
constexpr char kSilencedKey[] = "DoNotShowLanguageSuggestion";

// A code settles the matter alone: "Russia" with IR gets no offer, because IR has none. An empty
// or blank code leaves it to the name. Neither "eg" nor "saudi arabia" needs its capitals.
TEST(OfferedLanguage, TheCodeDecidesAndTheNameOnlyWithoutOne) {
  struct Case {
    const char* country;
    const char* code;
    std::optional<GameLanguage> offered;
  };
  for (const Case& place : {
           // As the server and the look-up services name them.
           Case{"Russian Federation", "RU", GameLanguage::Russian},
           Case{"Türkiye", "TR", GameLanguage::Turkish},
           Case{"North Macedonia", "MK", GameLanguage::Turkish},
           Case{"Kyrgyzstan", "KG", GameLanguage::Russian},
           Case{"Egypt", "eg", GameLanguage::Arabic},
           Case{"Iran", "IR", std::nullopt},
           Case{"Russia", "IR", std::nullopt},
           Case{"Germany", "DE", std::nullopt},
           // Without a code.
           Case{"saudi arabia", "", GameLanguage::Arabic},
           Case{"Turkey", "", GameLanguage::Turkish},
           Case{"Russia", " ", GameLanguage::Russian},
           Case{"Spain", "", std::nullopt},
       }) {
    EXPECT_EQ(OfferedLanguage(place.country, place.code), place.offered) << place.country << " " << place.code;
  }
}

class LanguageOffer : public GameTest {
 protected:
  // Stands in for the look-up of the player's address: only country and code vary, and the wait
  // gives an offer time to open.
  void ArriveFrom(const std::string& country, const std::string& code) {
    Core().ReplaceUserIp("192.0.2.1", country, code);
    game().Wait(0.5);
  }
  // Counts by splitting the outbox at the quoted name, since n matches leave n + 1 pieces. The
  // quotes keep LangOffer_Ru from also counting LangOffer_Ru_Acc.
  static size_t EventsNamed(std::string_view name) {
    const std::string outbox = ReadFile(Device::ProfilePath("analytics.jsonl")).value_or("");
    return Split(outbox, fmt::format("\"{}\"", name)).size() - 1;
  }
};

TEST_F(LanguageOffer, AnAcceptedOfferSwitchesTheLanguageAndIsNeverMadeAgain) {
  LaunchToMenu();
  ArriveFrom("Iran", "IR");
  EXPECT_FALSE(game().CanTap("languageOffer:ru:accept"));

  ArriveFrom("Russian Federation", "RU");
  ASSERT_TRUE(game().CanTap("languageOffer:ru:accept"));
  EXPECT_FALSE(game().CanTap("languageOffer:tr:accept"));
  EXPECT_EQ(EventsNamed("LangOffer_Ru"), 1);
  game().Tap("languageOffer:ru:accept");
  game().Wait(0.5);
  EXPECT_EQ(LanguageService::Current(), GameLanguage::Russian);
  EXPECT_EQ(EventsNamed("LangOffer_Ru_Acc"), 1);
  EXPECT_EQ(Prefs::GetInt(kSilencedKey), 1);

  // Turkish is not the language in use, so it is the mark stored by accepting that holds this
  // offer back.
  ArriveFrom("Türkiye", "TR");
  EXPECT_FALSE(game().CanTap("languageOffer:tr:accept"));
}

// The built-in server names Russia "Russian Federation", which the code finds.
TEST_F(LanguageOffer, TheServersRussiaIsOfferedRussian) {
  // The server starts first because its ports go into the settings that the launch uses. The
  // country then comes from the server, without ArriveFrom.
  const TestServer server({"--country", "RU"});
  options.settings.backend_port = server.backend_port();
  options.settings.room_port = server.room_port();
  LaunchToMenu().WaitFor("languageOffer:ru:accept", 20);
  EXPECT_EQ(Core().userIp().Country, "Russian Federation");
  game().Tap("languageOffer:ru:accept");
  game().Wait(0.5);
  EXPECT_EQ(LanguageService::Current(), GameLanguage::Russian);
}

TEST_F(LanguageOffer, IsNotMadeInTheLanguageInUseNorDuringTheFirstSteps) {
  LaunchToMenu();
  LanguageService::Pick(GameLanguage::Arabic);
  ArriveFrom("Egypt", "EG");
  EXPECT_FALSE(game().CanTap("languageOffer:ar:accept"));

  // Moves on to a country of another language, so that the rule about the language in use cannot
  // be what keeps this offer away.
  Core().ReplaceFirstTime(0);
  ArriveFrom("Cyprus", "CY");
  EXPECT_FALSE(game().CanTap("languageOffer:tr:accept"));
}

// A stored mark that is no number counts as none; the switch stores one, and switched off again takes it away.
TEST_F(LanguageOffer, TheSwitchSilencesItUntilSwitchedOff) {
  // Written before the launch, so the game starts with a mark that is present but not a number.
  EditStoredSettings([] { Prefs::SetString(kSilencedKey, "yes"); });
  LaunchToMenu();
  ArriveFrom("Kazakhstan", "KZ");
  ASSERT_TRUE(game().CanTap("languageOffer:never"));
  game().Tap("languageOffer:never");
  EXPECT_EQ(Prefs::GetInt(kSilencedKey), 1);
  // The second tap deletes the key instead of storing 0, which is why HasKey is asked here and not
  // GetInt.
  game().Tap("languageOffer:never");
  EXPECT_FALSE(Prefs::HasKey(kSilencedKey));
  // "Later" closes this offer without silencing the next, so the same country brings it up again
  // below.
  game().Tap("languageOffer:ru:later");
  game().Wait(0.5);

  ArriveFrom("Kazakhstan", "KZ");
  ASSERT_TRUE(game().CanTap("languageOffer:never"));
  game().Tap("languageOffer:never");
  // The same "later" as before, but now with the mark stored by the switch, so the third arrival
  // shows nothing.
  game().Tap("languageOffer:ru:later");
  game().Wait(0.5);
  ArriveFrom("Kazakhstan", "KZ");
  EXPECT_FALSE(game().CanTap("languageOffer:never"));
  // Neither "later" nor the switch changes the language itself.
  EXPECT_EQ(LanguageService::Current(), GameLanguage::English);
}

}  // namespace language_offer_test
}  // namespace dicehaven
