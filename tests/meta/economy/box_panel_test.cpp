#include "base/number_text.h"
#include "driver/game_test.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "meta/collection/collection_service.h"
#include "meta/economy/lootbox_view/box_panel_texts.h"
#include "meta/economy/lootbox_view/lootbox_view.h"
#include "meta/economy/lootbox_view/sub_loot_view.h"

namespace dicehaven {
namespace box_panel_test {

struct HeardRequests final : IAnyOnLootBoxClickedListener {
  void OnAnyOnLootBoxClicked(CoreEntity&, LootboxQualityType grade) override { grades.push_back(grade); }
  std::vector<LootboxQualityType> grades;
};

struct HeardHeaders final : IAnyShowGlobalHeaderListener {
  void OnAnyShowGlobalHeader(CoreEntity&, const Callback&, GlobalHeaderType) override { ++heard; }
  int heard = 0;
};

class BoxPanelTest : public GameTest {
 protected:
  // A box draws its cards from a seed of the minute and the second on the device's clock, and a card may pay boxes of
  // its own. At noon the seed is the same at every run, and the cards of the first box pay no box.
  BoxPanelTest() {
    options.start_time = std::chrono::sys_days(std::chrono::year(2026) / 12 / 30) + std::chrono::hours(12);
  }

  void Own(int normal, int legendary, bool title_data = true) {
    Core().ReplaceNumberOfOwnedLootBoxes(normal, legendary);
    if (title_data) {
      Core().ReplacePlayfabLootboxChances("Common-60");
      Core().ReplacePlayfabLootBoxShopData("8_5000_1_0_0_1");
    }
    game().Frame();
  }

  static SubLootView& Card(int id) {
    for (SubLootView* card : LootBoxView::instance->node().GetViewsInChildren<SubLootView>()) {
      if (card->id == id) return *card;
    }
    throw std::runtime_error("no such card");
  }

  // A card in sight, showing a reward of its own. Its entity is no sub-loot, so no system of the box draws or pays it.
  CoreEntity& Deal(int id, LootType kind, int amount) {
    SubLootView& card = Card(id);
    card.node().SetScale(1);
    CoreEntity& reward = Core().CreateEntity();
    reward.Listen(card);
    reward.AddLootType(kind, amount);
    game().Frame();
    return reward;
  }

  void TurnOver(int id) {
    game().Tap("card:" + std::to_string(id));
    game().Wait(1.5);
  }

  static int Playing(const AudioClip& clip) {
    return static_cast<int>(std::ranges::count_if(AudioService::instance->SfxAudioSources, [&](const AudioSource& s) {
      return s.IsPlaying() && s.Clip() == clip;
    }));
  }

  // Of the pictures under a card, those with this drawing that are switched on.
  static int ShownPictures(const Node& root, std::string_view sprite) {
    int shown = 0;
    for (const Node& child : root.Children()) {
      const Image picture = child.As<Image>();
      if (picture && picture.GetSprite().name == sprite && child.IsActive()) ++shown;
      shown += ShownPictures(child, sprite);
    }
    return shown;
  }

  static Node Find(const Node& root, std::string_view name) {
    for (const Node& child : root.Children()) {
      if (child.Get("objectName").As<std::string>() == name) return child;
      if (const Node found = Find(child, name)) return found;
    }
    return {};
  }

