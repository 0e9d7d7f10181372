#include <atomic>

#include "app/prefs_keys.h"
#include "backend/scripted_playfab.h"
#include "base/arabic_script.h"
#include "base/log.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "kit/language/language_service.h"
#include "match/bot/seat_profile.h"
#include "social/identity/account_profile.h"
#include "social/identity/names.h"
#include "support/test_server.h"

namespace dicehaven {
namespace profile_test {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(NameRuleTest, AllowsTheLettersAndSignsOfPersianAndArabicNamesAndNoOthers) {
  Log::SetEnabled(false);
  int allowed = 0;
  for (char32_t character = 1; character <= 0xFFFF; ++character) {
    allowed += NameService::IsNameAllowed(EncodeUtf8({&character, 1}));
  }
  EXPECT_EQ(allowed, 127) << "characters that make a name on their own";
  for (const char* name : {"", "Ann 1", "کیان٣", "علی۳", "آرش", "مهر\u200Cناز", "خانهٔ ما", "كريم", "مصطفى", "أحمد",
                           "إيمان", "مؤمن", "محمّد", "فاطمة"}) {
    EXPECT_TRUE(NameService::IsNameAllowed(name)) << name;
  }
  for (const char* name : {"A.B", "A🎲", "A\xff", "\u200C", "\u200Cعلی", "علی\u200C", "علی \u200Cرضا", "a\u200Cb",
                           "علی\u200Dرضا", "علی\u202E", "ـعلی", "\u064E", "A\u064E", "۳\u064E", "۳\u200Cعلی"}) {
    EXPECT_FALSE(NameService::IsNameAllowed(name)) << name;
  }
  // The terminal's controls, within a name as alone.
  for (const std::string& name : {std::string("A\0B", 3), std::string("A\x1B[2JB"), std::string("A\u0085B")}) {
    EXPECT_FALSE(NameService::IsNameAllowed(name)) << name;
  }
  Log::SetEnabled(true);
}

class ProfileTest : public GameTest {
 protected:
  static std::string MyName() { return Core().myName().Value; }

  void TapAndWait(std::string_view control) {
    game().Tap(control);
    game().Wait(1);
  }
  void OpenDetails() {
    TapAndWait("profile");
    TapAndWait("profile:details");
  }
  void Enter(std::string_view field, const std::string& text) {
    game().Tap(field);
    game().Type(std::string(30, '\b') + std::string(30, '\x7f') + text + "\n");
    game().Wait(1);
  }

