/*
 * Launches the game against a scripted HTTP peer or a local test server and checks how the
 * player's country is found, kept between runs, shown, and turned into a language and a flag.
 * Detect() scripts the look-up services, launches to the menu and returns the outcome as one
 * string, while Asked() tells what the peer was asked. Stored settings outlive a launch within a
 * test, so a second Detect() acts as a later run of the same player unless Forget() comes first.
 */
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/net/scripted_peer.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "social/identity/flags.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace country_test {

using Answers = std::map<std::string, std::string>;
using testing::ElementsAre;

class CountryTest : public GameTest {
 protected:
  // The services are "/1" to "/4". One without an answer is left out of the settings.
  std::string Detect(const Answers& answers) {
    // Captures the answers by copy: the peer goes on serving after Detect() returns, when a
    // caller's temporary map is gone. Emplacing a new peer also starts the list of requests anew.
    web_.emplace([=](const ScriptedHttpPeer::Request& request) -> ScriptedHttpPeer::Answer {
      // Flag requests come to this peer too. They get the 404, as the tests script only the
      // service paths, but they are still recorded.
      if (!answers.contains(request.target)) return {404, ""};
      return {200, answers.at(request.target)};
    });
    for (int service = 1; service <= 4; ++service) {
      const std::string path = "/" + std::to_string(service);
      options.settings.country_look_ups[service - 1] = answers.contains(path) ? web_->url() + path : "";
    }
    options.settings.flags_address = web_->url() + "/flags/";
    if (!LaunchToMenu().WaitUntil([] { return Core().hasUserIp(); }, 5)) return "unknown";
    game().Wait(0.1);
    return fmt::format("{} {} {}", Core().userIp().Ip, Core().userIp().Country, Core().userIp().ShortCode);
  }

  // Covers the latest Detect() alone, and needs one to have run, since there is no peer before it.
  std::vector<std::string> Asked() const {
    std::vector<std::string> targets;
    for (const auto& request : web_->requests()) targets.push_back(request.target);
    return targets;
  }

  // Clears the kept country and a picked language alike, so the next launch is like a first run.
  void Forget() { EditStoredSettings(Prefs::DeleteAll); }

  static constexpr char kPeru[] = R"({"ip":"2","country":"Peru","country_code":"PE"})";

 private:
  std::optional<ScriptedHttpPeer> web_;
};

// An address without a country is usable and gives Iran, so "/2" is not reached in the first case.
// A page of HTML, a "success" of false and a code that is a number are passed over, even where a
// country is named. The field names differ by service: "ip" or "query", "country" or
// "country_name". Azerbaijan comes out as Iran, in Farsi.
TEST_F(CountryTest, TheFirstUsableAnswerCounts) {
  const struct {
    Answers answers;
    const char* place;
    GameLanguage language = GameLanguage::English;
  } cases[] = {
      {{{"/1", R"({"ip":"1"})"}, {"/2", kPeru}}, "1 Iran ir", GameLanguage::Farsi},
      {{{"/1", "<html>"},
        {"/2", R"({"success":false,"country":"Peru","country_code":"PE"})"},
        {"/3", R"({"ip":"3","country_name":"Chile","country_code":"CL"})"}},
       "3 Chile cl"},
      {{{"/2", R"({"country":"Peru","country_code":7})"},
        // An answer in all else, but nested deeper than the reader's stack.
        {"/3", R"({"ip":"3","country_name":"Chile","country_code":"CL","more":)" + std::string(100'000, '[') +
                   std::string(100'000, ']') + "}"},
        {"/4", R"({"query":"4","country":"Azerbaijan","countryCode":"AZ"})"}},
       "4 Iran ir",
       GameLanguage::Farsi},
  };
  for (const auto& [answers, place, language] : cases) {
    // Without this the country kept from the case before would answer for this one.
    Forget();
    EXPECT_EQ(Detect(answers), place);
    EXPECT_EQ(LanguageService::Current(), language) << place;
  }
}

TEST_F(CountryTest, EachServiceAskedAndEachRequestIsLogged) {
  options.settings.debug = true;
  // Must exist before the launch to catch its lines.
  const LogLines log;
  EXPECT_EQ(Detect({{"/1", "<html>"},
                    {"/2", "{}"},
                    {"/3", "{}"},
                    {"/4", R"({"query":"4","country":"Peru","countryCode":"PE"})"}}),
            "4 Peru pe");
  // Four services tried give eight lines: each one's own number, then a 5 for the request.
  EXPECT_THAT(log.Starting("ipsp "),
              ElementsAre("ipsp 1", "ipsp 5", "ipsp 2", "ipsp 5", "ipsp 3", "ipsp 5", "ipsp 4", "ipsp 5"));
  Quit();
}

TEST_F(CountryTest, IranIsAskedAgainWhenEveryLookUpFailedAndStaysWhenAServiceSaidIt) {
  EXPECT_EQ(Detect({{"/4", R"({"status":"fail","country":"Peru","countryCode":"PE"})"}}), "0.0.0.0 Iran ir");
  EXPECT_EQ(Detect({{"/2", kPeru}}), "2 Peru pe");

  Forget();
  EXPECT_EQ(Detect({{"/1", R"({"ip":"1"})"}}), "1 Iran ir");
  EXPECT_EQ(Detect({{"/2", kPeru}}), "1 Iran ir");
  // The second launch has a peer of its own, and only the flag was asked of it: "/2" would have
  // said Peru.
  EXPECT_THAT(Asked(), ElementsAre("/flags/ir"));
}

// A real Nakama has no look-up of its own: its module names dicehaven-server's in the title data.
TEST_F(CountryTest, BesideAnOutsideBackendTheLookUpIsFoundThroughTheTitleData) {
  // The two servers name different countries, so Germany can only have come through the address in
  // the title data.
  const TestServer outside({"--country", "PE"});
  const TestServer rooms({"--backend", outside.backend_url(), "--country", "DE"});
  outside.Admin({"title", "set", "CountryURL", rooms.backend_url() + "/country"});
  options.settings.backend_port = outside.backend_port();
  ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return Core().hasUserIp(); }, 10));
  EXPECT_EQ(Core().userIp().Country, "Germany");
  EXPECT_EQ(Prefs::GetString("countryCode"), "de");
}

