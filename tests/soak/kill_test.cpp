// The game is killed while it starts, or while it stores a setting in every frame; and with a server, while it opens
// boxes, buys, redeems gift codes, claims the daily reward, the battle pass's rewards, the daily quests, the week's
// boxes and the prizes of a mini festival, and gives a friend a gift or takes one.

#include <fstream>
#include <thread>

#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/date_time.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "meta/economy/lootbox/loot_rules.h"
#include "meta/economy/plus/plus_texts.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/battle_pass/bp_service_2025.h"
#include "play/driven_player.h"
#include "soak/soak.h"
#include "support/killed_game.h"
#include "support/test_server.h"

namespace dicehaven {
namespace kill_test {

constexpr char kStartsKey[] = "TimesUserOpenedApp";
// The user data that holds when the daily reward was last taken.
constexpr char kDailyRecord[] = "NewDailyReward";

// What the player holds at the start, enough for every round of a soak.
constexpr int kBoxes = 40;
constexpr int kTickets = 5000;
constexpr int kCoins = 20000;
// Product 300 of the title data: one common voucher for 20 tickets.
constexpr char kPack[] = "product:300";
constexpr int kPackPrice = 20;

// The driver as a program, switching the sound on and off for as long as it lives.
KilledGame RestlessGame(const std::string& profile) {
  return KilledGame({"--profile", profile, "--skip-intro", "--backend-port", "1", "--room-port", "1"},
                    fmt::format("stored {}\ntap settings\nwait 1\n", kStartsKey), "tap setting:sound\n");
}

// What the backend has to answer for: coins, tickets, normal boxes and common vouchers.
struct Holdings {
  int coins = 0;
  int tickets = 0;
  int boxes = 0;
  int vouchers = 0;

  friend bool operator==(const Holdings&, const Holdings&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    return out << fmt::format("{} coins, {} tickets, {} boxes, {} vouchers", held.coins, held.tickets, held.boxes,
                              held.vouchers);
  }
};

// What the cards of one box paid, at their draw or their tap.
struct CardsPaid {
  int coins = 0;
  int tickets = 0;
  int boxes = 0;
};

constexpr const char* kKinds[] = {
    "a box", "packs", "a new code", "a code tried before", "the daily reward", "the pass", "the daily quests"};
constexpr int kKindCount = std::size(kKinds);

// The button says so once the daily reward is taken.
constexpr char kDailyRewardTaken[] = "Collected";
// The levels of the pass whose cards are in sight as its page opens.
constexpr int kPassLevels = 7;
// The week's track: the boxes below the seventh, which is legendary, pay a normal box each at every hundred points.
constexpr int kNormalMilestones = 6;
// The day's quests other than the first, which is for Plus members.
constexpr int kQuestSlots[] = {1, 2, 3};
// The prizes of Nowruz that pay what the books hold, with no Plus: coins, tickets, a box and common vouchers.
constexpr int kFestivalPrizes[] = {1, 2, 3, 4, 5, 6};
constexpr char kNowruzUtc[] = "2026-03-25 08:30:00";
// A day of the winter's season, whose battle pass has rewards to claim: the seasons leave gaps in the year, in which
// no pass runs, and the rounds are played on the server's clock.
constexpr char kWinterSeasonUtc[] = "2026-12-20 08:30:00";

// Gifts in stock on either side, for every round of a soak.
constexpr int kGifts = 40;
constexpr int kPlusDaysOfAGift = 7;
constexpr int kSecondsInADay = 24 * 60 * 60;
// A step of the friend's game, between looks at what it shows.
constexpr char kPalStep[] = "wait 0.1";

// What the gifts between two players have to answer for, on one side.
struct GiftBooks {
  int stock = 0;
  int given = 0;
  int received = 0;
  // Whole days of Plus from now, or none.
  std::optional<int> plus_days;

  friend bool operator==(const GiftBooks&, const GiftBooks&) = default;
  friend std::ostream& operator<<(std::ostream& out, const GiftBooks& books) {
    return out << fmt::format("{} in stock, {} given, {} received, {} days of Plus", books.stock, books.given,
                              books.received, books.plus_days ? std::to_string(*books.plus_days) : "no");
  }
};

int DaysFromNow(const QnDateTime& when) {
  return static_cast<int>((when.ToUnixSeconds() - QnDateTime::Now().ToUnixSeconds()) / kSecondsInADay);
}
std::optional<int> PlusDaysUntil(const std::string& expiry) {
  if (expiry.empty() || !QnDateTime::IsParsable(expiry)) return std::nullopt;
  return DaysFromNow(QnDateTime::Parse(expiry));
}

class Killing : public SoakTest {
 protected:
  // The first login, with the holdings written on the backend and read back.
  void MakeThePlayer(TestServer& server) {
    server_ = &server;
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
    LogIn();
    id_ = Core().backendEntity()->backendId().value;
    for (const auto& [name, value] : {std::pair("Lootbox", kBoxes), std::pair("Lootbox_Legendary", 0),
                                      std::pair("Ticket", kTickets), std::pair("Credit", kCoins)}) {
      server.Admin({"stat", "set", id_, name, std::to_string(value)});
    }
    server.Admin({"data", "set", id_, "Vouchers", "0-0-0-0"});
    LogIn();
    ASSERT_EQ(OnTheDevice(), Holdings({kCoins, kTickets, kBoxes, 0}));
  }