  PlayerProfileModel Account() {
    std::optional<PlayerProfileModel> account;
    AccountProfile::Fetch([&](const PlayerProfileModel& profile) { account = profile; });
    EXPECT_TRUE(game().WaitUntil([&] { return account.has_value(); }));
    return account.value_or(PlayerProfileModel{});
  }
};

TEST_F(ProfileTest, ATypedNameReachesTheAccountAndReturnsToAWipedDevice) {
  const TestServer server;
  options.settings.backend_port = server.backend_port();
  LaunchToMenu().Wait(3);
  const std::string guest = Account().DisplayName;
  EXPECT_THAT(guest, MatchesRegex("Guest Player[0-9]+"));
  // Neither the success panel nor the demand for a name covers the menu.
  OpenDetails();
  game().Tap("profile:copy");
  EXPECT_EQ(Device::Clipboard(), Core().backendEntity()->backendId().value);

  TapAndWait("profile:rename");
  Enter("rename:name", "Ann_1");
  EXPECT_TRUE(game().Shows("Using Special characters are not allowed in names!"));
  Enter("rename:name", "  ");
  EXPECT_TRUE(game().Shows("Please enter a name!"));
  EXPECT_EQ(MyName(), guest);

  Core().ReplaceMyAvatar(12);
  Enter("rename:name", "شیرین");
  TapAndWait("renamed:accept");
  EXPECT_EQ(Prefs::GetString("MyName"), "شیرین");
  // The field holds the name as it was typed, so it passes the rule again.
  TapAndWait("profile:name:save");
  TapAndWait("renamed:accept");
  EXPECT_THAT(Account().AvatarUrl, testing::StartsWith("12"));

  const std::string device = Device::Id();
  EditStoredSettings(Prefs::DeleteAll);
  LaunchToMenu().Wait(3);
  ASSERT_EQ(Device::Id(), device);
  EXPECT_EQ(MyName(), "شیرین");
  EXPECT_EQ(Account().DisplayName, "شیرین");
}

// A Persian name typed on a Persian screen, with the non-joiner inside a word and a space between two, is the one the
// account keeps.
TEST_F(ProfileTest, APersianNameTypedInPersianIsSaved) {
  const TestServer server;
  options.settings.backend_port = server.backend_port();
  EditStoredSettings([] { Prefs::SetString("Lang", "Farsi"); });
  LaunchToMenu().Wait(3);
  OpenDetails();
  TapAndWait("profile:rename");
  Enter("rename:name", "مهر\u200Cناز رضایی");
  TapAndWait("renamed:accept");
  EXPECT_EQ(Prefs::GetString("MyName"), "مهر\u200Cناز رضایی");
  EXPECT_EQ(Account().DisplayName, "مهر\u200Cناز رضایی");
}

// The account numbers a guest once. The device goes by that name, in Persian too, and sends no name on its own, with an
// avatar or at a login.
TEST_F(ProfileTest, AGuestKeepsTheNumberTheAccountGaveIt) {
  const TestServer server;
  options.settings.backend_port = server.backend_port();
  EditStoredSettings([] { Prefs::SetString("Lang", "Farsi"); });
  LaunchToMenu().Wait(3);
  const std::string guest = Account().DisplayName;
  ASSERT_THAT(guest, MatchesRegex("Guest Player[0-9]+"));
  EXPECT_EQ(MyName(), guest);

  Core().ReplaceMyAvatar(12);
  game().Wait(2);
  EXPECT_THAT(Account().AvatarUrl, testing::StartsWith("12"));
  EXPECT_EQ(Account().DisplayName, guest);
  // A device that holds an older name, a bare guest's say, sends it with nothing.
  Core().ReplaceMyName(kGuestNames.fa);
  Core().ReplaceMyAvatar(13);
  game().Wait(2);
  EXPECT_THAT(Account().AvatarUrl, testing::StartsWith("13"));
  EXPECT_EQ(Account().DisplayName, guest);

  LaunchToMenu().Wait(3);
  EXPECT_EQ(Account().DisplayName, guest);
  EXPECT_EQ(MyName(), guest);
  EXPECT_EQ(Prefs::GetString("MyName"), guest);
}

// One name in every language, the account's: a guest's name that a device stored in its language, in its digits, comes
// back to it, and a chosen name that begins like a guest's is itself.
TEST_F(ProfileTest, AGuestHasTheAccountsNameInEveryLanguage) {
  LaunchToMenu().Wait(1);
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Spanish, GameLanguage::Farsi}) {
    LanguageService::Pick(language);
    game().Wait(0.1);
    EXPECT_EQ(MyName(), "Guest Player") << static_cast<int>(language);
  }
  for (const char* stored : {"بازيکن مهمان۴۲", "لاعب ضيف٤٢", "Misafir Oyuncu42", "Guest Player42"}) {
    Core().ReplaceMyName(stored);
    game().Wait(0.1);
    EXPECT_EQ(MyName(), "Guest Player42") << stored;
  }
  LanguageService::Pick(GameLanguage::Arabic);
  game().Wait(0.1);
  EXPECT_EQ(MyName(), "Guest Player42");
  Core().ReplaceMyName("Guest Player Sara");
  game().Wait(0.1);
  EXPECT_EQ(MyName(), "Guest Player Sara");
}

TEST_F(ProfileTest, RenamingWhileLoggedOutKeepsTheOldName) {
  LaunchToMenu().Wait(1);
  OpenDetails();
  Enter("profile:name", "Ann");
  EXPECT_TRUE(game().Shows("Please check your internet connection!"));
  EXPECT_EQ(MyName(), "Guest Player");
  EXPECT_FALSE(Core().isGlobalLoading());
  EXPECT_FALSE(Prefs::HasKey("MyName"));
}