TEST_F(CountryTest, APlayerWhoseBackendIsDownIsOnlyOffline) {
  LaunchToMenu().Wait(10);
  EXPECT_FALSE(Core().hasUserIp());
  EXPECT_FALSE(Prefs::HasKey("country"));
}

TEST_F(CountryTest, ALanguagePickedInAnEarlierRunStays) {
  LaunchToMenu();
  LanguageService::Pick(GameLanguage::English);
  game().Frame();
  // The same answer turns a fresh profile to Farsi, so English here shows that the earlier pick
  // wins.
  EXPECT_EQ(Detect({{"/1", R"({"ip":"1"})"}}), "1 Iran ir");
  EXPECT_EQ(LanguageService::Current(), GameLanguage::English);
}

TEST_F(CountryTest, AFreshProfileStaysInEnglishAndGetsItsFlag) {
  const TestServer server({"--country", "DE"});
  options.settings.backend_port = server.backend_port();
  LaunchToMenu().Wait(5);
  EXPECT_EQ(LanguageService::Current(), GameLanguage::English);
  EXPECT_NE(Core().myFlag().flagSprite, FlagService::instance->DefaultFlagSprite);
  game().Tap("profile");
  game().Wait(1);
  game().Tap("profile:details");
  EXPECT_TRUE(game().Shows("Germany"));
  EXPECT_FALSE(game().CanTap("profile:province"));
}

TEST_F(CountryTest, TheCountryIsNamedInThePlayersLanguageIfTheGameKnowsItsCode) {
  struct Case {
    std::string answer, spanish, russian;
  };
  const Case cases[] = {
      {R"({"ip":"2","country":"Peru","country_code":"pe"})", "Perú", "Перу"},
      {R"({"ip":"2","country":"Atlantis","country_code":"QQ"})", "Atlantis", "Atlantis"},
  };
  for (const Case& known : cases) {
    // Also drops the Russian picked at the end of the round before.
    Forget();
    Detect({{"/2", known.answer}});
    game().Tap("profile");
    game().Wait(1);
    game().Tap("profile:details");
    // Picked while the details are open: the country's name has to change in place.
    LanguageService::Pick(GameLanguage::Spanish);
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows(known.spanish)) << known.answer;
    LanguageService::Pick(GameLanguage::Russian);
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows(known.russian)) << known.answer;
  }
}

TEST_F(CountryTest, TheOwnFlagIsTriedTwentyTimesAndAPeersOnlyIfItIsTwoLetters) {
  Detect({{"/2", kPeru}});
  // The peer answers 404 for the flag each time, and 90 seconds are enough for the tries to run
  // out. Later counts then grow only by what the test asks for.
  game().Wait(90);
  EXPECT_EQ(std::ranges::count(Asked(), "/flags/pe"), 20);

  const size_t asked = Asked().size();
  // "a?" is two characters and "é" two bytes in UTF-8, so a check of length alone would let them
  // through. Only "US" is asked for, in lower case.
  for (const char* code : {"../admin", "UNKNOWN", "", "a?", "é", "US"}) {
    FlagService::instance->SetThisFlagToTheseImages(code, {});
  }
  game().Wait(1);
  EXPECT_EQ(Asked().size(), asked + 1);
  EXPECT_EQ(Asked().back(), "/flags/us");
}

}  // namespace country_test
}  // namespace dicehaven
