/*
 * Runs the game with no Nakama in reach, first against a scripted PlayFab that answers with fixed
 * JSON and records the calls it gets, then with title data placed straight into the game. The
 * first tests follow the login, the routed calls and the ones made to PlayFab directly, and
 * compare both the results and the requests. The later ones hand over texts as a backend would
 * deliver them, let the game run a little, and check which entities, screens and stored
 * preferences come of it.
 */
#include "backend/facade/logins.h"
#include "backend/facade/nakama_service.h"
#include "backend/facade/operator_switches.h"
#include "backend/facade/playfab_client_api.h"
#include "backend/playfab/playfab_clans_service.h"
#include "backend/scripted_playfab.h"
#include "driver/game_test.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace playfab_test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// No Nakama is in reach in these.
class PlayfabTest : public GameTest {
 protected:
  // An ASSERT in a helper leaves only the helper, and needs it to return void; the calling test
  // goes on.
  void LogIn() {
    ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return IsBackendLoggedIn(Core()); }, 5));
  }
};

TEST_F(PlayfabTest, IsTriedWhenNakamaIsDownUnlessTheCountryIsIran) {
  // The match is exact: Iran keeps PlayFab from being tried, while iran and an empty country do
  // not.
  for (const std::string country : {"Iran", "iran", ""}) {
    const ScriptedPlayFab playfab(options.settings, R"({"TitleData":{"AllSeasonsRewards":"gold"}})");
    // The country is stored before the launch because the game decides during startup whether to
    // try PlayFab. The scripted PlayFab is made anew for each country, so its count of logins
    // starts at zero.
    EditStoredSettings([&] { Prefs::SetString("country", country); });
    LaunchToMenu().Wait(2);
    const bool is_tried = country != "Iran";
    EXPECT_EQ(playfab.CallsTo(ScriptedPlayFab::kLogin).size(), is_tried ? 1u : 0u) << country;
    EXPECT_EQ(BackendService::CurrentBackend(), is_tried ? MyCurrentBackend::Playfab : MyCurrentBackend::NotConnection);
    if (!is_tried) continue;
    EXPECT_EQ(Core().backendEntity()->backendId().value, "PF1");
    EXPECT_EQ(Core().allSeasonsRewards().value, "gold");
    EXPECT_FALSE(Game().hasPlayfabLoginResult());
  }
}

TEST_F(PlayfabTest, ItsLoginLogsTheIdItChoseAndTheStatisticsItCopied) {
  options.settings.debug = true;
  const ScriptedPlayFab playfab(options.settings, R"({"PlayerStatistics":[{"StatisticName":"XP","Value":3}]})");
  const LogLines log;
  LogIn();
  game().Wait(1);
  Quit();
  // The box's price in coins is worked out from the coins of the players around.
  for (const char* line : {"BackendId", "BackendId2", "BackendId21", "Playfab_PlayerStatistics", "price, sum: 0",
                           "price, result.Leaderboard.Count: 0", "new LOOTBOX PRICE: 5000"}) {
    EXPECT_THAT(log.lines(), testing::Contains(line));
  }
  EXPECT_THAT(log.lines(), testing::Not(testing::Contains("BackendId22")));
}

TEST_F(PlayfabTest, WithNoBackendRoutedCallsAreDroppedAndTheOthersFail) {
  LaunchToMenu().Wait(1);
  std::vector<std::string> heard;
  // Makes a callback that takes whatever arguments it is given and notes its own name. Both
  // callbacks of the routed call carry the same name, so its absence from `heard` shows that
  // neither ran.
  const auto note = [&](std::string what) { return [&heard, what](const auto&...) { heard.push_back(what); }; };
  PlayFabClientAPI::GetUserData({}, note("routed"), note("routed"));
  PlayFabClientAPI::AddOrUpdateContactEmail({"a@b.c"}, note("sent"), note("plain call"));
  NakamaService::instance->AddFriend("someone", note("added"), note("older client"));
  BackendService::FetchLoginToken(note("vouched"), note("token"));
  game().Wait(1);
  EXPECT_THAT(heard, testing::UnorderedElementsAre("plain call", "older client", "token"));
}