TEST_F(ProfileTest, DetailsAreCheckedAndSurviveARestart) {
  EditStoredSettings([] {
    Prefs::SetString("country", "Iran");
    Prefs::SetString("Lang", "English");
  });
  LaunchToMenu().Wait(3);
  OpenDetails();
  for (const char* wrong : {"ann@home", "www.ann@home.org", "آن@home.org"}) {
    Enter("profile:email", wrong);
    EXPECT_TRUE(game().Shows("That is not an e-mail address")) << wrong;
    EXPECT_FALSE(Core().hasMyEmail()) << wrong;
  }
  Enter("profile:email", "ann@home.org");
  TapAndWait("profile:female");
  TapAndWait("profile:female");
  TapAndWait("profile:province");
  TapAndWait("profile:province:2");

  LaunchToMenu().Wait(3);
  OpenDetails();
  EXPECT_EQ(Core().myEmail().Value, "ann@home.org");
  EXPECT_EQ(Core().myGender().value, Gender::Female);
  EXPECT_TRUE(game().Shows("Ardabil"));
}

// The player's card leads the page the way its language reads, the tabs beside it, and the choices of the details run
// the same way.
TEST_F(ProfileTest, ThePlayersCardStandsWhereTheLanguageBegins) {
  for (const auto& [language, card_on_the_right] : {std::pair{"English", false}, {"Farsi", true}, {"Arabic", true}}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LaunchToMenu().Wait(1);
    TapAndWait("profile");
    const float card = Probe::Locate("profile:rename")->x;
    for (const char* tab : {"profile:details", "profile:statistics"}) {
      EXPECT_EQ(card > Probe::Locate(tab)->x, card_on_the_right) << language << ", " << tab;
    }
    TapAndWait("profile:details");
    EXPECT_EQ(Probe::Locate("profile:male")->x > Probe::Locate("profile:female")->x, card_on_the_right) << language;
  }
}

// The menu runs the way the language reads: the player's chip begins the header and the settings end it, the dock
// begins with the shop, and a table's star ends the line of its title.
TEST_F(ProfileTest, TheMenuRunsTheWayTheLanguageReads) {
  const auto x = [](std::string_view control) { return Probe::Locate(control)->x; };
  for (const auto& [language, from_the_right] : {std::pair{"English", false}, {"Farsi", true}, {"Arabic", true}}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LaunchToMenu().Wait(1);
    EXPECT_EQ(x("profile") > 1280, from_the_right) << language;
    EXPECT_EQ(x("settings") < 1280, from_the_right) << language;
    EXPECT_EQ(x("shop") > x("leaders"), from_the_right) << language;
    EXPECT_EQ(x("favorite:1") < x("table:1"), from_the_right) << language;
  }
}

// The texts in sight that their boxes cut short.
std::vector<std::string> CutShort(const Node& within = Scenes::Canvas()) {
  std::vector<std::string> cut;
  for (const Node& part : within.Children()) {
    if (!part.IsShown()) continue;
    if (const auto label = part.As<Text>(); label && label.Get("truncated").As<bool>()) cut.push_back(label.GetText());
    for (std::string& text : CutShort(part)) cut.push_back(std::move(text));
  }
  return cut;
}

// The figures and their buttons keep their words whole in the languages of long words.
TEST_F(ProfileTest, TheStatisticsKeepTheirWordsWhole) {
  for (const char* language : {"Spanish", "Russian", "Turkish", "English"}) {
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LaunchToMenu().Wait(1);
    TapAndWait("profile");
    TapAndWait("profile:statistics");
    EXPECT_THAT(CutShort(), testing::IsEmpty()) << language;
    TapAndWait("stats:weekly");
    EXPECT_THAT(CutShort(), testing::IsEmpty()) << language << ", weekly";
  }
}

