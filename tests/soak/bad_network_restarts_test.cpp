// Boxes open and gifts go to a friend while the server is killed and started again at random moments.

#include "backend/facade/logins.h"
#include "match/match_room.h"
#include "meta/economy/lootbox_view/lootbox_view.h"
#include "meta/economy/lootbox_view/sub_loot_view.h"
#include "soak/soak.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace bad_network_restarts_test {

constexpr double kStep = 0.25;
constexpr int kBoxes = 40;
constexpr int kGifts = 40;
constexpr int kCards = 5;

class BadNetworkRestarts : public SoakTest {
 protected:
  BadNetworkRestarts() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }
  ~BadNetworkRestarts() override { Quit(); }

  // At the menu with boxes on the backend, gifts in stock and a friend at the chat to give them to.
  void Arrive() {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    server.Admin({"stat", "set", OwnBackendId(), "Lootbox", std::to_string(kBoxes)});
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_EQ(Core().numberOfOwnedLootBoxes().Value_Normal, kBoxes);
    Core().CreateEntity().AddBuyingGiftSuccessful(kGifts);
    Wait(1);
    DismissTheBartender();
    books_ = {.tickets = Core().ticket().Value, .boxes = kBoxes, .gifts = Core().myCurrentGiftsStock().Number};
    ASSERT_EQ(books_.gifts, kGifts);
    me_ = OwnBackendId();
    pal_.emplace(server.backend_port(), server.room_port(), "pal");
    pal_id_ = pal_->player.id;
    stormy_ = true;
  }

  // The server dies now and then, and comes back a few seconds later.
  void Wait(double seconds) {
    for (double passed = 0; passed < seconds; passed += kStep) {
      if (down_for_ > 0 && --down_for_ == 0) {
        server.Start();
        pal_.reset();
      } else if (down_for_ == 0 && stormy_ && OneIn(steps_per_kill_)) {
        // What the server has passed on has reached the friend; what it has not yet, dies with it.
        Listen();
        server.Kill();
        ++kills_;
        gifts_in_flight_killed_ += gift_in_flight_;
        down_for_ = chance.Range(1, 40);
      }
      game().Wait(kStep);
    }
  }
  bool Until(const std::function<bool()>& condition, double at_most_seconds) {
    for (double passed = 0; passed < at_most_seconds; passed += kStep) {
      if (condition()) return true;
      Wait(kStep);
    }
    return condition();
  }

  // Opens the box panel and, if a box opens, turns its cards and goes on to the next. A box that the backend refused
  // takes no taps until the game starts again, which its message asks the player to do.
  void OpenABox() {
    if (refused_ && down_for_ == 0) {
      ASSERT_NO_FATAL_FAILURE(LogIn());
      refused_ = false;
    }
    if (game().CanTap("boxes")) {
      game().Tap("boxes");
      Wait(1);
    }
    if (!game().CanTap("boxes:back") && !ShowsCards()) return;
    if (!ShowsCards() && game().CanTap("boxes:box")) {
      game().Tap("boxes:box");
      refused_ = !Until([&] { return ShowsCards(); }, 5);
    }
    if (ShowsCards()) {
      if (!opening_) {
        ASSERT_NO_FATAL_FAILURE(BeginAnOpening());
      }
      for (int id = 0; id < kCards; ++id) {
        const std::string card = fmt::format("card:{}", id);
        if (!game().CanTap(card)) continue;
        game().Tap(card);
        if (opening_->paid.insert(id).second) books_.tickets += opening_->tickets.at(id);
        Wait(0.3);
      }
      if (Until([&] { return game().CanTap("boxes:next"); }, 3)) {
        game().Tap("boxes:next");
        opening_.reset();
        Wait(1);
      }
    }
    for (const char* way : {"boxes:close", "boxes:back"}) {
      if (game().CanTap(way)) game().Tap(way);
      Wait(0.5);
    }
  }

  // Asks the friend to take a gift, who accepts once the word arrives.
  void GiveAGift() {
    CoreEntity& pal = Core().CreateEntity();
    pal.AddOnlineFriend(pal_id_);
    pal.isOnFriendChosenToSendGiftClicked(true);
    Wait(0.5);
    DismissTheBartender();
    const int asked = asked_, sent = sent_;
    if (Until([&] { return Listen(), asked_ > asked; }, 3) &&
        Talk([&](BareChatter& chatter) { chatter.Whisper("GiftRequestAccepted|" + chatter.player.id, me_); })) {
      gift_in_flight_ = true;
      std::ignore = Until([&] { return Listen(), sent_ > sent; }, 3);
      gift_in_flight_ = false;
    }
    Wait(1);
    DismissTheBartender();
  }

  // The bartender's word of each step of a gift waits for a tap.
  void DismissTheBartender() {
    for (const std::string& control : game().Controls()) {
      if (control.starts_with("gift") && (control.ends_with(":accept") || control.ends_with(":close"))) {
        game().Tap(control);
        Wait(0.5);
        return DismissTheBartender();
      }
    }
  }

  // A player would start the game again when the box says so; afterwards everything must have been settled.
  void ComeBack() {
    stormy_ = false;
    if (down_for_ > 0) {
      down_for_ = 0;
      server.Start();
      pal_.reset();
    }
    ASSERT_NO_FATAL_FAILURE(LogIn());
    ASSERT_NO_FATAL_FAILURE(OpenABox());
    Listen();
    Wait(5);
  }

  void ExpectTheBooksToAddUp() {
    const auto [normal, legendary] = Core().numberOfOwnedLootBoxes();
    EXPECT_EQ(normal, books_.boxes) << openings_ << " boxes opened";
    EXPECT_EQ(legendary, books_.legendary_boxes);
    EXPECT_EQ(Core().ticket().Value, books_.tickets);
    ASSERT_TRUE(Until([&] { return Statistic("Lootbox") == std::to_string(normal); }, 10))
        << "the backend has " << Statistic("Lootbox") << " boxes, the device " << normal;
    EXPECT_TRUE(Until([&] { return Statistic("Ticket") == std::to_string(books_.tickets); }, 10));

    // Each gift given has left the stock once and reached the friend once.
    const int stock = Core().myCurrentGiftsStock().Number, given = Core().myNumberOfGiftsToOtherPlayers().Number;
    EXPECT_EQ(stock + given, kGifts);
    // The game hears nothing back of a gift it has sent, so one that a dying server took down with it is gone: the
    // soak counts those, and only a gift that arrives twice is a failure.
    EXPECT_LE(sent_, given) << asked_ << " asked";
    EXPECT_TRUE(Until([&] { return Statistic("GiftsStock") == std::to_string(stock); }, 10));
    EXPECT_EQ(Statistic("GiftsGiven"), std::to_string(given));
    std::cout << fmt::format(
        "{} kills ({} with a gift on its way), {} boxes opened, {} gifts asked for, {} given and {} "
        "received\n",
        kills_, gifts_in_flight_killed_, openings_, asked_, given, sent_);
  }

  TestServer server;

 private:
  // What one box holds, by card; the cards already paid.
  struct Opening {
    std::array<int, kCards> tickets{};
    std::set<int> paid;
  };
  struct Books {
    int tickets = 0;
    int boxes = 0;
    int legendary_boxes = 0;
    int gifts = 0;
  };

  static std::vector<SubLootView*> Cards() { return LootBoxView::instance->node().GetViewsInChildren<SubLootView>(); }
  bool ShowsCards() {
    return std::ranges::any_of(Cards(), [&](const SubLootView* card) {
      return game().CanTap(fmt::format("card:{}", card->id)) && card->LinkedEntity;
    });
  }

  // A box is spent and its boxes paid as it opens; its tickets wait for their cards' taps.
  void BeginAnOpening() {
    opening_.emplace();
    ++openings_;
    (Core().currentOpenedLootboxQuality().Type == LootboxQualityType::Legendary ? books_.legendary_boxes
                                                                                : books_.boxes) -= 1;
    for (const SubLootView* card : Cards()) {
      ASSERT_TRUE(card->LinkedEntity && card->LinkedEntity->hasLootType());
      const auto [type, amount] = card->LinkedEntity->lootType();
      if (type == LootType::NormalLootBox) books_.boxes += amount;
      if (type == LootType::Ticket) opening_->tickets.at(card->id) = amount;
    }
  }

  void LogIn() {
    ASSERT_TRUE(LaunchToMenu().WaitUntil([] { return IsBackendLoggedIn(Core()); }, 10)) << Sight();
    Wait(2);
  }
  std::string Statistic(const std::string& name) const { return server.Admin({"stat", "get", me_, name}); }

  // The friend's chat connection goes with the server; it comes back with the next word.
  bool Talk(const std::function<void(BareChatter&)>& words) {
    if (down_for_ > 0) return false;
    try {
      if (!pal_) pal_.emplace(server.backend_port(), server.room_port(), "pal");
      words(*pal_);
      return true;
    } catch (const std::runtime_error&) {
      pal_.reset();
      return false;
    }
  }
  // Counts the words that have reached the friend since the last look.
  void Listen() {
    std::ignore = Talk([&](BareChatter& chatter) {
      for (const std::string& text : chatter.Heard(QnmKeyCodes::Whisper, me_)) {
        asked_ += text == "GiftRequestSent|" + me_;
        sent_ += text == "SentActualGift|" + me_;
      }
    });
  }

  std::optional<BareChatter> pal_;
  std::string me_, pal_id_;
  std::optional<Opening> opening_;
  Books books_;
  int openings_ = 0, kills_ = 0, asked_ = 0, sent_ = 0, gifts_in_flight_killed_ = 0;
  bool gift_in_flight_ = false;
  int down_for_ = 0;
  bool stormy_ = false, refused_ = false;
  const int steps_per_kill_ = chance.Range(20, 120);
};

TEST_P(BadNetworkRestarts, BoxesAreNeitherPaidTwiceNorLostAndNoGiftArrivesTwice) {
  ASSERT_NO_FATAL_FAILURE(Arrive());
  for (int step = 0; step < Rounds(6, 60); ++step) {
    SCOPED_TRACE(fmt::format("step {}", step));
    if (OneIn(2)) {
      ASSERT_NO_FATAL_FAILURE(OpenABox());
    } else {
      GiveAGift();
    }
    ASSERT_THAT(game().Errors(), testing::IsEmpty());
  }
  ASSERT_NO_FATAL_FAILURE(ComeBack());
  ExpectTheBooksToAddUp();
}

SOAK_WITH_SEEDS(BadNetworkRestarts, 25);

}  // namespace bad_network_restarts_test
}  // namespace dicehaven
