#include "backend/facade/account_reads.h"
#include "backend/scripted_playfab.h"
#include "backend/server_test.h"
#include "base/arabic_script.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"
#include "social/friends/friends_feature.h"
#include "social/identity/country.h"
#include "social/identity/shared_profile.h"
#include "support/bare_clients.h"
#include "values/progression_types.h"

namespace dicehaven {
namespace friends_test {

using testing::HasSubstr;
using testing::Not;

TEST(FriendRecordsTest, ReadAvatarsAndChosenItemsAsThePeersWroteThem) {
  for (const auto& [text, id] :
       {std::pair{"1003|1002", std::optional(1003)}, {"1003", 1003}, {"", std::nullopt}, {"cat|1002", std::nullopt}}) {
    EXPECT_EQ(AvatarIdOf(text), id) << text;
  }
  for (const auto& [record, checkers, title, dice] :
       {std::tuple{"1-2-3-4", 2, 3, 4}, {"1-2-3", 2, 3, 0}, {"", 0, 0, 0}, {"a-b-c-d-e", 0, 0, 0}}) {
    const SharedProfileDefaults defaults = SharedProfileDefaults::Of(record);
    EXPECT_EQ(defaults.checkerSetId, checkers) << record;
    EXPECT_EQ(defaults.titleId, title) << record;
    EXPECT_EQ(defaults.diceSetId, dice) << record;
  }
}

class FriendsTest : public ServerTest {
 protected:
  // Another player, with the name that others see.
  BarePlayer Player(std::string_view device, const std::string& name) {
    BareHttpClient http(server_.backend_port());
    BarePlayer player = http.LogIn(device);
    Ask(player, "PUT", "account", R"({"display_name":")" + name + R"(","avatar_url":"3|1"})");
    return player;
  }
  BareHttpClient::Answer Ask(const BarePlayer& player, const char* method, const std::string& target,
                             const std::string& body = "") {
    return BareHttpClient(server_.backend_port()).Ask(method, "/v2/" + target, "Bearer " + player.token, body);
  }
  // The other asks, and the game accepts as its add button would.
  void Befriend(const BarePlayer& other) {
    Ask(other, "POST", "friend?ids=" + OwnId());
    Core().CreateEntity().AddAddOnlineFriend(other.id);
    ASSERT_TRUE(game().WaitUntil([&] { return FindFriend(Core(), other.id); }, 5));
    game().Wait(0.5);
  }
  // The other's state towards the game's player: 1 asked, 2 asked by it; empty when neither.
  std::string StateTowardsUs(const BarePlayer& other) { return Ask(other, "GET", "friend?limit=100").body; }
  static CoreEntity& Friend(const BarePlayer& other) { return *FindFriend(Core(), other.id); }
  static int Spot(const BarePlayer& other) { return Friend(other).onlineFriendUiSpot().Spot; }
  void OpenFriends(std::string_view tab = "friends:list") {
    game().Tap("friends");
    game().Wait(1);
    game().Tap(tab);
    game().Wait(1);
  }
};

// Presence comes from the chat; here it is set as the chat would set it.
TEST_F(FriendsTest, ShowOnlineFirstByNameAndKeepWhatTheyHadAcrossAFetch) {
  LogIn();
  const BarePlayer b = Player("b", "Bita"), a = Player("a", "Arash"), c = Player("c", "Cyrus");
  for (const BarePlayer& other : {b, a, c}) Befriend(other);
  Friend(a).ReplaceFriendStatus(1000);
  Friend(b).ReplaceFriendStatus(1);
  Core().CreateEntity().AddSortFriendsByName(SortModel::Descending);
  game().Wait(1);
  EXPECT_EQ(Spot(a), 0);
  EXPECT_EQ(Spot(b), 1);
  EXPECT_EQ(Spot(c), 2);

  OpenFriends();
  for (const char* text : {"Arash", "In Main Menu", "Bita", "Online!", "Cyrus", "Offline!"}) {
    EXPECT_TRUE(game().Shows(text)) << text;
  }
  LanguageService::Pick(GameLanguage::Spanish);
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("¡En línea!"));
  LanguageService::Pick(GameLanguage::English);