  static CollectionItemView& FirstItem(CollectionItemType kind) {
    return *DorrikCollectionService::instance->ItemsOf(kind).front();
  }
};

// A card's percent and its count read as the figures of the rest of the game do, each language its own way.
TEST(BoxPanelWords, APercentAndACountAreWrittenTheLanguagesWay) {
  using namespace box_panel_texts;
  for (const GameLanguage language : kGameLanguages) {
    const std::string percent = NumbersIn(Percent(10), language);
    for (const LocalizedText& words : {RewardCaption(LootType::TenPercentMoreReward, 10),
                                       RewardCaption(LootType::MoreLeaguePoints, 10), kMoreCoins.With(10)}) {
      EXPECT_NE(words.In(language).find(percent), std::string::npos) << words.In(language);
    }
    const std::string coins = RewardCaption(LootType::Coins, 20000).In(language);
    EXPECT_NE(coins.find(NumbersIn(Grouped(20000), language)), std::string::npos) << coins;
  }
}

TEST_F(BoxPanelTest, ThePressOpensANormalBoxFirstAndSaysWhyItCannot) {
  struct Case {
    int normal, legendary;
    bool title_data;
    std::optional<LootboxQualityType> asked;
    const char* message;
  };
  const Case cases[] = {
      {2, 1, true, LootboxQualityType::Normal, nullptr},
      {0, 1, true, LootboxQualityType::Legendary, nullptr},
      {0, 0, true, std::nullopt, "not enough lootboxes"},
      {1, 0, false, std::nullopt, "Data is not loaded correctly, please restart the game."},
  };
  for (const Case& test : cases) {
    LaunchToMenu();
    HeardRequests heard;
    Core().CreateEntity().Listen(heard);
    Own(test.normal, test.legendary, test.title_data);
    game().Tap("boxes");
    game().Wait(1);
    game().Tap("boxes:box");
    game().Frame();
    EXPECT_EQ(heard.grades.size(), test.asked ? 1u : 0u) << test.normal << test.legendary;
    if (test.asked) {
      EXPECT_EQ(heard.grades.front(), *test.asked);
    }
    // A box asked for stays pressed until it has been opened and closed, or the game restarted.
    EXPECT_EQ(game().CanTap("boxes:box"), !test.asked) << test.normal << test.legendary;
    if (test.message) {
      EXPECT_TRUE(game().Shows(test.message)) << test.message;
    }
  }
}

TEST_F(BoxPanelTest, TheCountsShowOnTheDockTheShopAndThePanel) {
  LaunchToMenu();
  EXPECT_FALSE(game().Shows("2+1"));
  Own(2, 1);
  EXPECT_TRUE(game().Shows("2+1"));
  game().Tap("shop");
  game().Wait(1);
  game().Tap("shop:boxes");
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows("Open 2"));
  EXPECT_TRUE(game().Shows("Open 1"));
  game().Tap("shop:openLegendaryBoxes");
  game().Wait(1);
  EXPECT_TRUE(game().CanTap("boxes:box"));

  Own(0, 0);
  game().Tap("boxes:back");
  game().Wait(1);
  EXPECT_TRUE(game().Shows("You have no box to open"));
  EXPECT_FALSE(game().CanTap("shop:openBoxes"));
  game().Tap("shop:back");
  game().Wait(1);
  EXPECT_FALSE(game().Shows("2+1"));