TEST_F(PlayfabTest, ServesRoutedCallsItsEconomyScriptsAndGroups) {
  const ScriptedPlayFab playfab(
      options.settings, R"({"UserVirtualCurrency":{"GD":50}})",
      {{"/Client/GetPlayerProfile", R"({"PlayerProfile":{"DisplayName":"Sara","AvatarUrl":null}})"},
       {"/Client/AddUserVirtualCurrency", R"({"Balance":60})"},
       {"/Client/GetStoreItems", R"({"StoreId":"S","Store":[{"ItemId":"hat"}]})"},
       {"/Client/ExecuteCloudScript", R"({"FunctionResult":{"sum":3}})"},
       {"/Group/ListMembership",
        R"({"Groups":[{"Group":{"Id":"g1"},"GroupName":"A"},{"Group":{"Id":"g2"},"GroupName":"B"}]})"}});
  LogIn();
  std::string name, token;
  PlayFabClientAPI::GetPlayerProfile({"other"}, [&](const auto& result) { name = result.PlayerProfile.DisplayName; });
  BackendService::FetchLoginToken([&](MyCurrentBackend, const std::string& ticket) { token = ticket; }, {});
  // The login brought 50 GD and the scripted answer gives a balance of 60, which the game's entity
  // has to take over.
  Game().CreateEntity().AddAddGold(10);
  Game().CreateEntity().AddPlayfabGetStoreItemsRequest({"1", "S"});
  Game().CreateEntity().AddPlayfabExecuteCloudScriptRequest({"add", "[1,2]"});
  PlayfabClansService& clans = *PlayfabClansService::instance;
  // Logging is a global switch, so its state is kept here and put back after the clan calls.
  const bool was_enabled = Log::IsEnabled();
  Log::SetEnabled(true);
  const LogLines log;
  // The deletion waits for the listing, which fills the maps it removes from. Both groups are
  // listed, then g1 goes and g2 alone is left.
  clans.Test_ListGorup([&] { clans.DeleteGroup("g1"); });
  game().Wait(0.5);
  Log::SetEnabled(was_enabled);
  EXPECT_THAT(log.Starting("{ GroupName: "),
              ElementsAre("{ GroupName: A, Group: g1 } pairthing", "{ GroupName: B, Group: g2 } pairthing"));

  EXPECT_EQ(name, "Sara");
  EXPECT_EQ(token, "ticket");
  EXPECT_EQ(Core().playfabEntity()->playfabVirtualCurrency().value["GD"], 60);
  EXPECT_EQ(Game().GetGroup(GameMatcher::SyncGold).Count(), 1);
  EXPECT_EQ(Core().GetGroup(CoreMatcher::PlayfabStoreItems).First()->playfabStoreId().value, "S");
  // The argument text is JSON already, so it has to arrive as an array and not as a quoted string.
  EXPECT_THAT(playfab.CallsTo("/Client/ExecuteCloudScript").at(0).body, HasSubstr(R"("FunctionParameter":[1,2])"));
  const auto script = Game().GetGroup(GameMatcher::PlayfabExecuteCloudScriptResult).First();
  EXPECT_EQ(script->playfabExecuteCloudScriptResult().value.FunctionResult, R"({"sum":3})");
  EXPECT_EQ(playfab.CallsTo("/Group/DeleteGroup").at(0).headers["x-entitytoken"], "entity");
  EXPECT_THAT(clans.EntityGroupPairs, ElementsAre(Pair("E1", "g2")));
  EXPECT_THAT(clans.GroupNameById, ElementsAre(Pair("g2", "B")));
}

class TitleDataTest : public GameTest {
 protected:
  TitleDataTest() { LaunchToMenu(); }

  // Stands in for an answer from the backend. The short wait gives the game frames in which to
  // react, without which the checks would still see the old state.
  void Arrive(const TextMap& title_data) {
    Core().backendEntity()->ReplacePlayfabTitleData(title_data);
    game().Wait(0.1);
  }
  static int Raised(auto matcher) { return Core().GetGroup(matcher).Count(); }
  static std::string MessageKey() {
    return LanguageService::EnglishLanguage() ? "AdminMessageEnglish" : "AdminMessage";
  }
};

TEST_F(TitleDataTest, GrantsAndMessagesComeOnceAndNoticesEveryTime) {
  const TextMap title_data = {
      {"Granted", "Credit-500-7"}, {MessageKey(), "12-Hello|v0"}, {"ChatRoomPublicMessage", "3-Welcome all|v0"}};
  Arrive(title_data);
  Navigation::Send("Open_PublicChatRoom");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Welcome all"));
  EXPECT_FALSE(game().Shows("Welcome all|v0"));
  Arrive({{"ChatRoomPublicMessage", "4-Good-bye|v0"}});
  EXPECT_TRUE(game().Shows("Good"));
  EXPECT_FALSE(game().Shows("Welcome all"));
  Arrive(title_data);
  EXPECT_TRUE(game().Shows("Welcome all")) << "a notice comes again with every arrival";
  // Neither text raises anything: the grant is not of a kind that counts, and the message is meant
  // for v0.0.1. The grant does not use up its number either, since Credit-500-8 below still raises
  // the count to 2.
  Arrive({{"Granted", "Gift-1-8"}, {MessageKey(), "13-For another version|v0.0.1"}});
  EXPECT_EQ(Raised(CoreMatcher::GrantedRecieved), 1);
  EXPECT_EQ(Raised(CoreMatcher::ServerMessageRecieved), 1);
  EXPECT_EQ(Raised(CoreMatcher::ChatRoomServerMessageRecieved), 0) << "a notice, once shown, is not kept";
  Arrive({{"Granted", "Credit-500-8"}});
  EXPECT_EQ(Raised(CoreMatcher::GrantedRecieved), 2);
}

