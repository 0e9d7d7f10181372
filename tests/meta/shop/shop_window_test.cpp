/*
 * Drives the shop window in a game without a login: its tabs and swipes, the helps in the header,
 * the success panel and the stored total of purchases. The tests tap controls where there are
 * some, and go straight to MarketsView or Core for states that no tap brings about. CardOf and
 * Purchased walk the node tree from the canvas to find what is in sight. The waits after taps and
 * swipes let the window settle before it is read.
 */
#include <fmt/core.h>

#include "base/arabic_script.h"
#include "driver/game_test.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/markets_view.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/window_texts.h"

namespace dicehaven {
namespace shop_window_test {

// Searches the loot boxes alone and throws when the id is missing, so that a test can change the
// returned card without a null check.
ShopProduct& Card(int id) {
  for (ShopProduct* card : MarketsService::instance->LootProducts) {
    if (card->Id == id) return *card;
  }
  throw std::runtime_error("no box card " + std::to_string(id));
}

class ShopWindowTest : public GameTest {
 protected:
  void OpenShop() {
    LaunchToMenu().Tap("shop");
    game().Wait(1.5);
  }
  void Tap(std::string_view control) {
    game().Tap(control);
    game().Wait(1.5);
  }
  // Across the header, clear of the lists that scroll sideways.
  void Swipe(float distance) {
    // A positive distance drags to the left and asks for the next tab: 800 goes from x 1700 to
    // 900. A negative one drags to the right and asks for the tab before.
    game().Drag(Vec2{1700, 90}, Vec2{1700 - distance, 90});
    game().Wait(1.5);
  }
  static int Tab() { return MarketsView::instance->currentPanel; }