// A PlayFab account with a profile that may be out of reach, on a title where somebody is called "Taken".
class PlayFabProfileTest : public ProfileTest {
 protected:
  void Serve(const std::string& profile) {
    playfab_.emplace([=, this](const ScriptedHttpPeer::Request& request) -> ScriptedHttpPeer::Answer {
      std::string data = "{}";
      if (request.target == ScriptedPlayFab::kLogin) data = R"({"PlayFabId":"PF1","SessionTicket":"ticket"})";
      if (request.target == "/Client/GetPlayerProfile") {
        if (profile_is_down) return {500, ""};
        data = R"({"PlayerProfile":)" + profile + "}";
      }
      if (Contains(request.body, "Taken")) return {400, R"({"code":400,"errorCode":1058,"errorMessage":"taken"})"};
      return {200, R"({"code":200,"data":)" + data + "}"};
    });
    options.settings.playfab_title_id = "TITLE";
    options.settings.playfab_url = playfab_->url();
  }

  // The bodies of all uploads of a name or an avatar.
  std::string Uploads() const {
    std::string bodies;
    for (const auto& request : playfab_->requests()) {
      if (request.target.ends_with("DisplayName") || request.target.ends_with("AvatarUrl")) bodies += request.body;
    }
    return bodies;
  }

  std::atomic<bool> profile_is_down = false;

 private:
  std::optional<ScriptedHttpPeer> playfab_;
};

TEST_F(PlayFabProfileTest, NothingIsUploadedUntilTheProfileHasBeenRead) {
  profile_is_down = true;
  Serve(R"({"DisplayName":"Sara","AvatarUrl":"12|3"})");
  LaunchToMenu().Wait(12);
  EXPECT_EQ(Uploads(), "");

  profile_is_down = false;
  game().Wait(6);
  EXPECT_TRUE(game().Shows("Sara"));
  EXPECT_EQ(Core().myAvatar().Index, 12);
  EXPECT_THAT(Uploads(), MatchesRegex(R"((\{"ImageUrl":"12"\})+)"));
}

TEST_F(PlayFabProfileTest, AnEmptyProfileChangesNothingAndTheDemandStaysUntilANameIsAccepted) {
  EditStoredSettings([] {
    Prefs::SetString("MyName", "Sara");
    Prefs::SetInt(PrefsKeys::GetMyAvatarKey(), 1);
  });
  Serve(R"({"DisplayName":"","AvatarUrl":"https://example.org/me.png"})");
  LaunchToMenu().Wait(3);
  EXPECT_EQ(Core().myAvatar().Index, 1);
  game().Back();

  Enter("forceRename:name", "Taken");
  EXPECT_TRUE(game().Shows("Name already taken, please use a different name!"));
  EXPECT_EQ(MyName(), "Sara");
  EXPECT_THAT(Uploads(), Not(HasSubstr("Sara")));

  Enter("forceRename:name", "Mina");
  TapAndWait("renamed:accept");
  EXPECT_EQ(Prefs::GetString("MyName"), "Mina");
  EXPECT_TRUE(game().CanTap("profile"));
}

TEST_F(PlayFabProfileTest, ARefusedNameWaitsInTheFieldToBeMended) {
  EditStoredSettings([] { Prefs::SetString("MyName", "Sara.B"); });
  Serve(R"({"DisplayName":"Sara.B","AvatarUrl":""})");
  LaunchToMenu().Wait(3);
  // Once on the chip, and once in the field.
  EXPECT_EQ(std::ranges::count(game().Texts(), "Sara.B"), 2);
  TapAndWait("forceRename:save");
  EXPECT_TRUE(game().Shows("Using Special characters are not allowed in names!"));

  Enter("forceRename:name", "Sara B");
  TapAndWait("renamed:accept");
  EXPECT_EQ(Prefs::GetString("MyName"), "Sara B");
}

TEST_F(ProfileTest, FakePlayersBorrowOnlyAllowedLatinNamesOfOthers) {
  LaunchToMenu();
  Core().backendEntity()->ReplaceBackendId("me");
  auto& pool = FakePlayerPools::Get().FemaleBotNames_English;
  for (const std::string& name : pool) EXPECT_TRUE(NameService::IsNameAllowed(name)) << name;
  pool.clear();
  NameService::SetPlayfabNames({{{"me", "Myself"}, {"a", "Omid"}, {"b", "A_B"}, {"c", "امید"}, {"d", ""}}});
  EXPECT_EQ(pool, std::vector<std::string>(5, "Omid"));
}

}  // namespace profile_test
}  // namespace dicehaven