  EXPECT_EQ(box_panel_texts::OpenBoxes(1).fa, " باز کن!");
  EXPECT_EQ(box_panel_texts::OpenBoxes(2).fa, "2 تا باز کن!");
  EXPECT_EQ(box_panel_texts::BoxCount(0, 3), "3");
  EXPECT_EQ(box_panel_texts::BoxCount(4, 0), "4");
}

TEST_F(BoxPanelTest, AnOpeningShowsTheCardsOffersTheNextStepAndClosesForTheNextBox) {
  LaunchToMenu();
  Own(1, 1);
  game().Tap("boxes");
  game().Wait(1);
  const Node normal_box = Find(LootBoxView::instance->node(), "normalBox");
  const Node legendary_box = Find(LootBoxView::instance->node(), "legendaryBox");
  EXPECT_TRUE(normal_box.IsActive());
  EXPECT_FALSE(legendary_box.IsActive());
  game().Tap("boxes:box");
  Core().ReplaceNumberOfOwnedLootBoxes(0, 1);
  Core().CreateEntity().AddGiveLoot(LootboxQualityType::Normal);
  game().Wait(0.5);
  EXPECT_EQ(Card(0).node().Scale(), 0);
  // The box's clip ends, and the cards pop in one after another.
  game().Wait(3.5);
  for (int id = 0; id < 5; ++id) EXPECT_EQ(Card(id).node().Scale(), 1) << id;
  EXPECT_TRUE(game().CanTap("boxes:close"));
  EXPECT_FALSE(game().CanTap("boxes:next"));

  Core().CreateEntity().isLootReadyToReset(true);
  game().Frame();
  game().Tap("boxes:next");
  game().Wait(0.5);
  EXPECT_FALSE(game().CanTap("boxes:next"));
  EXPECT_FALSE(game().CanTap("boxes:box"));
  for (int id = 0; id < 5; ++id) EXPECT_EQ(Card(id).node().Scale(), 0) << id;
  // The box has closed, and once the normal boxes have run out the legendary one takes the place.
  ASSERT_TRUE(game().WaitUntil([] { return Playing(Clips::Woosh) == 1; }, 3));
  EXPECT_TRUE(game().CanTap("boxes:box"));
  EXPECT_FALSE(normal_box.IsActive());
  EXPECT_TRUE(legendary_box.IsActive());
  game().Wait(0.5);
  EXPECT_FLOAT_EQ(legendary_box.Scale(), 1.3f);
}

// Captions, rarities and what the tap pays, by the kind of reward.
TEST_F(BoxPanelTest, ACardShowsItsRewardAndPaysWhatTheTapPaysOnce) {
  struct Case {
    LootType kind;
    int amount;
    const char* caption;
    const char* frame;
    int tickets;
  };
  const Case cases[] = {
      {LootType::Ticket, 4, "4 Tickets", "Common", 4},
      {LootType::Coins, 300, "300 Coins", "Common", 0},
      {LootType::Xp, 50, " Experience Points!", "Rare", 0},
      {LootType::NormalLootBox, 1, "1 Normal Lootbox!", "Legendary", 0},
  };
  LaunchToMenu();
  game().Tap("boxes");
  game().Wait(1);
  int id = 0;
  for (const Case& test : cases) {
    const int tickets = Core().ticket().Value;
    Deal(id, test.kind, test.amount);
    // Two taps in one frame.
    Card(id).OnClicked();
    Card(id).OnClicked();
    EXPECT_EQ(Playing(Clips::Woosh), 1) << test.caption;
    game().Wait(1.5);
    EXPECT_TRUE(game().Shows(test.caption)) << test.caption;
    EXPECT_EQ(Core().ticket().Value - tickets, test.tickets) << test.caption;
    EXPECT_FALSE(game().CanTap("card:" + std::to_string(id)));
    ++id;
  }
  EXPECT_TRUE(game().Shows("+50"));
  // Russian, Turkish and Arabic name the points in the caption too, and a count takes its number's form.
  EXPECT_EQ(box_panel_texts::RewardCaption(LootType::Xp, 50).ru, "50 Очки опыта!");
  EXPECT_EQ(box_panel_texts::RewardCaption(LootType::Xp, 50).tr, "50 Deneyim puanları!");
  EXPECT_EQ(box_panel_texts::RewardCaption(LootType::Ticket, 4).ru, "4 Билета");
  EXPECT_EQ(box_panel_texts::RewardCaption(LootType::NormalLootBox, 5).ru, "+5 Ящиков с добычей");
}

// The panel keeps its counters in sight over the cards, so what they pay brings no header down over its title.
TEST_F(BoxPanelTest, WhatTheCardsPayFliesWithNoHeaderOverThePanel) {
  LaunchToMenu();
  game().Tap("boxes");
  game().Wait(1);
  HeardHeaders headers;
  Core().CreateEntity().Listen(headers);
  Deal(0, LootType::Ticket, 4);
  TurnOver(0);
  Deal(1, LootType::Xp, 50);
  TurnOver(1);
  EXPECT_EQ(headers.heard, 0);
}

TEST_F(BoxPanelTest, AGoldenMarkAndADuplicateLastOnlyForTheirOwnReward) {
  LaunchToMenu();
  game().Tap("boxes");
  game().Wait(1);
  const int avatar = FirstItem(CollectionItemType::Avatar).Id;
  CoreEntity& golden = Deal(0, LootType::Avatar, avatar);
  golden.isGolden(true);
  golden.AddDuplicateLootCreditReward(120);
  game().Frame();
  TurnOver(0);
  EXPECT_TRUE(game().Shows("120"));
  EXPECT_EQ(ShownPictures(Card(0).node(), "collection/golden_ring"), 1);
  EXPECT_EQ(ShownPictures(Card(0).node(), "lootbox/golden_glow"), 1);

  Card(0).ResetMe();
  Deal(0, LootType::Avatar, avatar);
  TurnOver(0);
  EXPECT_FALSE(game().Shows("120"));
  EXPECT_EQ(ShownPictures(Card(0).node(), "collection/golden_ring"), 0);
  EXPECT_EQ(ShownPictures(Card(0).node(), "lootbox/golden_glow"), 0);
}

TEST_F(BoxPanelTest, ATitleReadsInThePlayersLanguage) {
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Spanish}) {
    LaunchToMenu();
    LanguageService::Pick(language);
    game().Tap("boxes");
    game().Wait(1);
    const CollectionItemView& title = FirstItem(CollectionItemType::Title);
    Deal(2, LootType::Title, title.Id);
    TurnOver(2);
    EXPECT_TRUE(game().Shows(title.MyText.In(language))) << title.MyText.In(language);
  }
}