  // A fetch keeps the chat's selection, the unread mark and the presence of those still listed.
  CoreEntity& kept = Friend(a);
  kept.isSelectedFriendForChat(true);
  Friend(b).isFriendNewMessageNotification(true);
  // The chat that the selection opens covers the page: the fetch is asked for as its refresh button asks.
  Core().CreateEntity().isOnRefreshFriendListRequestClicked(true);
  game().Wait(1);
  EXPECT_EQ(&Friend(a), &kept);
  EXPECT_TRUE(Friend(a).isSelectedFriendForChat());
  EXPECT_TRUE(Friend(b).isFriendNewMessageNotification());
  EXPECT_EQ(Friend(a).friendStatus().status, 1000);
  EXPECT_EQ(Spot(a), 0);

  Ask(c, "DELETE", "friend?ids=" + OwnId());
  Core().CreateEntity().isOnRefreshFriendListRequestClicked(true);
  game().Wait(1);
  EXPECT_EQ(FindFriend(Core(), c.id), nullptr);
  EXPECT_FALSE(game().Shows("Cyrus"));
}

// The chat may tell of a friend before the list that makes the friend's row: the row is made with what it said, not as
// offline until the next repeat.
TEST_F(FriendsTest, APresenceHeardBeforeTheRowIsMadeShowsOnIt) {
  LogIn();
  const BarePlayer a = Player("a", "Arash");
  Core().CreateEntity().AddOnPhotonChatStatusUpdate(a.id, 1000);
  game().Wait(0.5);
  Befriend(a);
  EXPECT_EQ(Friend(a).friendStatus().status, 1000);
  OpenFriends();
  EXPECT_TRUE(game().Shows("In Main Menu"));
  EXPECT_FALSE(game().Shows("Offline!"));
}

// The server tells the game of the friends that it has named to it. One who accepts the player's request while the
// list already holds others is named with the row that the acceptance's fetch makes, not at the next connection.
TEST_F(FriendsTest, AFriendWhoAcceptsBesideOthersIsHeardOfAtOnce) {
  LogIn();
  ASSERT_TRUE(game().WaitUntil([] { return Core().isPhotonChatConnected(); }, 5));
  const BarePlayer a = Player("a", "Arash"), b = Player("b", "Bita");
  BareChatter b_online(server_.backend_port(), server_.room_port(), "b");
  b_online.Request(QnmKeyCodes::StatusToServer, "1003");
  // As b's game does once they are friends: the server tells a status only between players who list each other.
  b_online.Request(QnmKeyCodes::FriendList, OwnId());
  Befriend(a);
  Core().CreateEntity().AddAddOnlineFriend(b.id);
  game().Wait(1);
  ASSERT_THAT(StateTowardsUs(b), HasSubstr(R"("state":2)"));
  Ask(b, "POST", "friend?ids=" + OwnId());
  ASSERT_TRUE(game().WaitUntil([&] { return FindFriend(Core(), b.id); }, 5));
  // Longer than the server's repeat, which reaches only those who have named the friend.
  EXPECT_TRUE(game().WaitUntilInRealTime([&] { return Friend(b).friendStatus().status == 1003; }, 7));

  // And so in a friendship made again in the same run.
  Ask(b, "DELETE", "friend?ids=" + OwnId());
  game().Wait(1);
  Core().CreateEntity().AddAddOnlineFriend(b.id);
  ASSERT_TRUE(game().WaitUntil([&] { return !FindFriend(Core(), b.id); }, 5));
  game().Wait(1);
  b_online.Request(QnmKeyCodes::StatusToServer, "1006");
  Ask(b, "POST", "friend?ids=" + OwnId());
  ASSERT_TRUE(game().WaitUntil([&] { return FindFriend(Core(), b.id); }, 5));
  EXPECT_TRUE(game().WaitUntilInRealTime([&] { return Friend(b).friendStatus().status == 1006; }, 7));
}

TEST_F(FriendsTest, ARequestShowsAtOnceAndItsRowServesTheNextOnceAnswered) {
  LogIn();
  const BarePlayer bob = Player("bob", "Bahram"), cy = Player("cy", "Cyrus");
  Ask(bob, "POST", "friend?ids=" + OwnId());
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasUnAnsweredFriendRequest(); }, 3));
  EXPECT_EQ(Core().unAnsweredFriendRequest().howMany, 1);
  EXPECT_TRUE(game().Shows("1"));

  OpenFriends("friends:requests");
  EXPECT_TRUE(game().Shows("Bahram"));
  game().Tap("request0:accept");
  ASSERT_TRUE(game().WaitUntil([&] { return FindFriend(Core(), bob.id); }, 5));
  game().Wait(1);
  EXPECT_EQ(Core().unAnsweredFriendRequest().howMany, 0);
  EXPECT_FALSE(game().CanTap("request0:accept"));

  Ask(cy, "POST", "friend?ids=" + OwnId());
  ASSERT_TRUE(game().WaitUntil([] { return Core().unAnsweredFriendRequest().howMany == 1; }, 3));
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Cyrus"));
  game().Tap("request0:decline");
  game().Wait(1);
  EXPECT_EQ(Core().unAnsweredFriendRequest().howMany, 0);
  EXPECT_THAT(StateTowardsUs(cy), Not(HasSubstr(OwnId())));
}