  // The success panel's pictures in sight.
  static std::vector<std::string> Purchased(const Node& root = Scenes::Canvas()) {
    // An inactive node ends the walk for its whole branch, so the pictures of a closed panel do
    // not count. The node's own picture comes before those of its children, which gives the names
    // in tree order.
    if (!root.IsActive()) return {};
    std::vector<std::string> names;
    if (const Sprite sprite = root.As<Image>().GetSprite(); sprite.name.starts_with("shop/purchased"))
      names.push_back(sprite.name);
    for (const Node& child : root.Children()) std::ranges::move(Purchased(child), std::back_inserter(names));
    return names;
  }
  static void Succeed(int id) { Core().CreateEntity().AddPurchaseSuccessful(id); }
};

TEST_F(ShopWindowTest, OpensOnTheExchangeAndShowsTheFiltersOnlyOnTheAvatarsTitlesAndCheckers) {
  OpenShop();
  EXPECT_EQ(Tab(), 0);
  EXPECT_FALSE(game().CanTap("filter:all"));
  // The numbers are values of currentPanel and skip 7, which has no tab. Currencies come last, so
  // the way back to the opening tab is tested as well.
  const struct {
    const char* tab;
    int number;
    bool filters;
  } cases[] = {
      {"shop:plus", 1, false},    {"shop:avatars", 2, true}, {"shop:stickers", 3, false}, {"shop:titles", 4, true},
      {"shop:checkers", 5, true}, {"shop:dice", 6, false},   {"shop:boxes", 8, false},    {"shop:currencies", 0, false},
  };
  for (const auto& [tab, number, filters] : cases) {
    Tap(tab);
    EXPECT_EQ(Tab(), number) << tab;
    EXPECT_EQ(game().CanTap("filter:all"), filters) << tab;
  }
}

TEST_F(ShopWindowTest, SwipesFollowTheTabsAndATabThatIsNotThereIsIgnored) {
  OpenShop();
  Swipe(-800);
  EXPECT_EQ(Tab(), 0) << "nothing lies before the first tab";
  Tap("shop:dice");
  // From 6 the swipe lands on 8, because 7 is passed over. 8 is the last tab, so the swipe after
  // it changes nothing.
  Swipe(800);
  EXPECT_EQ(Tab(), 8);
  Swipe(800);
  EXPECT_EQ(Tab(), 8);
  Swipe(-800);
  EXPECT_EQ(Tab(), 6);
  // Calls the view directly, since none of the shop's tabs leads to panel 7. The tab in use must
  // stay.
  MarketsView::instance->OnShopPanelsClicked(7);
  game().Wait(1.5);
  EXPECT_EQ(Tab(), 6);
}

TEST_F(ShopWindowTest, EachCurrencyInTheHeaderTellsHowItIsEarned) {
  OpenShop();
  const std::pair<const char*, const LocalizedText*> cases[] = {
      {"help:coins", &window_texts::kHowToEarnCoins},
      {"help:tickets", &window_texts::kHowToEarnTickets},
      {"help:vouchers", &window_texts::kHowToEarnVouchers},
      {"help:experience", &window_texts::kHowToEarnExperience},
  };
  for (const auto& [control, text] : cases) {
    game().Tap(control);
    game().Wait(0.5);
    EXPECT_TRUE(game().Shows(text->en)) << control;
  }
}

// The card round the text in sight that reads so.
std::optional<Probe::Box> CardOf(std::string_view text, const Node& within = Scenes::Canvas()) {
  for (const Node& part : within.Children()) {
    // A hidden node is skipped together with its children, so a text counts only while its whole
    // branch is shown.
    if (!part.IsShown()) continue;
    if (const auto label = part.As<Text>(); label && label.GetText() == text) {
      const Node card = label.Parent();
      // The box begins at its top left corner while the position is the middle of the card: a card
      // 200 wide with its middle at x 500 begins at 400.
      return Probe::Box{card.WorldPosition() - card.Size() / 2, card.Size()};
    }
    if (const auto found = CardOf(text, part)) return found;
  }
  return std::nullopt;
}

// The longest of the helps takes three lines in most languages, and still stands at the shop's foot, below the cards.
TEST_F(ShopWindowTest, EachCurrencysHelpStandsClearOfTheExchangesCards) {
  const LocalizedText* helps[] = {&window_texts::kHowToEarnCoins, &window_texts::kHowToEarnTickets,
                                  &window_texts::kHowToEarnVouchers, &window_texts::kHowToEarnExperience};
  const char* controls[] = {"help:coins", "help:tickets", "help:vouchers", "help:experience"};
  for (const Vec2 size : {Vec2{1920, 1080}, Vec2{2340, 1080}}) {
    // The size and the stored language must both be in place before OpenShop, which launches the
    // game afresh for this pair.
    options.window_size = size;
    for (const GameLanguage language : kGameLanguages) {
      const std::string name = fmt::format("{} at {}", NameOf(language), size.x);
      EditStoredSettings([&] { Prefs::SetString("Lang", std::string(NameOf(language))); });
      OpenShop();
      std::vector<Probe::Box> cards;
      for (const std::string& control : game().Controls()) {
        if (control.starts_with("product:")) cards.push_back(Probe::Bounds(control).value());
      }
      // Without the exact count, a window that showed no cards would pass the overlap check below
      // with nothing to compare.
      ASSERT_EQ(cards.size(), 5u) << name;
      for (size_t i = 0; i < std::size(helps); ++i) {
        game().Tap(controls[i]);
        game().Wait(0.5);
        const std::string typed = helps[i]->In(language);
        // Right-to-left texts are shown shaped and reversed, so the search has to use that form;
        // the typed text would not be found.
        const auto help = CardOf(IsRightToLeft(language) ? ReverseText(Fix(typed, language)) : typed);
        ASSERT_TRUE(help) << name << ": " << controls[i];
        for (const Probe::Box& card : cards) {
          EXPECT_FALSE(help->Overlaps(card))
              << name << ": " << controls[i] << " over the card at " << card.top_left.x << ", " << card.top_left.y;
        }
      }
    }
  }
}

TEST_F(ShopWindowTest, ThePlusTabLeadsToTheFieldOfTheGiftCodes) {
  OpenShop();
  Tap("shop:plus");
  Tap("shop:plusCode");
  EXPECT_TRUE(game().CanTap("setting:giftCode"));
}

TEST_F(ShopWindowTest, ABoughtBoxShowsItsPictureAndCountAndNothingElseOpensThePanel) {
  OpenShop();
  // Stands for a product that the shop knows but whose type opens no panel; 9999 below is an id
  // without a product. Keep is given the pointer by std::move, so gift must not be used
  // afterwards.
  auto gift = std::make_unique<ShopProduct>();
  gift->Id = 77;
  gift->Type = MyProductType::PlusGift;
  MarketsService::instance->Keep(std::move(gift));
  for (const int id : {9999, 77}) {
    Succeed(id);
    game().Wait(1);
    EXPECT_FALSE(game().CanTap("purchase:close")) << id;
  }

  const struct {
    int id;
    int boxes;
    const char* picture;
  } boxes[] = {{13, 7, "shop/purchased_legendary_box"}, {12, 5, "shop/purchased_box"}};
  // The count is changed on the card itself, so 7 and 5 appear on the panel only if it reads them
  // from the product.
  for (const auto& [id, count, picture] : boxes) {
    Card(id).NumberOfLootBoxes = count;
    Succeed(id);
    game().Wait(1);
    EXPECT_TRUE(game().CanTap("purchase:close")) << id;
    EXPECT_THAT(Purchased(), testing::ElementsAre(picture));
    EXPECT_TRUE(game().Shows(std::to_string(count))) << id;
    // The panel must be closed before the next round, which expects its own picture to be the only
    // one in sight.
    game().Tap("purchase:close");
    game().Wait(1);
    EXPECT_FALSE(game().CanTap("purchase:close"));
  }
}

TEST_F(ShopWindowTest, TheTotalOfPurchasesStartsAtNoneAndIsKeptAsTheBackendGivesIt) {
  LaunchToMenu().Wait(0.1);
  EXPECT_EQ(Core().totalShopPurchasesInIRT().value, 0);
  EXPECT_TRUE(Prefs::HasKey("TotalPurchases"));
  // The fallback of -1 keeps a missing key from passing as a stored 0.
  EXPECT_EQ(Prefs::GetInt("TotalPurchases", -1), 0);
  Core().ReplaceTotalShopPurchasesInIRT(120000);
  // The test does not write the key itself; in this short wait the game has to carry the new total
  // from Core to Prefs.
  game().Wait(0.1);
  EXPECT_EQ(Prefs::GetInt("TotalPurchases"), 120000);
}

}  // namespace shop_window_test
}  // namespace dicehaven