// By their letters: not reversed for want of a lower-case vowel, and with the Persian yeh that ends a word undotted.
TEST_F(TitleDataTest, TheOperatorsTextsAreLaidOutByTheirLetters) {
  Arrive({{MessageKey(), "15-SERVER UPDATE TONIGHT|v0"}});
  EXPECT_TRUE(game().Shows("SERVER UPDATE TONIGHT"));
  // The first message is accepted before the second arrives, so that the second can be shown.
  game().Tap("news:accept");
  game().Wait(1);
  Arrive({{MessageKey(), "16-\u06A9\u06CC|v0"}});
  game().Wait(1);
  // The keheh joined to the yeh that ends the word, which has no dots (not the Arabic yeh's final form, U+FEF2).
  EXPECT_THAT(game().Texts(), testing::Contains("\uFB90\uFEF0\n"));
}

TEST_F(TitleDataTest, NewsWaitsForAGameThatCanBePlayed) {
  // The forced update leaves the quit button as the only control, so a message raised now could
  // not be read.
  Arrive({{"GoogleUpdate", "Force-9.9.9"}, {MessageKey(), "14-Hello|v0"}});
  EXPECT_EQ(Raised(CoreMatcher::ServerMessageRecieved), 0);
  EXPECT_THAT(game().Controls(), ElementsAre("outdated:quit"));
  // The new version reads it as unseen.
  Core().isForceUpdate(false);
  // The same number 14 still counts as new, because it was not marked as seen while the update was
  // forced.
  Arrive({{MessageKey(), "14-Hello|v0"}});
  EXPECT_EQ(Raised(CoreMatcher::ServerMessageRecieved), 1);
  game().WaitFor("news:accept", 2);
}

TEST_F(TitleDataTest, VersionsAreComparedWithoutTheirDots) {
  // Without dots 0.9.9 is 99, 9.9.9 is 999 and 0.99.99 is 9999. The game's own number lies from 99
  // up to below 999, so the first values ask for nothing, while 0.99.99 offers an update. The text
  // under BazaarUpdate would force one but has no effect here.
  Arrive({{"GoogleUpdate", "Force-0.9.9"}, {"MinVersion", "0.9.9"}, {"BazaarUpdate", "Force-9.9.9"}});
  EXPECT_EQ(Raised(CoreMatcher::ForceUpdate), 0);
  EXPECT_FALSE(Core().isUnderMinumumVersion());
  Arrive({{"GoogleUpdate", "Optional-0.99.99"}, {"MinVersion", "9.9.9"}});
  EXPECT_EQ(Raised(CoreMatcher::OptionalUpdate), 1);
  EXPECT_TRUE(Core().isUnderMinumumVersion());
}

TEST_F(TitleDataTest, AMalformedValueIsSkippedAndTheRestApplied) {
  // NakamaPriority counts by being there, even when empty. The next arrival lacks it, which has to
  // clear both the flag and the stored preference.
  Arrive({{"NakamaHost", "elsewhere"}, {"NakamaPriority", ""}});
  EXPECT_TRUE(Core().isNakamaPriority());
  // The texts that cannot be read stand among good ones, so giving up at the first would lose
  // LootBoxShopProducts and Backend. The empty NakamaHost must leave the earlier one stored.
  Arrive({{"GoogleUpdate", "Force"},
          {"MinVersion", ""},
          {"Granted", "Credit-many-1"},
          {MessageKey(), "x-Hello|"},
          {"ChatRoomPublicMessage", "no version"},
          {"NakamaHost", ""},
          {"LootBoxShopProducts", "boxes"},
          {"Backend", "Playfab"}});
  EXPECT_EQ(Core().playfabLootBoxShopData().Value, "boxes");
  EXPECT_EQ(Raised(CoreMatcher::GrantedRecieved) + Raised(CoreMatcher::ServerMessageRecieved), 0);
  EXPECT_EQ(Prefs::GetString("NakamaHost"), "elsewhere");
  EXPECT_EQ(Prefs::GetString("Backend"), "Playfab");
  EXPECT_FALSE(Core().isNakamaPriority() || Prefs::HasKey("NakamaPriority"));
}

TEST_F(TitleDataTest, AForcedStatisticKeepsItsFirstValue) {
  // Entries are parted by bars, and name from value by an underscore. XP_x has no number and Level
  // no value, so both are skipped. In the second text Ticket is new and gets 3, while Credit keeps
  // 500 and not 900.
  for (const char* text : {"Credit_500|XP_x|Level", "Credit_900|Ticket_3"}) {
    Core().playfabEntity()->ReplacePlayfabUserData({{"ForceStat", {text}}});
    // A frame after each text lets the first be taken in before the second replaces it.
    game().Frame();
  }
  const NakamForceStatisticsMono& forced = *NakamForceStatisticsMono::instance;
  EXPECT_EQ(forced.GetForceStat("Credit"), 500);
  EXPECT_EQ(forced.GetForceStat("Ticket"), 3);
  EXPECT_FALSE(forced.IsStatForced("XP"));
}

}  // namespace playfab_test
}  // namespace dicehaven