TEST_F(FriendsTest, ASearchByTheShownNameSendsARequestAndNeverLeavesTheButtonDead) {
  LogIn();
  const BarePlayer bob = Player("bob", "Bahram");
  OpenFriends("friends:search");
  game().Tap("friends:name");
  game().Type("Bahram");
  game().Tap("friends:searchButton");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Friend request sent!"));
  EXPECT_THAT(StateTowardsUs(bob), HasSubstr(R"("state":2)"));

  game().Tap("friends:name");
  game().Type("x");
  game().Tap("friends:searchButton");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Player not found!"));

  // Without a login nothing is asked, and nothing waits for an answer.
  server_.Stop();
  LaunchToMenu().Wait(1);
  OpenFriends("friends:search");
  game().Tap("friends:name");
  game().Type("Bahram");
  game().Tap("friends:searchButton");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Not connected to the server yet. Try again in a moment"));
  EXPECT_TRUE(game().CanTap("friends:searchButton"));
  EXPECT_FALSE(Core().isGlobalLoading());
}

// The field keeps the name searched for, and the next name typed takes its place: a second search asks for that name
// alone, where it was joined to the first.
TEST_F(FriendsTest, ANameTypedAfterASearchReplacesTheOneSearchedFor) {
  LogIn();
  const BarePlayer bob = Player("bob", "Bahram"), cy = Player("cy", "Cyrus");
  OpenFriends("friends:search");
  for (const char* name : {"Bahram", "Cyrus"}) {
    game().Tap("friends:name");
    game().Type(name);
    game().Tap("friends:searchButton");
    game().Wait(1);
    EXPECT_TRUE(game().Shows("Friend request sent!")) << name;
  }
  EXPECT_FALSE(game().Shows("BahramCyrus"));
  EXPECT_THAT(StateTowardsUs(cy), HasSubstr(R"("state":2)"));
}

// A guest is found by its one name, and by the form in its language that older games showed, typed on a Persian
// keyboard or an Arabic one, in any digits.
TEST_F(FriendsTest, AGuestIsFoundByItsNameAndByItsNameInAnOlderGamesPersian) {
  LogIn();
  const BarePlayer first = Player("first", "Guest Player58444802");
  const BarePlayer second = Player("second", "Guest Player7");
  OpenFriends("friends:search");
  for (const char* shown : {"Guest Player58444802", "بازيکن مهمان۷",
                            "\u0628\u0627\u0632\u06CC\u06A9\u0646 "
                            "\u0645\u0647\u0645\u0627\u0646\u06F5\u06F8\u06F4\u06F4\u06F4\u06F8\u06F0\u06F2",
                            "\u0628\u0627\u0632\u064A\u0643\u0646 \u0645\u0647\u0645\u0627\u0646\u0667"}) {
    game().Tap("friends:name");
    game().Type(std::string(40, '\b') + std::string(40, '\x7f') + shown);
    game().Tap("friends:searchButton");
    game().Wait(1);
    EXPECT_TRUE(game().Shows("Friend request sent!")) << shown;
    game().Wait(3);
  }
  EXPECT_THAT(StateTowardsUs(first), HasSubstr(R"("state":2)"));
  EXPECT_THAT(StateTowardsUs(second), HasSubstr(R"("state":2)"));
}