  // Starts the game in this process, and lets the login, its loads and whatever a killed run left run their course.
  void LogIn() {
    ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return IsBackendLoggedIn(Core()); }, 10)) << Sight();
    game().Wait(2);
    // A box whose answer never came is settled by the read of the statistics, and an owed pack a few seconds later.
    ASSERT_TRUE(game().WaitUntil([] { return !Prefs::GetString("LootboxOpening").starts_with("Asked"); }, 10));
    ASSERT_TRUE(game().WaitUntil([] { return !Prefs::HasKey("PurchaseNotConsumed") && !Core().isGlobalLoading(); }, 10))
        << Sight();
  }

  // The driver as a program on the same profile and server, given these commands and killed when it goes. An
  // interstitial would cover what it taps.
  KilledGame Victim(const std::string& commands, const std::string& again = "") {
    return KilledGame(VictimArguments(), commands, again);
  }
  std::vector<std::string> VictimArguments() {
    Quit();
    const std::string ads = options.settings.profile + "/ads.toml";
    std::ofstream(ads) << "[ads]\nserver = \"" << options.settings.ads.server << "\"\n";
    return {"--config=" + ads, "--skip-intro", "--profile=" + options.settings.profile,
            "--backend-port=" + std::to_string(server_->backend_port()),
            "--room-port=" + std::to_string(server_->room_port())};
  }

  // Reads some of the victim's answers, then lets it run a moment longer: the kill falls anywhere in what the commands
  // set going. Gives the answers read.
  std::vector<std::string> KillSomewhereIn(const std::string& commands) {
    const int lines = static_cast<int>(std::ranges::count(commands, '\n'));
    std::vector<std::string> answers;
    KilledGame victim = Victim(commands);
    for (int count = chance.Range(0, lines + 1); count > 0; --count) answers.push_back(victim.NextAnswer());
    std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, answers.empty() ? 2'500'000 : 50'000)));
    return answers;
  }

  static Holdings OnTheDevice() {
    return {Core().credit().Value, Core().ticket().Value, Core().numberOfOwnedLootBoxes().Value_Normal,
            Core().commonVoucher().value};
  }
  Holdings OnTheBackend() const {
    const auto statistic = [&](const char* name) { return std::stoi(server_->Admin({"stat", "get", id_, name})); };
    return {statistic("Credit"), statistic("Ticket"), statistic("Lootbox"),
            std::stoi(Split(server_->Admin({"data", "get", id_, "Vouchers"}), "-").at(0))};
  }
  // The device's holdings, once the backend has them too.
  Holdings Agreed() {
    for (int tries = 0; tries < 30 && OnTheBackend() != OnTheDevice(); ++tries) game().Wait(0.5);
    EXPECT_EQ(OnTheBackend(), OnTheDevice()) << "the backend's, and the device's";
    return OnTheDevice();
  }

  // The box that a killed run left open, opened to its end by taps as a player would. Nothing without one.
  std::optional<CardsPaid> FinishTheOpening() {
    if (Core().GetGroup(CoreMatcher::Loot).Count() == 0) return std::nullopt;
    game().Tap("boxes");
    const bool drawn = game().WaitUntil(
        [] { return Core().GetGroup(CoreMatcher::LootType).Count() == kCardsInABox && !Core().isGlobalLoading(); }, 10);
    EXPECT_TRUE(drawn) << Sight();
    // A card that the killed run tapped has turned already, and takes no more taps.
    for (int rounds = 0; rounds < 20 && !game().CanTap("boxes:next"); ++rounds) {
      game().Wait(0.5);
      for (int id = 0; id < kCardsInABox; ++id) {
        if (const std::string card = "card:" + std::to_string(id); game().CanTap(card)) {
          game().Tap(card);
          game().Wait(0.3);
        }
      }
    }
    game().Wait(1);
    CardsPaid paid;
    for (const CoreEntity& card : Core().GetGroup(CoreMatcher::LootType)) {
      const auto [type, index] = card.lootType();
      if (type == LootType::Ticket) paid.tickets += index;
      if (type == LootType::NormalLootBox) paid.boxes += index;
      if (type == LootType::Coins) paid.coins += index;
      if (card.hasDuplicateLootCreditReward()) paid.coins += card.duplicateLootCreditReward().Value;
    }
    game().WaitFor("boxes:next", 10);
    game().Tap("boxes:next");
    game().Wait(2);
    EXPECT_EQ(Core().GetGroup(CoreMatcher::Loot).Count(), 0) << Sight();
    EXPECT_FALSE(Prefs::HasKey("LootboxOpening"));
    return paid;
  }

  // Each kills a run in the middle of its business, starts the game again, and checks what it holds against `before`.
  void OpenABox(const Holdings& before) {
    std::vector<int> cards = {0, 1, 2, 3, 4};
    chance.Shuffle(cards);
    std::string commands = "wait 2\ntap boxes\nwait 1\ntap boxes:box\nwait 6\n";
    for (const int card : cards) commands += fmt::format("tap card:{}\nwait {}\n", card, chance.Range(0, 5) / 10.0);
    KillSomewhereIn(commands);
    LogIn();
    // A box the backend took is open again; one it did not is still in the stock.
    const std::optional<CardsPaid> opened = FinishTheOpening();
    const CardsPaid paid = opened.value_or(CardsPaid{});
    EXPECT_EQ(Agreed(), Holdings({before.coins + paid.coins, before.tickets + paid.tickets,
                                  before.boxes - (opened ? 1 : 0) + paid.boxes, before.vouchers}));
  }

  void BuyPacks(const Holdings& before) {
    std::string commands = "wait 2\ntap shop\nwait 1\ntap shop:currencies\nwait 0.5\n";
    for (int packs = chance.Range(1, 4); packs > 0; --packs) {
      commands += fmt::format("tap {}\nwait {}\n", kPack, chance.Range(0, 20) / 10.0);
    }
    KillSomewhereIn(commands);
    LogIn();
    const Holdings after = Agreed();
    // Each pack's tickets were taken with its voucher, or neither.
    EXPECT_GE(after.vouchers, before.vouchers);
    EXPECT_EQ(after.tickets + after.vouchers * kPackPrice, before.tickets + before.vouchers * kPackPrice)
        << "before: " << before << "; after: " << after;
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.boxes, before.boxes);
  }

  // Each code gives a box, once.
  void RedeemACode(const Holdings& before, const std::string& code) {
    const bool used_before = IsUsed(code);
    const auto answers = KillSomewhereIn(fmt::format(
        "wait 2\ntap settings\nwait 1\ntap setting:giftCode\ntype {}\ntap setting:redeemCode\nwait 1\ntexts\n", code));
    const bool said_so = answers.size() == 8 && answers.back().find(plus_texts::kCodeRedeemed.en) != std::string::npos;
    LogIn();
    const Holdings after = Agreed();
    const bool used = IsUsed(code);
    const int boxes = after.boxes - before.boxes;
    EXPECT_THAT(boxes, testing::AnyOf(0, 1));
    // A lost answer may cost the player the box, but a box announced is there.
    if (said_so) {
      EXPECT_EQ(boxes, 1) << "the gift was announced";
    }
    if (!used || used_before) {
      EXPECT_EQ(boxes, 0) << "a code not taken on the backend, or taken before, paid";
    }
    EXPECT_EQ(after, Holdings({before.coins, before.tickets, after.boxes, before.vouchers}));
  }
  // The reward is made due on the backend first. It is paid once, after the backend has recorded it, and whenever the
  // button has said it was taken.
  void TakeTheDailyReward(const Holdings& before) {
    server_->Admin({"data", "set", id_, kDailyRecord, "none"});
    const int value = Core().currentValueOfDailyReward().Value;
    const auto answers = KillSomewhereIn("wait 3\ntap dailyReward\nwait 2\ntexts\n");
    const bool said_so = answers.size() == 4 && answers.back().find(kDailyRewardTaken) != std::string::npos;
    LogIn();
    const Holdings after = Agreed();
    const int paid = after.coins - before.coins;
    EXPECT_THAT(paid, testing::AnyOf(0, value));
    if (paid > 0) {
      EXPECT_NE(server_->Admin({"data", "get", id_, kDailyRecord}), "none") << "paid, and not recorded";
    }
    if (said_so) {
      EXPECT_EQ(paid, value) << "the button said it was taken";
    }
    EXPECT_EQ(after, Holdings({before.coins + paid, before.tickets, before.boxes, before.vouchers}));
  }

  // The pass's record is set at a level with nothing claimed, and a few of its free rewards that pay coins, tickets,
  // a box or vouchers are tapped. Each reward that the record holds as claimed has paid once, and no other has.
  void ClaimPassRewards(const Holdings& before) {
    const std::string key = BPservice2025::GetCurrentYearBpPrefsKey();
    ASSERT_FALSE(key.empty()) << "no pass runs";
    std::map<int, Holdings> pays;
    for (const CoreEntity& reward : Core().GetGroup(CoreMatcher::BattlePassReward)) {
      const auto& data = reward.battlePassReward();
      if (data.UnlockType != RewardUnlockType::Free || data.Id > kPassLevels) continue;
      const int amount = data.IdOrAmount;
      switch (data.Type) {
        case BattlePassRewardType::Credit: pays[data.Id] = {.coins = amount}; break;
        case BattlePassRewardType::Ticket: pays[data.Id] = {.tickets = amount}; break;
        case BattlePassRewardType::NormalLootBox: pays[data.Id] = {.boxes = 1}; break;
        case BattlePassRewardType::NormalVoucher: pays[data.Id] = {.vouchers = amount}; break;
        default: break;
      }
    }
    ASSERT_FALSE(pays.empty()) << "none of the first rewards pays what the books hold";
    std::vector<int> ids;
    for (const auto& [id, paid] : pays) ids.push_back(id);
    chance.Shuffle(ids);
    ids.resize(chance.Range(1, std::min<int>(3, static_cast<int>(ids.size())) + 1));
    std::string commands = "wait 6\ntap battlePass\nwait 1\n";
    for (const int id : ids)
      commands += fmt::format("tap battlePass:free:{}\nwait {}\n", id, chance.Range(0, 10) / 10.0);
    Quit();
    EditStoredSettings([&] { Prefs::SetString(key, fmt::format("{}▲0▲-1▲-1", kPassLevels)); });
    KillSomewhereIn(commands);
    LogIn();
    const BattlePassRecord record = BattlePassRecord::Parse(Prefs::GetString(key));
    Holdings expected = before;
    for (int id = 1; id <= kPassLevels; ++id) {
      if (!record.HasClaimed(RewardUnlockType::Free, id)) continue;
      ASSERT_TRUE(std::ranges::count(ids, id)) << "claimed untapped: " << id;
      expected.coins += pays[id].coins;
      expected.tickets += pays[id].tickets;
      expected.boxes += pays[id].boxes;
      expected.vouchers += pays[id].vouchers;
    }
    EXPECT_EQ(Agreed(), expected) << "the record: " << Prefs::GetString(key);
  }

  // The week's record is set on the account with the day's quests done and none claimed, and points that ready a few
  // of its boxes; some of the claims and the boxes are tapped. Each that the week holds as claimed has paid once, and
  // added its points, and no other has.
  void ClaimQuests(const Holdings& before) {
    std::map<int, Holdings> pays;
    std::map<int, int> points_of, amounts;
    for (const CoreEntity& quest : Core().GetGroup(CoreMatcher::DailyQuest)) {
      const int slot = quest.dailyQuest().Id;
      const int amount = quest.rewardAmount().value;
      pays[slot] = quest.rewardType().value == MyDailyRewardType::ticket ? Holdings{.tickets = amount}
                                                                         : Holdings{.coins = amount};
      points_of[slot] = quest.xpAmount().value;
      amounts[slot] = quest.questAmount().value;
    }
    ASSERT_EQ(pays.size(), 4u) << "the day's quests are not built";
    // Below 600, so that the quests' points never reach the seventh box.
    const int points = chance.Range(0, kNormalMilestones) * 100 + chance.Range(0, 100);
    server_->Admin(
        {"data", "set", id_, "WeeklyProgressData",
         fmt::format("{}%0%0-1-True|1-{}-True|2-{}-True|3-{}-True", points, amounts[1], amounts[2], amounts[3])});
    std::vector<std::string> taps;
    for (const int slot : kQuestSlots) taps.push_back(fmt::format("quest:claim:{}", slot));
    for (int box = 1; box <= kNormalMilestones; ++box) taps.push_back(fmt::format("weekly:box:{}", box));
    chance.Shuffle(taps);
    taps.resize(chance.Range(1, 5));
    std::string commands = "wait 3\ntap weeklyQuests\nwait 1\n";
    for (const std::string& tap : taps) commands += fmt::format("tap {}\nwait {}\n", tap, chance.Range(0, 10) / 10.0);
    // The account's record is today's, and the device holds none of its own.
    const int today = QnDateTime::Now().DayOfYear();
    Quit();
    EditStoredSettings([&] {
      Prefs::SetInt("LastLogin_WeeklyProgress", today);
      Prefs::DeleteKey("WeeklyProgressData");
      Prefs::DeleteKey("Unsent_WeeklyProgressData");
    });
    KillSomewhereIn(commands);
    LogIn();
    ASSERT_TRUE(Core().hasWeeklyProgress()) << "the week was not loaded";
    Holdings expected = before;
    int expected_points = points;
    for (const CoreEntity& quest : Core().GetGroup(CoreMatcher::DailyQuest)) {
      const int slot = quest.dailyQuest().Id;
      if (!quest.isRewardClaimed()) continue;
      ASSERT_TRUE(std::ranges::count(taps, fmt::format("quest:claim:{}", slot))) << "claimed untapped: " << slot;
      expected.coins += pays[slot].coins;
      expected.tickets += pays[slot].tickets;
      expected_points += points_of[slot];
    }
    for (const CoreEntity& milestone : Core().GetGroup(CoreMatcher::WeeklyReward)) {
      const int box = milestone.weeklyReward().value;
      if (!milestone.isRewardClaimed()) continue;
      ASSERT_TRUE(std::ranges::count(taps, fmt::format("weekly:box:{}", box))) << "claimed untapped: box " << box;
      ASSERT_LE(box, kNormalMilestones);
      expected.boxes += 1;
    }
    EXPECT_EQ(Core().weeklyProgress().value, expected_points);
    EXPECT_EQ(Agreed(), expected) << "the week: " << Prefs::GetString("WeeklyProgressData");
  }

  // The festival's record is set on the account with every prize open and none claimed, and a few of the prizes that
  // pay what the books hold are tapped. Each prize that the record holds as claimed has paid once, and no other.
  void ClaimFestivalPrizes(const Holdings& before) {
    std::map<int, Holdings> pays;
    for (const CoreEntity& prize : Core().GetGroup(CoreMatcher::MiniFestivalPrize)) {
      const int index = prize.miniFestivalPrize().Index, amount = prize.numberOfPrize().value;
      switch (prize.miniFestivalPrizeType().value) {
        case PrizeType::Credit: pays[index] = {.coins = amount}; break;
        case PrizeType::Ticket: pays[index] = {.tickets = amount}; break;
        case PrizeType::CommonBox: pays[index] = {.boxes = amount}; break;
        case PrizeType::RareVoucher: pays[index] = {.vouchers = amount}; break;
        default: break;
      }
    }
    for (const int index : kFestivalPrizes) ASSERT_TRUE(pays.contains(index)) << "prize " << index << " pays elsewhere";
    server_->Admin({"data", "set", id_, "MiniFestival", "Nowruz|10|0-0-0-0-0-0-0-0-0-0"});
    std::vector<int> taps(std::begin(kFestivalPrizes), std::end(kFestivalPrizes));
    chance.Shuffle(taps);
    taps.resize(chance.Range(1, 4));
    std::string commands = "wait 3\ntap festival:Nowruz\nwait 5\n";
    for (const int index : taps)
      commands += fmt::format("tap Nowruz:prize:{}\nwait {}\n", index, chance.Range(0, 10) / 10.0);
    Quit();
    EditStoredSettings([&] {
      Prefs::DeleteKey("MiniFestival");
      Prefs::DeleteKey("Unsent_MiniFestival");
    });
    KillSomewhereIn(commands);
    LogIn();
    Holdings expected = before;
    for (const CoreEntity& prize : Core().GetGroup(CoreMatcher::MiniFestivalPrize)) {
      const int index = prize.miniFestivalPrize().Index;
      if (!prize.isRewardClaimed()) continue;
      ASSERT_TRUE(std::ranges::count(taps, index)) << "claimed untapped: " << index;
      expected.coins += pays[index].coins;
      expected.tickets += pays[index].tickets;
      expected.boxes += pays[index].boxes;
      expected.vouchers += pays[index].vouchers;
    }
    EXPECT_EQ(Agreed(), expected) << "the record: " << Prefs::GetString("MiniFestival");
  }

  // A second player on a profile of its own, the player's friend on the backend, waits at its friends page with gifts
  // in stock; so does the player.
  void MakeAFriend() {
    pal_.emplace(options.settings, -GetParam() & 0xFFFFFF);
    pal().Do("wait 2");
    pal_id_ = pal().Do("id").get<std::string>();
    // More than three gifts received take Plus from an account that has bought nothing, at its next load; both have.
    for (const std::string& id : {id_, pal_id_}) server_->Admin({"data", "set", id, "TotalShopPurchaseIRT", "1"});
    Core().CreateEntity().AddBuyingGiftSuccessful(kGifts);
    game().Wait(1);
    if (game().CanTap("giftBought:accept")) game().Tap("giftBought:accept");
    server_->Admin({"stat", "set", pal_id_, "GiftsStock", std::to_string(kGifts)});
    // The gifts' panel reads the counts again.
    pal().Do("tap gifts");
    ASSERT_TRUE(PalUntil([&] { return PalBooks().stock == kGifts; }, 10)) << PalBooks();
    pal().Do("tap gifts:close");
    pal().Do("wait 0.5");

    BackendService::AddFriend({.FriendPlayFabId = pal_id_});
    game().Wait(1);
    for (const char* tap : {"tap friends", "tap friends:requests"}) {
      pal().Do(tap);
      pal().Do("wait 0.5");
    }
    ASSERT_TRUE(PalUntil([&] { return pal().CanTap("request0:accept"); }, 10)) << "no request reached the friend";
    pal().Do("tap request0:accept");
    pal().Do("wait 1");
    // The player hears of the acceptance and lists the friend back: only then does either hear of the other.
    game().Wait(2);
    pal().Do("tap friends:list");
    ASSERT_TRUE(PalUntil([&] { return pal().CanTap("friend0:gift"); }, 20)) << "the friend does not see the player";
    ASSERT_EQ(MyBooks().stock, kGifts);
  }

  DrivenPlayer& pal() { return *pal_; }

  // A step of the friend's game; it acknowledges every note of a gift, and the word that the player is busy, but the
  // request, which `requests` answers. The victim's game, if one runs, keeps going meanwhile, and what it says is let
  // go.
  void PalStep(const char* requests = nullptr) {
    pal().Do(kPalStep);
    if (victim_) {
      while (victim_->AnswerWithin(0)) {
      }
    }
    for (const std::string& control : pal().Do("controls").get<std::vector<std::string>>()) {
      if (control == "giftRequest:accept") {
        if (requests) pal().Do(fmt::format("tap giftRequest:{}", requests));
      } else if ((control.starts_with("gift") && control.ends_with(":accept")) || control == "friendBusy:accept") {
        pal().Do("tap " + control);
      }
    }
  }
  bool PalUntil(const std::function<bool()>& condition, double at_most_seconds, const char* requests = nullptr) {
    for (double passed = 0; passed < at_most_seconds; passed += 0.1) {
      if (condition()) return true;
      PalStep(requests);
    }
    return condition();
  }
  // Lets the victim run for up to so long, reading what it says, before it is killed.
  void LetRun(KilledGame& victim, int most_microseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(chance.Range(0, most_microseconds));
    while (std::chrono::steady_clock::now() < end) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      std::ignore = victim.AnswerWithin(static_cast<int>(left.count()));
    }
  }
  // The victim, started on these commands, and then `again` until it is killed, which is the caller's to do.
  KilledGame& StartVictim(const std::string& commands, const std::string& again) {
    victim_.emplace(VictimArguments(), commands, again);
    return *victim_;
  }

  // The player's gifts as the game of this process holds them.
  static GiftBooks MyBooks() {
    CoreContext& core = Core();
    std::optional<int> days;
    if (core.hasPlusMembershipExpirationTime()) days = DaysFromNow(core.plusMembershipExpirationTime().ExpirationDate);
    return {core.myCurrentGiftsStock().Number, core.myNumberOfGiftsToOtherPlayers().Number,
            core.myReceivedGifts().Number, days};
  }
  // The friend's, as its game has stored them.
  GiftBooks PalBooks() {
    const auto stored = [&](const char* key) {
      const nlohmann::json value = pal().Do(fmt::format("stored {}", key));
      return value.is_null() ? std::string() : value.get<std::string>();
    };
    const auto count = [&](const char* key) { return stored(key).empty() ? 0 : std::stoi(stored(key)); };
    return {count("GiftsStock"), count("GiftsGiven"), count("GiftsReceived"),
            PlusDaysUntil(stored("PlusExpirationDate"))};
  }
  // As the backend has them for `id`.
  GiftBooks BackendBooks(const std::string& id) const {
    const auto statistic = [&](const char* name) {
      try {
        const std::string value = server_->Admin({"stat", "get", id, name});
        return value.empty() ? 0 : std::stoi(value);
      } catch (const std::runtime_error&) {
        return 0;
      }
    };
    std::string expiry;
    try {
      expiry = server_->Admin({"data", "get", id, "PlusDate"});
    } catch (const std::runtime_error&) {
    }
    return {statistic("GiftsStock"), statistic("GiftsGiven"), statistic("GiftsReceived"), PlusDaysUntil(expiry)};
  }

  // The friend's game has seen the player's go, so that what it sees next is the victim's.
  void SeeMeGone() {
    Quit();
    EXPECT_TRUE(PalUntil([&] { return !pal().CanTap("friend0:gift"); }, 15)) << "the friend still sees the player";
  }

  // The player gives, and is killed somewhere before, during or after the exchange; the friend accepts whatever it
  // is asked.
  void GiveAGift() {
    SeeMeGone();
    KilledGame& victim = StartVictim("wait 2\ntap friends\nawait friend0:gift\ntap friend0:gift\n", "wait 0.05\n");
    // Mostly in the exchange, which takes a few of the friend's steps.
    const int answers = OneIn(5) ? chance.Range(0, 4) : 4;
    for (int count = 0; count < answers; ++count) victim.NextAnswer();
    if (answers < 4) {
      LetRun(victim, 2'500'000);
    } else {
      for (int steps = chance.Range(0, 6); steps > 0; --steps) PalStep("accept");
      LetRun(victim, 150'000);
    }
    victim_.reset();
  }

  // The friend gives, and the player accepts and is killed somewhere before, during or after the exchange.
  void TakeAGift() {
    SeeMeGone();
    KilledGame& victim = StartVictim("wait 2\ntap friends\nwait 1\n", "tap giftRequest:accept\nwait 0.05\n");
    const int answers = OneIn(5) ? chance.Range(0, 3) : 3;
    for (int count = 0; count < answers; ++count) victim.NextAnswer();
    if (answers < 3) {
      LetRun(victim, 2'500'000);
    } else if (PalUntil([&] { return pal().CanTap("friend0:gift"); }, 20)) {
      pal().Do("tap friend0:gift");
      for (int steps = chance.Range(0, 6); steps > 0; --steps) PalStep();
      LetRun(victim, 150'000);
    }
    victim_.reset();
  }

  // After the victim's kill and the next start: each side's counts agree with its backend's, the stock and the given
  // count add up, and each gift that one side counts as given the other counts as received, with its Plus days.
  void ExpectTheGiftsToAddUp() {
    // What was on its way lands, and a request left over is declined.
    for (int step = 0; step < 20; ++step) PalStep("decline");
    LogIn();
    GiftBooks mine = MyBooks(), pals = PalBooks();
    // A gift on its way may still be reaching the friend's game on a busy machine: it is waited for as the backends'
    // books are, and a gift lost stays a failure below.
    const auto settled = [&] {
      return BackendBooks(id_) == mine && BackendBooks(pal_id_) == pals && pals.received == mine.given &&
             mine.received == pals.given;
    };
    for (int tries = 0; tries < 30 && !settled(); ++tries) {
      game().Wait(0.5);
      PalStep("decline");
      mine = MyBooks();
      pals = PalBooks();
    }
    EXPECT_EQ(BackendBooks(id_), mine) << "the player's backend, and device";
    EXPECT_EQ(BackendBooks(pal_id_), pals) << "the friend's backend, and device";
    EXPECT_EQ(mine.stock + mine.given, kGifts) << mine;
    EXPECT_EQ(pals.stock + pals.given, kGifts) << pals;
    EXPECT_EQ(pals.received, mine.given) << "given by the player: " << mine << "; the friend: " << pals;
    EXPECT_EQ(mine.received, pals.given) << "given by the friend: " << pals << "; the player: " << mine;
    // The first gift began the membership a little before now.
    for (const GiftBooks& books : {mine, pals}) {
      if (books.received == 0) continue;
      ASSERT_TRUE(books.plus_days) << books;
      EXPECT_THAT(*books.plus_days,
                  testing::AnyOf(kPlusDaysOfAGift * books.received - 1, kPlusDaysOfAGift * books.received))
          << books;
    }
  }

  // As the backend's record of the player's codes holds it.
  bool IsUsed(const std::string& code) const {
    for (const std::string& line : Split(server_->Admin({"data", "get", id_}), "\n")) {
      if (line.starts_with("GiftCodes=")) return Contains(ToLower(line), ToLower(code));
    }
    return false;
  }

 private:
  TestServer* server_ = nullptr;
  std::string id_;
  std::optional<RemotePlayer> pal_;
  std::string pal_id_;
  std::optional<KilledGame> victim_;
};

TEST_P(Killing, LeavesTheStoredSettingsWhole) {
  EditStoredSettings([] { Prefs::SetInt("Credit", 4321); });
  int acknowledged_starts = 0;
  for (int kills = 0; kills < Rounds(3, 20); ++kills) {
    {
      KilledGame victim = RestlessGame(options.settings.profile);
      const bool while_starting = OneIn(3);
      if (!while_starting) {
        acknowledged_starts = std::stoi(Split(victim.NextAnswer(), R"("value":")").at(1));
        for (int answers = chance.Range(3, 40); answers > 0; --answers) {
          ASSERT_THAT(victim.NextAnswer(), testing::HasSubstr(R"("ok":true)"));
        }
      }
      std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, while_starting ? 1'500'000 : 5'000)));
    }
    EditStoredSettings([&] {
      EXPECT_EQ(Prefs::GetInt("Credit"), 4321);
      EXPECT_GE(Prefs::GetInt(kStartsKey), acknowledged_starts);
    });
  }
  EXPECT_TRUE(LaunchToMenu().CanTap("settings"));
}

TEST_P(Killing, PaysEveryBoxPackGiftAndClaimOnceAndLosesNone) {
  TestServer server({"--clock", kWinterSeasonUtc});
  const int rounds = Rounds(kKindCount, 20);
  // A code of its own for each round, each worth a box, and none the start of another.
  std::vector<std::string> codes;
  for (int round = 0; round < rounds; ++round) codes.push_back(fmt::format("Kill{}x{}z", GetParam(), round));
  std::string list;
  for (const std::string& code : codes) list += (list.empty() ? "" : "-") + code + "_NLB_1";
  server.Admin({"title", "set", "GiftCodes", list});
  MakeThePlayer(server);
  ASSERT_FALSE(HasFatalFailure());

  std::vector<std::string> tried;
  for (int round = 0; round < rounds; ++round) {
    const Holdings before = Agreed();
    SCOPED_TRACE(fmt::format("round {}, holding {}", round, ::testing::PrintToString(before)));
    // The short run does each once.
    const int kind = Rounds(round, chance.Range(0, kKindCount));
    switch (kind) {
      case 0: OpenABox(before); break;
      case 1: BuyPacks(before); break;
      case 2: RedeemACode(before, tried.emplace_back(codes[round])); break;
      case 3:
        // A code that a killed run may have redeemed already.
        if (!tried.empty()) RedeemACode(before, chance.Pick(tried));
        break;
      case 4: TakeTheDailyReward(before); break;
      case 5: ClaimPassRewards(before); break;
      default: ClaimQuests(before);
    }
    ASSERT_FALSE(HasFatalFailure());
    std::cout << fmt::format("round {}, {}: {} -> {}\n", round, kKinds[kind], ::testing::PrintToString(before),
                             ::testing::PrintToString(OnTheDevice()));
  }
}

TEST_P(Killing, CountsEveryGiftBetweenFriendsOnceOnBothSides) {
  TestServer server(TestServer::WithLoopbackLimits());
  MakeThePlayer(server);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(MakeAFriend());
  for (int round = 0; round < Rounds(2, 20); ++round) {
    const bool giving = Rounds(round % 2 == 0, OneIn(2));
    SCOPED_TRACE(fmt::format("round {}, {}", round, giving ? "giving" : "taking"));
    giving ? GiveAGift() : TakeAGift();
    ExpectTheGiftsToAddUp();
    if (HasFailure()) return;
    std::cout << fmt::format("round {}, {}: the player {}; the friend {}\n", round, giving ? "giving" : "taking",
                             ::testing::PrintToString(MyBooks()), ::testing::PrintToString(PalBooks()));
  }
  EXPECT_THAT(pal().Do("errors"), testing::IsEmpty());
}

// On a day of Nowruz, whose prizes are claims of their own.
TEST_P(Killing, PaysEveryPrizeOfAMiniFestivalOnce) {
  TestServer server({"--clock", kNowruzUtc});
  MakeThePlayer(server);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Core().hasMiniFestivalEvent() && Core().miniFestivalEvent().value == MiniFestival::Nowruz);
  for (int round = 0; round < Rounds(2, 10); ++round) {
    const Holdings before = Agreed();
    SCOPED_TRACE(fmt::format("round {}, holding {}", round, ::testing::PrintToString(before)));
    ClaimFestivalPrizes(before);
    ASSERT_FALSE(HasFatalFailure());
    std::cout << fmt::format("round {}, the festival: {} -> {}\n", round, ::testing::PrintToString(before),
                             ::testing::PrintToString(OnTheDevice()));
  }
}

SOAK_WITH_SEEDS(Killing, 10);

}  // namespace kill_test
}  // namespace dicehaven
