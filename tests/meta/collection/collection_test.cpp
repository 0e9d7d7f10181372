/*
 * Drives the shop, the sticker picker and the requests that unlock items, and checks what ends up
 * in the stored preferences, on the screen and in the calls to the backend. A test that needs a
 * certain past writes it to the settings before LaunchToMenu, then taps controls by name through
 * OpenTab and Tap. Other events are raised by putting a component on Core or on a new entity and
 * giving the game time to act on it. A second LaunchToMenu stands for a restart, so what is
 * checked after it has to come from storage.
 */
#include "app/shared_view_service.h"
#include "backend/scripted_playfab.h"
#include "driver/game_test.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "kit/language/language_service.h"
#include "match/flow/table_list.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_kinds.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace collection_test {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CollectionTest : public GameTest {
 protected:
  // Writes each pair as a string setting, and must come before the launch that is to see it. A
  // number such as MyCheckerSet needs Prefs::SetInt instead.
  void Store(std::initializer_list<std::pair<const char*, const char*>> settings) {
    EditStoredSettings([&] {
      for (const auto& [key, text] : settings) Prefs::SetString(key, text);
    });
  }

  // Waits up to 5 s for the control to appear, then gives the tap 0.4 s to take effect.
  void Tap(std::string_view control) {
    game().WaitFor(control, 5);
    game().Tap(control);
    game().Wait(0.4);
  }

  // Works from the menu as well as from an open shop: with no back button in reach, the shop is
  // opened first.
  void OpenTab(std::string_view tab) {
    if (!game().CanTap("shop:back")) Tap("shop");
    Tap(tab);
    game().Wait(1);
  }

  // The cards within reach, in the order of their grid.
  std::vector<std::string> Cards(std::string_view kind) {
    std::vector<std::string> cards = game().Controls();
    // The kind is a prefix that includes its colon: "skin:" keeps out "skins:1", and "sticker:"
    // keeps out "favorite:sticker:8".
    std::erase_if(cards, [&](const std::string& name) { return !name.starts_with(kind); });
    // Sorts by height on the screen and then from the left, whatever the language, so a row that
    // begins on the right comes out reversed.
    std::ranges::sort(cards, {}, [](const std::string& name) {
      const Vec2 place = *Probe::Locate(name);
      return std::pair(place.y, place.x);
    });
    return cards;
  }

  // The id must be one that exists, since what Find returns is dereferenced at once.
  static CoreEntity& AvatarEntity(int id) { return *AvatarService::instance->Find(id)->LinkedEntity; }
};

TEST_F(CollectionTest, ANewPlayerOwnsTheDefaults) {
  LaunchToMenu().Wait(0.2);
  EXPECT_EQ(Prefs::GetString("OwnedAvatars"), "0-1");
  EXPECT_EQ(Prefs::GetString("OwnedTitles"), "0");
  EXPECT_EQ(Prefs::GetString("MyEmojis"), "0-1-2-3-4-5-6-7");
  // A missing key would read as -1 and fail, so this also shows that a choice was stored.
  EXPECT_THAT(Prefs::GetInt("MyDiceSet", -1), AnyOf(0, 1));
  // Each entry is an id and its progress: avatars 0 and 1, owned from the start, stand at 3, and
  // avatar 2 stands at 0.
  EXPECT_THAT(Prefs::GetString("AvatarsProgress"), testing::StartsWith("0.3|1.3|2.0|"));
  EXPECT_FALSE(Prefs::HasKey("FavoriteEmojis"));
}

TEST_F(CollectionTest, ChoicesSurviveARestart) {
  Store({{"OwnedAvatars", "7"}, {"OwnedCheckerSets", "4"}, {"OwnedTitles", "4"}, {"OwnedDiceSets", "3"}});
  LaunchToMenu();
  OpenTab("shop:checkers");
  Tap("checkerset:4");
  OpenTab("shop:titles");
  Tap("title:4");
  OpenTab("shop:dice");
  Tap("diceset:3");
  EXPECT_FALSE(game().CanTap("shop:back")) << "choosing dice closes the shop";
  OpenTab("shop:avatars");
  Tap("avatar:7");
  EXPECT_FALSE(game().CanTap("shop:back")) << "choosing an avatar closes the shop";

  LaunchToMenu();
  // The choices are joined in one text, with avatar 7 first, dice set 3 last and the two 4s of the
  // checker set and the title between them.
  EXPECT_EQ(CurrentChoices(Core()).ToString(), "7-4-4-3");
  OpenTab("shop:avatars");
  EXPECT_TRUE(game().Shows("Double Six"));
}

