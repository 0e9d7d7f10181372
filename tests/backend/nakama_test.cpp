/*
 * Runs the game against a live server and checks what comes back through the routed calls of
 * BackendService, through Nakama_V2Service and through the older NakamaService, which has a login
 * of its own. A test sets the options, logs in, writes by one way and often reads by another,
 * while bare clients of the same server play the other people. Answers come by callback as frames
 * run, so a test waits after its calls before it looks at the results. Some tests stop and start
 * the server under the running game, to see that sessions and data come back.
 */
#include <filesystem>

#include "backend/facade/logins.h"
#include "backend/facade/nakama_service.h"
#include "backend/facade/nakama_v2_service.h"
#include "backend/facade/playfab_client_api.h"
#include "backend/playfab/playfab_login.h"
#include "backend/scripted_playfab.h"
#include "backend/server_test.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/device.h"
#include "net/client/chat_client.h"
#include "net/client/room_client.h"
#include "support/bare_clients.h"
#include "support/log_lines.h"

namespace dicehaven {
namespace nakama_test {

using namespace std::chrono_literals;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

class NakamaTest : public ServerTest {
 protected:
  using ServerTest::ServerTest;

  // Runs frames until the call has answered. `error_` then holds its message, if it failed.
  template <class Request, class Result>
  Result Answer(const RoutedCall<Request, Result>& call, const std::type_identity_t<Request>& request = {}) {
    // Both callbacks fill this, the failing one with a default-made Result, so the wait ends
    // either way and the caller gets an empty result beside a filled `error_`. If neither callback
    // runs, the expectation fails and value() throws, which ends the test.
    std::optional<Result> answer;
    error_.clear();
    call(
        request, [&](const Result& result) { answer = result; },
        [&](const PlayFabError& error) {
          error_ = error.ErrorMessage;
          answer.emplace();
        });
    EXPECT_TRUE(game().WaitUntil([&] { return answer.has_value(); }, 5)) << call.playfab_path;
    return answer.value();
  }

  TextMap StoredUserData() {
    TextMap texts;
    for (const auto& [key, record] : Answer(BackendService::GetUserData).Data) texts[key] = record.Value;
    return texts;
  }
  // Reads the score on the board, which can differ from the stored statistic. The wait gives a
  // post still on its way time to land. One entry around the player is asked for, so the first is
  // the player's own, and at(0) throws if there is none.
  int PostedScore(const std::string& statistic) {
    game().Wait(0.2);
    return Answer(BackendService::GetLeaderboardAroundPlayer, {{}, statistic, 1}).Leaderboard.at(0).StatValue;
  }

  // Another player, called Sara.
  std::unique_ptr<NakamaClient> LogInRival() {
    auto rival = std::make_unique<NakamaClient>(ConfiguredNakamaServer());
    // The callback refers to the local `rival`, so the login has to answer during the wait, before
    // the function returns.
    rival->AuthenticateDevice("the-rival's-device", [&] { rival->UpdateAccount("Sara", "7|2", {}, {}); }, {});
    game().Wait(0.2);
    return rival;
  }