// The players near you share your country, whose name in some languages is longer than a row's line: it takes a
// second line, or a smaller size, and shows whole in every language.
TEST_F(FriendsTest, ThePlayersNearYouShowTheirCountryWholeInEveryLanguage) {
  LogIn();
  // Players are near each other on the board of their places.
  for (const std::string& id : {OwnId(), Player("a", "Arash").id}) server_.Admin({"stat", "set", id, "zip", "1"});
  for (const auto& [code, english] : {std::pair{"US", "United States"}, {"GB", "United Kingdom"}}) {
    Core().ReplaceUserIp("192.0.2.1", english, code);
    OpenFriends("friends:search");
    ASSERT_TRUE(game().WaitUntil([] { return Probe::Locate("player0").has_value(); }, 5)) << code;
    for (const GameLanguage language : kGameLanguages) {
      LanguageService::Pick(language);
      game().Wait(0.5);
      const std::string country = CountryName(code, english).In(language);
      if (!IsPersianWord(country)) {
        EXPECT_TRUE(game().Shows(country)) << country;
      }
      EXPECT_THAT(Probe::TextsCutShort(), testing::IsEmpty()) << code << " in " << NameOf(language);
    }
    LanguageService::Pick(GameLanguage::English);
    game().Back();
    game().Wait(1);
  }
}

// A tap that asks to befriend a player sends the request while a row is free, and says that the list is full when none
// is.
TEST_F(FriendsTest, AnAddTapAsksWhileTheListHasRoom) {
  LogIn();
  const BarePlayer bob = Player("bob", "Bahram");
  Core().CreateEntity().AddOnAddFriendRequestClicked(bob.id);
  game().Wait(1);
  EXPECT_THAT(StateTowardsUs(bob), HasSubstr(R"("state":2)"));

  const BarePlayer cy = Player("cy", "Cyrus");
  Core().ReplaceOnlineFriendsListInfo(std::vector<FriendInfo>(FriendLimit()));
  Core().CreateEntity().AddOnAddFriendRequestClicked(cy.id);
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("Your friend list is full!"));
  game().Wait(1);
  EXPECT_EQ(StateTowardsUs(cy), "{}");
}

TEST_F(FriendsTest, AreRemovedAfterTheQuestionAndAStrangerIsBefriendedFromTheNotice) {
  LogIn();
  const BarePlayer bob = Player("bob", "Bahram"), cy = Player("cy", "Cyrus");
  Befriend(bob);
  OpenFriends();
  game().Tap("friend0:remove");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Remove this player from your friends?"));
  // The friend's name stands clear of the buttons, with room between.
  const std::vector<Probe::Box> names = Probe::TextBounds("Bahram");
  ASSERT_FALSE(names.empty());
  const Probe::Box& name = names.back();
  for (const char* button : {"removeFriend:accept", "removeFriend:decline"}) {
    const auto bounds = Probe::Bounds(button);
    ASSERT_TRUE(bounds) << button;
    EXPECT_GE(bounds->top_left.y - (name.top_left.y + name.size.y), 24) << button;
  }
  game().Tap("removeFriend:accept");
  ASSERT_TRUE(game().WaitUntil([&] { return !FindFriend(Core(), bob.id); }, 5));
  game().Wait(1);
  EXPECT_FALSE(Core().isGlobalLoading());
  EXPECT_EQ(StateTowardsUs(bob), "{}");

  Core().ReplaceGotNewChatMessageFromANoneFriend(cy.id);
  game().Wait(1);
  EXPECT_TRUE(game().Shows("Cyrus"));
  game().Tap("friends:stranger:accept");
  game().Wait(1);
  EXPECT_FALSE(Core().hasGotNewChatMessageFromANoneFriend());
  EXPECT_THAT(StateTowardsUs(cy), HasSubstr(R"("state":2)"));
  EXPECT_FALSE(game().CanTap("friends:stranger:accept"));
}

class SharedProfileTest : public FriendsTest {
 protected:
  // The card that the backend's answers make, or nothing.
  std::optional<std::tuple<RankMode, int, int>> CardOf(const std::string& id) {
    if (Core().hasSharedProfileData()) Core().RemoveSharedProfileData();
    SharedProfileView::OnShowPublicProfileClicked(id);
    const bool shown = game().WaitUntil([] { return Core().hasSharedProfileData(); }, 3);
    game().Wait(0.5);
    if (!shown) return std::nullopt;
    const auto& card = Core().sharedProfileData();
    return std::tuple{card.league, card.division, card.rankProgress};
  }
  void Rate(const BarePlayer& player, int rating) {
    server_.Admin({"stat", "set", player.id, "MMRS2", std::to_string(rating)});
  }
};