TEST_F(CollectionTest, AChoiceIsPublishedAndSkinsComeBackFromTheBackend) {
  const ScriptedPlayFab playfab(options.settings, "{}");
  Store({{"OwnedAvatars", "7"}});
  LaunchToMenu().Wait(2);
  OpenTab("shop:avatars");
  Tap("avatar:7");
  const auto was_sent = [&](const char* call, const char* text) {
    return std::ranges::any_of(playfab.CallsTo(call),
                               [&](const auto& sent) { return sent.body.find(text) != sent.body.npos; });
  };
  EXPECT_TRUE(was_sent("/Client/UpdateAvatarUrl", R"("ImageUrl":"7")"));
  // The text stops before the dice set, because a new player may have been given either 0 or 1.
  EXPECT_TRUE(was_sent("/Client/UpdateUserData", R"("Defaults":"7-0-0-)"));

  // The entry "bad" is no pair of numbers and must be dropped without losing 2-1, which comes
  // after it.
  Core().backendEntity()->ReplacePlayfabUserData({{"BoardSkins", {.Value = "2-0|bad|2-1"}}});
  game().Frame();
  EXPECT_THAT(Prefs::GetString("BoardSkins"), testing::EndsWith("-0|2-1"));
}

TEST_F(CollectionTest, AStoredCheckerSetThatDoesNotExistFallsBackToTheDefault) {
  EditStoredSettings([] { Prefs::SetInt("MyCheckerSet", 999); });
  LaunchToMenu();
  EXPECT_EQ(CurrentChoices(Core()).checker_set, 0);
  // The stored value is put right too, not just the choice in memory, so the next start does not
  // meet 999 again.
  EXPECT_EQ(Prefs::GetInt("MyCheckerSet"), 0);
}

TEST_F(CollectionTest, ALockedBoxAvatarOpensItsWindowAndChangesNothing) {
  Store({{"AvatarsProgress", "6.2"}});
  LaunchToMenu();
  const int chosen = Core().myAvatar().Index;
  OpenTab("shop:avatars");
  // Both ways out must close the window and leave the card ready for another tap, as the second
  // pass begins with one.
  for (const char* way_out : {"unlock:ok", "unlock:close"}) {
    Tap("avatar:6");
    EXPECT_TRUE(game().Shows("Found in boxes"));
    Tap(way_out);
    EXPECT_FALSE(Core().hasOpenAvatarPurchaseWindow());
  }
  EXPECT_TRUE(game().CanTap("avatar:6"));
  EXPECT_EQ(Prefs::GetInt("MyAvatar"), chosen);
  EXPECT_EQ(Prefs::GetString("OwnedAvatars"), "0-1");
}

TEST_F(CollectionTest, AnApprovedPurchaseUnlocksWhatThePlayerCanAfford) {
  LaunchToMenu();
  OpenTab("shop:avatars");
  const AvatarView& avatar = *AvatarService::instance->Find(6);
  // One coin short comes first, and the exact price second: the first pass has to leave the avatar
  // locked for the second to prove anything.
  for (const int coins : {avatar.PriceOrAchievementId - 1, avatar.PriceOrAchievementId}) {
    Core().ReplaceCredit(coins);
    Core().ReplaceOpenAvatarPurchaseWindow(6);
    game().WaitFor("unlock:ok");
    // The approval is raised directly, without a tap on the window's button, so the coins have to
    // be checked when the approval is handled.
    Core().CreateEntity().AddPurchaseAvatarApproved(6);
    game().Wait(1);
    EXPECT_FALSE(game().CanTap("unlock:ok"));
    EXPECT_EQ(avatar.IsOwned(), coins == avatar.PriceOrAchievementId);
    // Short of coins, the player is told where they come from.
    EXPECT_EQ(game().CanTap("coins:close"), !avatar.IsOwned());
    if (!avatar.IsOwned()) Tap("coins:close");
  }
}

TEST_F(CollectionTest, OtherLockedItemsSayWhereTheyComeFrom) {
  struct Case {
    const char *tab, *filter, *card, *text;
    // A festival's item is listed only during its festival.
    FestivalMode festival = FestivalMode::None;
  };
  const Case kCases[] = {
      {"shop:dice", nullptr, "diceset:3", "This item only exists in Festivals!", FestivalMode::Summer},
      {"shop:stickers", nullptr, "sticker:19", "You need an active plus subscription for this feature!"},
      {"shop:checkers", "filter:all", "checkerset:7", "This item is only available on Festivals",
       FestivalMode::Christmas},
      {"shop:avatars", "filter:plus", "avatar:22", "This item is only available for backgammon plus/vip users"},
      {"shop:titles", "filter:achievements", "title:15", "Top Ten"},
  };
  LaunchToMenu();
  const std::string chosen = CurrentChoices(Core()).ToString();
  for (const Case& c : kCases) {
    // Set for each case, None included, so that one case's festival does not last into the next.
    // It comes before the tab is opened, because the festival decides what is listed.
    Core().ReplaceCurrentFestival(c.festival);
    OpenTab(c.tab);
    if (c.filter) Tap(c.filter);
    Tap(c.card);
    EXPECT_TRUE(game().Shows(c.text)) << c.card;
    game().Wait(5);
    // A festival's item opens its window as well.
    if (game().CanTap("unlock:close")) Tap("unlock:close");
  }
  // Tapping a locked card must not choose it, so after all the cases the choices are still those
  // of the start.
  EXPECT_EQ(CurrentChoices(Core()).ToString(), chosen);
}

// A festival's item opens its window with a way to the battle pass, which leads there only while a festival runs.
TEST_F(CollectionTest, AFestivalsItemLeadsToTheBattlePassWhileAFestivalRuns) {
  LaunchToMenu();
  Core().ReplaceCurrentFestival(FestivalMode::Christmas);
  OpenTab("shop:checkers");
  Tap("filter:all");
  Tap("checkerset:7");
  EXPECT_TRUE(game().Shows("This item is only available on Festivals"));
  ASSERT_TRUE(game().CanTap("unlock:battlePass"));
  EXPECT_TRUE(game().CanTap("unlock:vouchers"));

  // The festival ends while the window is open. Its button must then explain and leave the window
  // where it is, and must work again once a festival is back.
  Core().ReplaceCurrentFestival(FestivalMode::None);
  game().Wait(5);
  Tap("unlock:battlePass");
  EXPECT_TRUE(
      game().Shows("No Festival is available at this time, festivals usually start at the beginning of each "
                   "season!"));
  EXPECT_TRUE(Core().hasOpenCheckerSetPurchaseWindow());

  Core().ReplaceCurrentFestival(FestivalMode::Christmas);
  Tap("unlock:battlePass");
  EXPECT_FALSE(Core().hasOpenCheckerSetPurchaseWindow());
  EXPECT_FALSE(game().CanTap("unlock:battlePass"));
  EXPECT_TRUE(SharedViewService::instance->BattlePassPopUp.IsOpen());
}

TEST_F(CollectionTest, ProgressPastTheCapIsStoredAsTheCapAndUnlocksWithTheShopNeverOpened) {
  Store({{"AvatarsProgress", "2.2"}});
  LaunchToMenu().Wait(0.2);
  ASSERT_FALSE(AvatarEntity(2).isUnlocked());
  AvatarEntity(2).ReplaceCollectionItemProgress(5);
  game().Wait(0.2);
  // The 5 is cut to the cap of 3. The bars around the entry keep one such as 12.3 from passing for
  // 2.3.
  EXPECT_THAT(Prefs::GetString("AvatarsProgress"), HasSubstr("|2.3|"));
  EXPECT_EQ(Prefs::GetString("OwnedAvatars"), "0-1-2");
}

TEST_F(CollectionTest, RequestsUnlockOnceAndFillTheBar) {
  LaunchToMenu().Wait(0.2);
  // Title 9 is asked for twice, 0 is owned already and 999 does not exist, so just one title may
  // be added.
  for (const int id : {9, 9, 0, 999}) Core().CreateEntity().AddUnlockTitle(id);
  game().Wait(0.2);
  EXPECT_EQ(Prefs::GetString("OwnedTitles"), "0-9");
  EXPECT_THAT(Prefs::GetString("TitlesProgress"), HasSubstr("|9.10|"));
}

TEST_F(CollectionTest, AFullBarDoesNotWinBackAPlusItem) {
  // Avatar 22 is for plus users, so its progress of 12 must not unlock it, unlike avatar 2, which
  // progress alone unlocks.
  Store({{"AvatarsProgress", "22.12"}});
  LaunchToMenu().Wait(0.2);
  EXPECT_FALSE(AvatarEntity(22).isUnlocked());
}

TEST_F(CollectionTest, AGridStartsWithWhatIsOwnedAndFollowsFiltersAndFestivals) {
  Store({{"OwnedCheckerSets", "8"}, {"CheckerSetsProgress", "1.1|3.5"}});
  LaunchToMenu();
  Core().ReplaceCurrentFestival(FestivalMode::Summer);
  OpenTab("shop:checkers");
  // Sets 0 and 8 are owned and lead; then come 3 with a progress of 5 and 1 with a progress of 1,
  // before those with none stored. Set 7 is missing because it is listed at Christmas and the
  // festival is Summer.
  EXPECT_THAT(Cards("checkerset:"),
              ElementsAre("checkerset:0", "checkerset:8", "checkerset:3", "checkerset:1", "checkerset:5",
                          "checkerset:4", "checkerset:2", "checkerset:11", "checkerset:9", "checkerset:6"));
  Tap("filter:owned");
  EXPECT_THAT(Cards("checkerset:"), ElementsAre("checkerset:0", "checkerset:8"));
  Tap("filter:achievements");
  EXPECT_THAT(Cards("checkerset:"), ElementsAre("checkerset:6"));
  OpenTab("shop:stickers");
  EXPECT_FALSE(game().CanTap("filter:all"));
  EXPECT_THAT(Cards("sticker:"), Contains("sticker:8"));
}

TEST_F(CollectionTest, FavouriteStickersAreKept) {
  Store({{"MyEmojis", "8-11"}});
  LaunchToMenu();
  OpenTab("shop:stickers");
  Tap("sticker:11");
  Tap("favorite:sticker:8");
  // Sticker 11 was tapped before 8, yet 8-11 is stored, so the text does not follow the order of
  // the taps.
  EXPECT_EQ(Prefs::GetString("FavoriteEmojis"), "8-11");

  LaunchToMenu();
  OpenTab("shop:stickers");
  // Each sticker now gets the other kind of tap, so the card and its favourite button are both
  // seen to add and to remove.
  Tap("favorite:sticker:11");
  Tap("sticker:8");
  EXPECT_EQ(Prefs::Describe("FavoriteEmojis"), "");
}

TEST_F(CollectionTest, AWonSkinCanBeChosenAndComesBackAfterARestart) {
  // Only 77-1 is a whole pair; the empty entry, "x" and "1-" must be dropped, while 77-1 still
  // heads the list at the end.
  Store({{"BoardSkins", "|x|1-|77-1"}});
  LaunchToMenu().Wait(2);
  EXPECT_FALSE(game().CanTap("skins:1"));
  // The same skin is won twice, but just one card and one entry, 1-2, may come of it.
  for (int i = 0; i < 2; ++i) Core().CreateEntity().AddUnlockedBoardSkin(1, 2);
  Tap("skins:1");
  EXPECT_THAT(Cards("skin:"), ElementsAre("skin:0", "skin:2"));
  // In Arabic, as in Persian, the row begins on the right.
  LanguageService::Pick(GameLanguage::Arabic);
  game().Wait(0.5);
  EXPECT_THAT(Cards("skin:"), ElementsAre("skin:2", "skin:0"));
  LanguageService::Pick(GameLanguage::English);
  game().Wait(0.5);
  Tap("skin:2");
  EXPECT_FALSE(game().CanTap("skin:2"));
  EXPECT_THAT(Prefs::GetString("BoardSkins"),
              testing::AllOf(testing::StartsWith("77-1|"), testing::EndsWith("-0|1-2")));

  LaunchToMenu().Wait(2);
  // The picture shows that the choice of the skin was stored, and not only that it was won.
  EXPECT_EQ(BoardDataConfigService::instance->Find(1)->MyBoardSprite.name, "board/cedar");
}

TEST_F(CollectionTest, InAMatchFavouritesComeFirstAndStickersShowInBubbles) {
  // 13 is rude.
  Store({{"MyEmojis", "8-11-13"}, {"FavoriteEmojis", "5-11"}});
  LaunchToMenu().Wait(2);
  Navigation::Send("Start_Game");
  // With three to a column the picker holds 11, 5, 0, then 1, 2, 3, then 4, 6, 7, then 8: the
  // favourites first, the rest by id, and 13 left out.
  Tap("match:stickers");
  // Row by row; the picker fills column by column.
  EXPECT_THAT(Cards("sticker:"), ElementsAre("sticker:11", "sticker:1", "sticker:4", "sticker:8", "sticker:5",
                                             "sticker:2", "sticker:6", "sticker:0", "sticker:3", "sticker:7"));
  Tap("sticker:11");
  EXPECT_FALSE(game().CanTap("sticker:11"));
  // The second text cannot be read as a sticker and must add no bubble, which leaves the player's
  // own 11 and the rival's 2 in sight.
  for (const char* text : {"2-True-rival", "no sticker"}) {
    Core().CreateEntity().AddOnlineMessageReceived(OpCodes::Sticker, text);
  }
  game().Wait(3);
  EXPECT_THAT(PicturesInSight("stickers/"), ElementsAre("stickers/laugh", "stickers/love"));
  game().Wait(1);
  EXPECT_THAT(PicturesInSight("stickers/"), testing::IsEmpty());
}

}  // namespace collection_test
}  // namespace dicehaven