TEST_F(BoxPanelTest, AnItemThatReachesItsCapShowsItIsUnlocked) {
  for (const bool reaches_cap : {true, false}) {
    LaunchToMenu();
    game().Tap("boxes");
    game().Wait(1);
    CollectionItemView& sticker = FirstItem(CollectionItemType::Sticker);
    const int cap = sticker.LinkedEntity->itemProgressCap().amount;
    sticker.LinkedEntity->ReplaceCollectionItemProgress(reaches_cap ? cap : cap - 1);
    Deal(1, LootType::Emoji, sticker.Id);
    game().Tap("card:1");
    game().Wait(0.55);
    EXPECT_EQ(Playing(Clips::Special_Offer), 1);
    game().Wait(1);
    EXPECT_EQ(game().Shows("Unlocked!"), reaches_cap);
  }
}

// The count of an item's pieces stands inside the groove that fills towards it, not across its edges.
TEST_F(BoxPanelTest, APiecesCountStandsInsideItsBar) {
  LaunchToMenu();
  game().Tap("boxes");
  game().Wait(1);
  CollectionItemView& sticker = FirstItem(CollectionItemType::Sticker);
  Deal(1, LootType::Emoji, sticker.Id);
  TurnOver(1);
  const Node count = Find(Card(1).node(), "pieceCount"), bar = Find(Card(1).node(), "pieceBar");
  ASSERT_TRUE(count && bar);
  ASSERT_TRUE(count.IsShown());
  const auto top = [](const Node& node) { return node.WorldPosition().y - node.Size().y / 2; };
  const auto bottom = [](const Node& node) { return node.WorldPosition().y + node.Size().y / 2; };
  EXPECT_GE(top(count), top(bar));
  EXPECT_LE(bottom(count), bottom(bar));
}

// A card that was turned before the game stopped comes back turned, and pays nothing again.
TEST_F(BoxPanelTest, ACardTurnedBeforeARestartStaysTurned) {
  LaunchToMenu();
  game().Tap("boxes");
  game().Wait(1);
  SubLootView& card = Card(3);
  card.node().SetScale(1);
  CoreEntity& reward = Core().CreateEntity();
  reward.Listen(card);
  reward.isSubLootOpened(true);
  reward.AddLootType(LootType::Ticket, 5);
  game().Frame();
  EXPECT_TRUE(game().Shows("5 Tickets"));
  EXPECT_FALSE(game().CanTap("card:3"));
  card.OnClicked();
  game().Frame();
  EXPECT_EQ(Core().ticket().Value, 0);
}

}  // namespace box_panel_test
}  // namespace dicehaven