  // Cleared by Answer before each call, so it tells a failure from a result that is merely empty.
  std::string error_;
};

TEST_F(NakamaTest, AFreshDeviceLogsInAndKeepsItsIdOverRestarts) {
  // The device's clock starts in 2020, so the later year expected below can come from the server
  // alone.
  options.start_time = std::chrono::sys_days(2020y / 1 / 1);
  LogIn();
  const std::string id = OwnId();
  EXPECT_EQ(BackendService::CurrentBackend(), MyCurrentBackend::Nakama);
  EXPECT_THAT(Core().backendEntity()->playfabTitleData().value, Contains(Key("GameVariant")));
  EXPECT_TRUE(Core().backendEntity()->hasPlayfabUserData()) << "a new account has an empty set, not none";
  EXPECT_GT(QnDateTime::Now().Year, 2020) << "the clock is the server's";
  EXPECT_THAT(Answer(BackendService::GetPlayerProfile, {id}).PlayerProfile.DisplayName,
              StartsWith(Core().myName().Value));

  // The second run needs both the id kept by the device and the account kept by the server. The
  // options still hold the port of the first run, so it is read again.
  Quit();
  server_.Restart();
  options.settings.backend_port = server_.backend_port();
  LogIn();
  EXPECT_EQ(OwnId(), id);
}

TEST_F(NakamaTest, WritesOfOneFrameAllSurviveWhicheverServiceMakesThem) {
  LogIn();
  NakamaService::instance->Authenticate({}, {});
  game().Wait(1);
  // No frame runs between these three writes, so none is answered before the next is made. If each
  // read the stored data and wrote it back on its own, the last would wipe out the others. Gone is
  // written by the first and removed by the third, so their order has to hold as well.
  BackendService::UpdateUserData({.Data = {{"A", "1"}, {"Gone", "x"}}});
  NakamaService::instance->SetUserData({{"B", "2"}}, {}, {});
  BackendService::UpdateUserData({.Data = {{"C", "3"}}, .KeysToRemove = {"Gone"}});
  const TextMap stored = StoredUserData();
  EXPECT_THAT(stored, IsSupersetOf({Pair("A", "1"), Pair("B", "2"), Pair("C", "3")}));
  EXPECT_THAT(stored, Not(Contains(Key("Gone"))));
}

TEST_F(NakamaTest, TheRatingIsAddedUpAndNeverFallsBelowZero) {
  LogIn();
  // MMRS2 is sent as a change and GiftsGiven as a value. 1200 and 25 make 1225, and taking off
  // 2000 would give -775, which is held at 0. GiftsGiven goes out as 3200, 2025 and 0 and reads
  // back as just that.
  for (const auto& [change, total] : {std::pair(1200, 1200), {25, 1225}, {-2000, 0}}) {
    BackendService::UpdatePlayerStatistics({{{"MMRS2", change}, {"GiftsGiven", change + 2000}}});
    EXPECT_THAT(Answer(BackendService::GetPlayerStatistics).Statistics,
                IsSupersetOf({FieldsAre("MMRS2", total, _), FieldsAre("GiftsGiven", change + 2000, _)}));
    EXPECT_EQ(PostedScore("MMRS2"), total);
    EXPECT_THAT(Core().backendEntity()->playerStatistics().value, Contains(FieldsAre("MMRS2", total, _)));
  }
}

TEST_F(NakamaTest, LeaderboardsShowProfilesAndOutliveTheOlderClientsDefaults) {
  LogIn();
  const auto rival = LogInRival();
  rival->WriteScore("Dicehaven_GiftsGiven", 9, {}, {}, {});
  // Each of these writes is answered before the older client logs in, so that login meets an
  // account with a PlusDate, which must survive beside Golden.
  Answer(BackendService::UpdateUserTitleDisplayName, {"Ali"});
  Answer(BackendService::UpdatePlayerStatistics, {{{"GiftsGiven", 4}}});
  Answer(BackendService::UpdateUserData, {{{"PlusDate", "tomorrow"}}});
  NakamaService::instance->Authenticate({}, {});
  game().Wait(1);

  EXPECT_THAT(
      Answer(BackendService::GetLeaderboard, {"GiftsGiven"}).Leaderboard,
      ElementsAre(FieldsAre(_, "Sara", 9, 1, FieldsAre(_, "Sara", "7|2", _)), FieldsAre(OwnId(), "Ali", 4, 2, _)));
  // In the list around a player, only the player's own entry has its real position. Sara gets 999
  // here although she is first with 9.
  EXPECT_THAT(Answer(BackendService::GetLeaderboardAroundPlayer, {{}, "GiftsGiven"}).Leaderboard,
              ElementsAre(FieldsAre(_, "Sara", 9, 999, _), FieldsAre(OwnId(), "Ali", 4, 2, _)));
  EXPECT_THAT(StoredUserData(), IsSupersetOf({Pair("PlusDate", "tomorrow"), Pair("Golden", "x1000")}));
}

TEST_F(NakamaTest, RanksAndScoresAreReadBackFromTheBoards) {
  LogIn();
  Nakama_V2Service& nakama = *Nakama_V2Service::instance;
  const auto rival = LogInRival();
  rival->WriteScore("Dicehaven_GiftsGiven", 9, {}, {}, {});
  // This board uses the incr operator, which adds each score to the record, so 3 sent twice gives
  // 6. GiftsGiven, sent twice as 4, stays 4.
  rival->Rpc("create_leaderboard", R"({"leaderboard_id":"Dicehaven_Sum","_operator":"incr"})", {}, {});
  nakama.CreateWeeklyLeaderboard();
  game().Wait(0.2);
  for (int twice = 0; twice < 2; ++twice) {
    nakama.UpdatePlayerStatistics({{"GiftsGiven", 4}, {"Sum", 3}}, {}, {});
    game().Wait(0.5);
  }
  EXPECT_THAT(Answer(BackendService::GetPlayerStatistics).Statistics,
              IsSupersetOf({FieldsAre("GiftsGiven", 4, _), FieldsAre("Sum", 6, _)}));

  int rank = 0;
  std::optional<Nakama_V2Service::Standing> standing;
  Nakama_V2Service::Scores scores;
  bool listed = false;
  // With an empty id the rank is the player's own: second with 4, behind Sara's 9. The next call
  // names Sara and gets place 1 and score 9.
  nakama.GetPlayerRank("GiftsGiven", {}, [&](int place) { rank = place; }, {});
  nakama.GetPlayerRankAndScore("GiftsGiven", rival->session()->UserId, [&](const auto& found) { standing = found; });
  nakama.GetOwnScores({"Sum", "WeeklyMMR_V3"}, [&](const auto& own) { scores = own; }, {});
  nakama.AddLeaderboardToServerListIfNew("Dicehaven_New", [&](bool success) { listed = success; });
  // The first board does not exist and the second does. The failure is reported with the board's
  // name, and the score listed after it must still be posted.
  nakama.SendLeaderboard({{"NoSuchStatistic", 1}, {"GiftsStock", 2}}, {}, [&](const auto& why) { error_ = why; });
  game().Wait(0.5);
  EXPECT_EQ(rank, 2);
  EXPECT_THAT(standing, testing::Optional(FieldsAre(1, 9)));
  EXPECT_THAT(scores, ElementsAre(Pair("Sum", 6), Pair("WeeklyMMR_V3", 0)));
  EXPECT_TRUE(listed);
  EXPECT_THAT(error_, StartsWith("❌ Failed to send NoSuchStatistic: "));
  EXPECT_EQ(PostedScore("GiftsStock"), 2);
}

TEST_F(NakamaTest, ARequestedSkinIsOwnedOnceTheBackendHasIt) {
  LogIn();
  // The request is only an entity; the game turns it into a write to the backend. The pair 1 and 2
  // goes to the end of BoardSkins as |1-2, behind the skins owned before.
  Core().CreateEntity().AddRequestUnlockBoardSkin(1, 2);
  game().WaitFor("skins:1", 2);
  EXPECT_THAT(StoredUserData()["BoardSkins"], testing::EndsWith("|1-2"));
}

TEST_F(NakamaTest, TheOlderClientHearsOfAnInvitationAndAcceptsIt) {
  LogIn();
  const auto rival = LogInRival();
  const std::string rival_id = rival->session()->UserId;
  std::string name;
  NakamaService::instance->GetUserProfile(rival_id, [&](const NakamaUser& user) { name = user.DisplayName; });
  game().Wait(1);
  EXPECT_EQ(name, "Sara");

  rival->AddFriend(OwnId(), {}, {});
  ASSERT_TRUE(game().WaitUntil([] { return !Core().nakamaFriendList().friendList->Friends.empty(); }));
  EXPECT_EQ(Core().nakamaFriendList().friendList->Friends[0].State, NakamaFriend::kInvitationReceived);
  EXPECT_THAT(Answer(BackendService::GetFriendsList).Friends, testing::IsEmpty());

  // Adding someone who has already sent an invitation accepts it, so from here on the routed call
  // lists Sara too.
  NakamaService::instance->AddFriend(rival_id, {}, {});
  game().Wait(0.2);
  EXPECT_THAT(Answer(BackendService::GetFriendsList).Friends, ElementsAre(FieldsAre(rival_id, "Sara", _)));
  Answer(BackendService::RemoveFriend, {rival_id});
  EXPECT_THAT(Answer(BackendService::GetFriendsList).Friends, testing::IsEmpty());
}

TEST_F(NakamaTest, TheOlderClientStoresTheGivenStatisticAndPostsTheForcedOne) {
  LogIn();
  // Must be in place before SetStatistics runs. With MutedMark_5, the 2 that is sent is stored as
  // it is, while the board gets 5.
  Core().nakamaEntity()->ReplacePlayfabUserData({{"ForceStat", {"MutedMark_5"}}});
  NakamaService& older = *NakamaService::instance;
  older.TestCreateLeadrboards();
  game().Wait(1);
  older.SetStatistics({{"MutedMark", 2}}, {}, {});
  game().Wait(0.5);
  GetPlayerStatisticsResult stored;
  GetLeaderboardResult posted;
  older.GetStatistics([&](const auto& result) { stored = result; }, {});
  older.GetLeaderboard("MutedMark", 10, [&](const auto& result) { posted = result; }, {});
  game().Wait(0.5);
  EXPECT_THAT(stored.Statistics, Contains(FieldsAre("MutedMark", 2, _)));
  EXPECT_THAT(posted.Leaderboard, ElementsAre(FieldsAre(OwnId(), Core().myName().Value, 5, 1, _)));
}

TEST_F(NakamaTest, EveryFailureReachesTheErrorCallback) {
  LogIn();
  Answer(BackendService::GetPlayerProfile, {"12345678-1234-4234-8234-123456789012"});
  EXPECT_EQ(error_, "User not found");
  Answer(BackendService::GetLeaderboard, {"NoSuchStatistic"});
  EXPECT_THAT(error_, StartsWith("Error getting leaderboard: "));

  // What cannot be read is not written over either.
  Nakama_V2Service::instance->link().client()->WriteObject("UserData", {"Dicehaven", R"({"a":{}})"}, {}, {});
  game().Wait(0.2);
  // An update first reads the stored data to merge into it, which is why a write fails here with
  // the message of a read.
  Answer(BackendService::UpdateUserData, {{{"b", "1"}}});
  EXPECT_THAT(error_, StartsWith("Error Get User Data: "));

  server_.Stop();
  // Updates queue behind one another, so the second round is answered only if the first gave up
  // its place after failing.
  for (int twice = 0; twice < 2; ++twice) {
    Answer(BackendService::UpdatePlayerStatistics, {{{"XP", 1}}});
    EXPECT_THAT(error_, StartsWith("Error Get User Data: ")) << "a failure must not block the queue";
  }
  Answer(BackendService::GetTime);
  EXPECT_NE(error_, "");
}

TEST_F(NakamaTest, AFirstLoginCopiesWhatPlayFabHeld) {
  const ScriptedPlayFab playfab(options.settings, "{}");
  ASSERT_TRUE(Launch().WaitUntil([] { return Core().isPlayfab(); }));
  // The first Nakama login does the copying, so the records below must be in place before it. Were
  // Nakama already logged in, there would be nothing left to copy.
  ASSERT_FALSE(Core().isNakama());
  Core().playfabEntity()->ReplacePlayfabUserData({{"Old", {"record"}}});
  Core().playfabEntity()->ReplacePlayerStatistics({{"GiftsStock", 3}});
  game().Wait(6);
  EXPECT_THAT(StoredUserData(), Contains(Pair("Old", "record")));
  EXPECT_EQ(PostedScore("GiftsStock"), 3);

  // With both logged in, the title data's priority decides.
  RequestPlayfabLogin(Game());
  ASSERT_TRUE(game().WaitUntil([] { return IsPlayFabLoggedIn(Core()); }, 5));
  EXPECT_EQ(BackendService::CurrentBackend(), MyCurrentBackend::Nakama);
  EXPECT_EQ(StoredUserData()["BackendsId"], Core().playfabEntity()->playfabId().value + "||" + OwnId());
  // No frame runs between this change and the next check, so the backend has to be chosen anew at
  // each question and not remembered from the login.
  Core().isNakamaPriority(false);
  EXPECT_EQ(BackendService::CurrentBackend(), MyCurrentBackend::Playfab);
}

struct PopUpCount : IAnyShowGlobalPopUpListener {
  void OnAnyShowGlobalPopUp(CoreEntity&, const LocalizedText&, float, Rgba) override { ++shown; }
  int shown = 0;
};

struct Whispers : IQNchatListener {
  void OnQnPrivateMessage(const std::string&, const std::string& text, const std::string&) override {
    heard.push_back(text);
  }
  std::vector<std::string> heard;
};

// Such a server has forgotten every token it gave: the game's calls, its socket, its rooms and its chat come back.
TEST_F(NakamaTest, ABackendRestartedWithANewSecretCostsEachClientOneQuietLogin) {
  options.settings.debug = true;
  int logins = 0;
  // Set before the login so that no line is missed. The lambda writes to the local `logins`, so
  // the former handler, returned here, is put back at the end, after Quit has written its last
  // lines.
  const LogHandler outer =
      Log::SetHandler([&](LogLevel, std::string_view line) { logins += dicehaven::Contains(line, "logs in again"); });
  PopUpCount pop_ups;
  Whispers whispers;
  LogIn();
  Core().Listen(pop_ups);
  const auto rooms_count = [&](const char* players) {
    return game().WaitUntil([&] { return dicehaven::Contains(server_.Admin({"status"}), players); }, 10);
  };
  // The game has to be in the room before the server stops. Otherwise the same wait after the
  // restart would show a first arrival and not a return.
  ASSERT_TRUE(rooms_count("players=1"));
  DizozezaMirrorClientManager_CHAT::instance->AddListener(whispers);

  server_.Stop();
  // Removed while the server is down, so the next start makes a new one and tokens given earlier
  // no longer hold. The rest of the folder stays, and with it the accounts.
  std::filesystem::remove(server_.data_folder() + "/secret");
  server_.Start();
  // Goes out with a token the server no longer accepts. The call has to log in and repeat itself,
  // so that the caller sees a plain success.
  Answer(BackendService::UpdateUserData, {{{"After", "1"}}});
  EXPECT_EQ(error_, "");
  // The menu's room and chat connection comes back by itself, with no search of a match.
  EXPECT_TRUE(rooms_count("players=1"));
  // The whisper is sent once, so the player has to be back among the chatters before it goes out.
  EXPECT_TRUE(game().WaitUntil([&] { return dicehaven::Contains(server_.Admin({"chatters"}), OwnId()); }, 10));
  BareRoomClient friend_of_ours(server_.room_port(), BareHttpClient(server_.backend_port()).LogIn("Sara"));
  friend_of_ours.Send({.content = "hello", .channel = OwnId(), .keyCode = QnmKeyCodes::Whisper});
  EXPECT_TRUE(game().WaitUntil([&] { return !whispers.heard.empty(); }, 5));
  EXPECT_THAT(whispers.heard, ElementsAre("hello"));
  const auto rival = LogInRival();
  // The server's user record tells whether the player's socket is open. It is asked for as the
  // rival, who logged in after the restart and so has a valid token.
  const auto online = [&] {
    const auto answer = BareHttpClient(server_.backend_port())
                            .Ask("GET", "/v2/user?ids=" + OwnId(), "Bearer " + rival->session()->Token);
    return dicehaven::Contains(answer.body, R"("online":true)");
  };
  EXPECT_TRUE(game().WaitUntil(online, 10)) << "the socket is back";
  EXPECT_THAT(StoredUserData(), Contains(Pair("After", "1")));
  // The game's client, and the older one that hears of friend requests, each log in again once.
  EXPECT_EQ(logins, 2);
  EXPECT_EQ(pop_ups.shown, 0);
  Quit();
  Log::SetHandler(outer);
}

// Each step of a login and of the backends' answers writes its line, at its level.
TEST_F(NakamaTest, TheStepsOfTheLoginAndTheCallsAreLogged) {
  options.settings.debug = true;
  const LogLines log;
  LogIn();
  const std::string own = OwnId();
  Nakama_V2Service& nakama = *Nakama_V2Service::instance;
  NakamaService& older = *NakamaService::instance;
  const auto rival = LogInRival();
  const std::string rival_id = rival->session()->UserId;
  rival->WriteScore("Dicehaven_GiftsGiven", 9, {}, {}, {});
  rival->AddFriend(OwnId(), {}, {});
  // This board has no records, GiftsGiven has one, and Nobody is not a board at all. Reading the
  // three brings a list, a warning and an error in the log.
  rival->Rpc("create_leaderboard", R"({"leaderboard_id":"Dicehaven_Empty"})", {}, {});
  game().Wait(0.3);
  Answer(BackendService::GetFriendsList);
  Answer(BackendService::GetLeaderboard, {"GiftsGiven"});
  Answer(BackendService::GetLeaderboard, {"Empty"});
  Answer(BackendService::GetLeaderboard, {"Nobody"});
  Answer(BackendService::GetTime);
  Answer(BackendService::UpdatePlayerStatistics, {{{"Credit", 5}}});
  nakama.GetPlayerRankAndScore("GiftsGiven", rival_id, {});
  nakama.GetPlayerRankAndScore("GiftsGiven", OwnId(), {});
  nakama.GetLeaderboardAroundPlayer("Credit", {}, {});
  nakama.GetOwnScores({"Credit"}, {}, {});
  older.GetUserData({}, {});
  older.GetStatistics({}, {}, rival_id);
  older.SetUserData({{"A", "1"}}, {}, {});
  older.GetLeaderboard("GiftsGiven", 10, {}, {});
  game().Wait(1);
  Quit();

  // Only presence is checked, so neither the order of the lines nor repeats matter. The 2 in the
  // friend lines is the state of Sara's invitation, received but not accepted.
  for (const auto& [level, text] : std::initializer_list<std::pair<LogLevel, std::string>>{
           {LogLevel::Info, "NakamaV2..."},
           {LogLevel::Info, "NakamaV2 Authentication ..."},
           {LogLevel::Info, "NakamaV2 Session formed"},
           {LogLevel::Info, "nakamaTitleData"},
           {LogLevel::Info, "nakamaTitleData4"},
           {LogLevel::Info, "ShowTip"},
           {LogLevel::Info, "BackendId"},
           {LogLevel::Info, "BackendId1"},
           {LogLevel::Info, "BackendId11"},
           {LogLevel::Info, "isShowMMRUIInstant"},
           {LogLevel::Info, "Ach13"},
           {LogLevel::Info, "CreateDefaultNameWithPlayfabAuthenticate"},
           {LogLevel::Info, "CreateDefaultNameWithPlayfabAuthenticate1"},
           {LogLevel::Info, "CreateDefaultNameWithPlayfabAuthenticate2"},
           {LogLevel::Info, "GetFriendsList1"},
           {LogLevel::Info, "GetFriendsList2"},
           {LogLevel::Info, "GetFriendsList3: [" + rival_id + " (2)]"},
           {LogLevel::Info, "GetFriendsList4: friend.State: 2"},
           {LogLevel::Error, "friend.State2"},
           {LogLevel::Info, "GetLeaderboard MaxResult: 10"},
           {LogLevel::Info, "GetLeaderboard : Dicehaven_GiftsGiven"},
           {LogLevel::Info, "✅ Nakama returned 1 records"},
           {LogLevel::Info, "Profile DisplayName: Sara"},
           {LogLevel::Info, "Profile DisplayName: ___Sara"},
           {LogLevel::Warning, "⚠️ Nakama leaderboard 'Dicehaven_Empty' is empty."},
           {LogLevel::Error, "❌ Nakama ApiResponseException: "},
           {LogLevel::Warning, "Leaderboard records are null or empty"},
           {LogLevel::Info, "Server time Start"},
           {LogLevel::Info, "✅ SendLeaderboard completed"},
           {LogLevel::Info, "[Debug] Player Rank: 1, Score: 9"},
           {LogLevel::Warning, "[Debug] No leaderboard record found for player."},
           {LogLevel::Info, "Rank: 1, Score: "},
           {LogLevel::Info, "user id empty"},
           {LogLevel::Info, "Getting user data: " + own},
           {LogLevel::Info, "Getting statistics: " + rival_id},
           {LogLevel::Info, "updating user data"},
           {LogLevel::Info, "_getLeaderboardAsyncInternal: Dicehaven_GiftsGiven"},
       }) {
    EXPECT_TRUE(log.Has(level, text)) << text;
  }
}

// Starts the server with tokens that last 2 seconds, so that a small shift of its clock outlives
// one.
class ShortTokenTest : public NakamaTest {
 protected:
  ShortTokenTest() : NakamaTest({"--token-life", "2"}) {}
};

TEST_F(ShortTokenTest, CallsWorkAfterTheTokenHasExpiredAndNoSecretIsLogged) {
  // Errors are kept apart because one line has to appear in the log without being an error. The
  // search for secrets covers both texts.
  std::string log, errors;
  options.settings.debug = true;
  const LogHandler outer = Log::SetHandler(
      [&](LogLevel level, std::string_view line) { (level == LogLevel::Error ? errors : log) += line; });
  LogIn();
  // Holds the session object itself, so the later check also shows that it is renewed in place and
  // that its holders see the new token.
  const auto session = Core().nakamaEntity()->nakamaLoginResult().session;
  const std::string first_token = session->Token;
  // Three seconds later, by the server's clock.
  server_.Stop();
  // A token that lasts 2 seconds is out of date at once when the clock runs 3 ahead, so no real
  // wait is needed. The secret is left alone here, so age is the only thing wrong with the token.
  server_.Start({"--clock-offset", "3"});
  Answer(BackendService::UpdateUserData, {{{"Late", "1"}}});
  EXPECT_EQ(error_, "");
  EXPECT_NE(session->Token, first_token);

  Core().nakamaEntity()->ReplacePlayfabTitleData({{"NakamaData", "http_127.0.0.1_1_" + options.settings.server_key}});
  game().Wait(0.1);
  EXPECT_THAT(log + errors, testing::HasSubstr("Setting the NakamaData"));
  // A new account has no statistics yet, which is no fault.
  EXPECT_THAT(log, testing::HasSubstr("Send_nakama_PlayerStatistics"));
  EXPECT_THAT(errors, Not(testing::HasSubstr("Send_nakama_PlayerStatistics")));
  for (const std::string& secret : {first_token, session->Token, Device::Id(), options.settings.server_key}) {
    EXPECT_THAT(log + errors, Not(testing::HasSubstr(secret)));
  }
  Quit();
  Log::SetHandler(outer);
}

}  // namespace nakama_test
}  // namespace dicehaven