TEST_F(SharedProfileTest, ShowsTheLeagueOfTheRatingAndTheLeadersPlace) {
  LogIn();
  const BarePlayer bob = Player("bob", "Bahram");
  Rate(bob, 100);
  EXPECT_EQ(CardOf(bob.id), std::tuple(RankMode::Bronze, 1, 100));
  EXPECT_EQ(Core().sharedProfileData().name, "Bahram");
  EXPECT_EQ(Core().sharedProfileData().avatarId, 3);
  EXPECT_TRUE(game().Shows("Bahram"));
  Rate(bob, 501);
  EXPECT_EQ(CardOf(bob.id), std::tuple(RankMode::Silver, 1, 1));
  // Nakama counts places from 1.
  Rate(bob, 2500);
  EXPECT_EQ(CardOf(bob.id), std::tuple(RankMode::AllStars, 1, 0));

  server_.Admin({"data", "set", bob.id, "publicProfile", "True"});
  EXPECT_EQ(CardOf(bob.id), std::nullopt);
  EXPECT_TRUE(game().Shows("Private Profile"));
  EXPECT_EQ(CardOf("no-such-player"), std::nullopt);
  EXPECT_TRUE(game().Shows("it's just a Bot!"));
  EXPECT_FALSE(Core().isGlobalLoading());
}

// A player who switches friend requests on or off shows others the card that follows, without waiting for the minute's
// round of records.
TEST_F(SharedProfileTest, TheCardFollowsTheSwitchOfFriendRequestsAsItIsMade) {
  LogIn();
  ASSERT_TRUE(game().WaitUntil([] { return HasBeenRead(AccountPart::UserData); }, 5));
  for (const bool takes_requests : {true, false, true}) {
    Core().isSettingCanReceiveFriendRequest(takes_requests);
    game().Wait(1);
    EXPECT_THAT(server_.Admin({"data", "get", OwnId()}),
                HasSubstr(std::string("publicProfile=") + (takes_requests ? "False" : "True")))
        << takes_requests;
  }
}

class PlayfabSharedProfileTest : public GameTest {};

// PlayFab counts places from 0, and its avatar text is the bare id or "avatar|title".
TEST_F(PlayfabSharedProfileTest, TakesTheFiguresFromTheProfileAndPlacesFromZero) {
  const ScriptedPlayFab playfab(
      options.settings, "{}",
      {{"/Client/GetPlayerProfile",
        R"({"PlayerProfile":{"PlayerId":"PF2","DisplayName":"Sara","AvatarUrl":"12|3","Statistics":[)"
        R"({"Name":"MMRS2","Value":2600},{"Name":"Online_GameWon","Value":7},{"Name":"CurrentLevel","Value":4}]}})"},
       {"/Client/GetUserData", R"({"Data":{"Defaults":{"Value":"1-2-3-4"},"Flag":{"Value":"TR"}}})"},
       {"/Client/GetLeaderboardAroundPlayer", R"({"Leaderboard":[{"PlayFabId":"PF9","Position":0},)"
                                              R"({"PlayFabId":"PF2","Position":1}]})"}});
  ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return IsBackendLoggedIn(Core()); }, 5));
  SharedProfileView::OnShowPublicProfileClicked("PF2");
  ASSERT_TRUE(game().WaitUntil([] { return Core().hasSharedProfileData(); }, 3));
  const auto& card = Core().sharedProfileData();
  EXPECT_EQ(card.league, RankMode::AllStars);
  EXPECT_EQ(card.division, 2);
  EXPECT_EQ(card.avatarId, 12);
  EXPECT_EQ(card.totalWins, 7);
  EXPECT_EQ(card.currentLevel, 4);
  EXPECT_EQ(std::tuple(card.checkerSetId, card.titleId, card.diceSetId), std::tuple(2, 3, 4));
  EXPECT_EQ(card.flag, "TR");
}

}  // namespace friends_test
}  // namespace dicehaven
