#include "app/prefs_keys.h"
#include "base/enum_names.h"
#include "base/number_text.h"
#include "driver/game_test.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "match/flow/board_data.h"
#include "meta/progression/achievements/achievement_views.h"
#include "meta/progression/achievements/granted_achievement.h"
#include "values/flow_types.h"

namespace dicehaven {
namespace achievement_panel_test {

AchievementService& Panel() { return *AchievementService::instance; }

// Two cards of one page, in the panel's order.
std::pair<AchievementUi*, AchievementUi*> TwoOfOnePage() {
  const std::vector<AchievementUi*>& cards = Panel().AchievementUiList;
  for (auto first = cards.begin(); first != cards.end(); ++first) {
    const auto second = std::find_if(std::next(first), cards.end(), [&](const AchievementUi* card) {
      return card->card().Type == (*first)->card().Type;
    });
    if (second != cards.end()) return {*first, *second};
  }
  throw std::runtime_error("no page has two cards");
}

// The card's entity, as the achievements feature makes it.
CoreEntity& LinkedTo(AchievementUi& card) {
  CoreEntity& entity = Core().CreateEntity();
  entity.AddAchievement(card.card().index);
  entity.Listen(card);
  return entity;
}

int PlaceInGrid(const AchievementUi& card) { return card.node().SiblingIndex(); }

class AchievementPanelTest : public GameTest {
 protected:
  void Open() {
    LaunchToMenu();
    game().Tap("achievements");
    game().Wait(1.2);
  }
  void ShowPage(AchievementType page) {
    game().Tap("ach:" + std::string(EnumName(page)));
    game().Wait(0.2);
  }
};

TEST_F(AchievementPanelTest, EachCatalogueCardHasOneCardAndAPageShowsOnlyItsOwn) {
  Open();
  ASSERT_EQ(Panel().AchievementUiList.size(), AchievementCatalogue().size());
  for (const AchievementCard& card : AchievementCatalogue()) {
    ASSERT_NE(Panel().Find(card.index), nullptr);
    EXPECT_EQ(&Panel().Find(card.index)->card(), &card);
  }
  EXPECT_EQ(Panel().Find(-1), nullptr);

  for (const AchievementType page : {AchievementType::Pvp, AchievementType::Consistency, AchievementType::FOS}) {
    ShowPage(page);
    for (const AchievementUi* card : Panel().AchievementUiList) {
      EXPECT_EQ(card->node().IsShown(), card->card().Type == page) << card->card().index;
    }
  }
  // A page of no header greys them all and shows nothing.
  Panel().SetAchPage("Nowhere");
  game().Frame();
  for (const AchievementUi* card : Panel().AchievementUiList) EXPECT_FALSE(card->node().IsShown());
}

TEST_F(AchievementPanelTest, WonCardsComeFirstAndAWaitingRewardLightsItsPageUntilClaimed) {
  Open();
  auto [first, second] = TwoOfOnePage();
  ASSERT_LT(PlaceInGrid(*first), PlaceInGrid(*second));
  ShowPage(second->card().Type);
  EXPECT_FALSE(game().Shows("2026-12-29"));

  second->OnGranted("2026-12-29 10:15:00");
  Panel().SortOutGrantedAchievementsGrid();
  game().Frame();
  EXPECT_TRUE(second->IsGranted);
  EXPECT_LT(PlaceInGrid(*second), PlaceInGrid(*first));
  EXPECT_TRUE(game().Shows("2026-12-29"));

  // Both wait to be claimed; the one that waits last stands first.
  const std::string claim = "ach:claim:" + std::to_string(second->card().index);
  CoreEntity& second_entity = LinkedTo(*second);
  CoreEntity& first_entity = LinkedTo(*first);
  second_entity.isRewardAvailable(true);
  game().Frame();
  first_entity.isRewardAvailable(true);
  game().Frame();
  EXPECT_EQ(PlaceInGrid(*first), 0);
  EXPECT_TRUE(game().CanTap(claim));
  EXPECT_TRUE(Panel().IsPageSignShown(second->card().Type));
  EXPECT_TRUE(Panel().IsMainMenuSignShown());

  // One claimed keeps the page lit for the other; the sign goes with the last.
  second_entity.ReplaceRewardClaimedDateTime(QnDateTime{});
  game().Wait(0.6);
  EXPECT_FALSE(game().CanTap(claim));
  EXPECT_TRUE(game().Shows("Claimed"));
  EXPECT_TRUE(Panel().IsPageSignShown(second->card().Type));
  first_entity.ReplaceRewardClaimedDateTime(QnDateTime{});
  game().Frame();
  EXPECT_TRUE(Panel().IsPageSignShown(second->card().Type));
  game().Wait(0.6);
  EXPECT_FALSE(Panel().IsPageSignShown(second->card().Type));
}

TEST_F(AchievementPanelTest, TheBarCountsUpToItsCapAndIsGoneFromThere) {
  Open();
  const auto counted =
      std::ranges::find_if(AchievementCatalogue(), [](const AchievementCard& card) { return card.ProgressCap > 1; });
  ASSERT_NE(counted, AchievementCatalogue().end());
  const int cap = counted->ProgressCap;
  ShowPage(counted->Type);
  const std::string reading = Grouped(cap - 1) + "/" + Grouped(cap);

  Game().CreateEntity().AddCurrentProgress(counted->index, cap - 1);
  game().Frame();
  EXPECT_TRUE(game().Shows(reading));
  Game().CreateEntity().AddCurrentProgress(counted->index, cap);
  game().Frame();
  EXPECT_FALSE(game().Shows(reading));
  EXPECT_FALSE(game().Shows(Grouped(cap) + "/" + Grouped(cap)));

  // A card that counts nothing never shows a bar.
  const auto uncounted =
      std::ranges::find_if(AchievementCatalogue(), [](const AchievementCard& card) { return card.ProgressCap <= 0; });
  ASSERT_NE(uncounted, AchievementCatalogue().end());
  ShowPage(uncounted->Type);
  Game().CreateEntity().AddCurrentProgress(uncounted->index, 1);
  game().Frame();
  EXPECT_FALSE(game().Shows("1/0"));
}

TEST_F(AchievementPanelTest, ARewardedGrantOfACardPlaysThePopUpAndEachOfSeveralInTurn) {
  LaunchToMenu();
  const auto [first, second] = TwoOfOnePage();
  const auto shown = [&] { return game().Shows("Achievement won!"); };
  const auto grant = [](int index, bool rewarded) {
    CoreEntity& grant = Core().CreateEntity();
    grant.AddGrantAchievment(index);
    grant.isNoReward(!rewarded);
  };

  // Restored from the account, or of no card: nothing to celebrate.
  grant(first->card().index, false);
  grant(-1, true);
  game().Wait(1);
  EXPECT_FALSE(shown());

  grant(first->card().index, true);
  grant(second->card().index, true);
  ASSERT_TRUE(game().WaitUntil(shown, 2));
  EXPECT_TRUE(game().Shows(first->card().Title.en));
  // The day of the grant, which is today's.
  const std::string today = QnDateTime::Now().ToNewString();
  EXPECT_TRUE(game().Shows(today.substr(0, today.find(' '))));
  ASSERT_TRUE(game().WaitUntil([&] { return game().Shows(second->card().Title.en); }, 6));
  ASSERT_TRUE(game().WaitUntil([&] { return !shown(); }, 6));
}

// The score screen's question of a rematch is not covered: the celebration waits for its answer, and one put while the
// celebration shows cuts it short, to come again whole.
TEST_F(AchievementPanelTest, TheCelebrationGivesWayToTheQuestionOfARematch) {
  LaunchToMenu();
  const AchievementUi& card = *TwoOfOnePage().first;
  const auto shown = [&] { return game().Shows("Achievement won!"); };
  Core().ReplaceRematchState(RematchState::RequestReceived);
  Core().CreateEntity().AddGrantAchievment(card.card().index);
  game().Wait(2);
  EXPECT_FALSE(shown());

  // Declined, which closes the question's dialog.
  Core().RemoveRematchState();
  Core().CreateEntity().AddEligibilityForRematchRemovedCause(EligibilityForRematchRemovedCause::DeclinedSelf);
  ASSERT_TRUE(game().WaitUntil(shown, 2));
  Core().ReplaceRematchState(RematchState::RequestSent);
  EXPECT_TRUE(game().WaitUntil([&] { return !shown(); }, 0.5));
  game().Wait(4);
  EXPECT_FALSE(shown());

  Core().ReplaceRematchState(RematchState::RequestAccepted);
  ASSERT_TRUE(game().WaitUntil(shown, 2));
  EXPECT_TRUE(game().Shows(card.card().Title.en));
  ASSERT_TRUE(game().WaitUntil([&] { return !shown(); }, 6));
}

// A dialog that opens while the celebration shows comes in front of it only as it goes: the card leaves at once, not
// fading over the dialog's controls, and comes again whole once the dialog has closed.
TEST_F(AchievementPanelTest, TheCelebrationLeavesAtOnceForADialogAndComesAgainAfterIt) {
  LaunchToMenu();
  const AchievementUi& card = *TwoOfOnePage().first;
  const auto shown = [&] { return game().Shows("Achievement won!"); };
  Core().CreateEntity().AddGrantAchievment(card.card().index);
  ASSERT_TRUE(game().WaitUntil(shown, 2));
  game().Wait(0.6);
  Navigation::Send("Open_Contact");
  game().Wait(0.05);
  EXPECT_FALSE(shown());
  game().Wait(4);
  EXPECT_FALSE(shown());
  game().Back();
  ASSERT_TRUE(game().WaitUntil(shown, 2));
  EXPECT_TRUE(game().Shows(card.card().Title.en));
}

// Claimed meanwhile, as in the achievements' panel that cut it short, it has been told of and is not told again.
TEST_F(AchievementPanelTest, ACelebrationCutShortDoesNotComeAgainForAnAchievementClaimedMeanwhile) {
  LaunchToMenu();
  AchievementUi& card = *TwoOfOnePage().first;
  const auto shown = [&] { return game().Shows("Achievement won!"); };
  Core().CreateEntity().AddGrantAchievment(card.card().index);
  ASSERT_TRUE(game().WaitUntil(shown, 2));
  Navigation::Send("Open_Contact");
  game().Wait(0.5);
  ASSERT_FALSE(shown());
  LinkedTo(card).ReplaceRewardClaimedDateTime(QnDateTime::Now());
  game().Back();
  EXPECT_FALSE(game().WaitUntil(shown, 3));
}

// A rival who left says farewell by its card a moment after the score screen comes, for five seconds: the
// celebration of a grant won in that match waits until the bubble has gone, and cuts itself short for one that comes
// while it shows.
TEST_F(AchievementPanelTest, TheCelebrationWaitsForAFarewellToGo) {
  LaunchToMenu();
  TableValues table = Core().hasCurrentBoard() ? CurrentTable() : TableValues{};
  table.MyGameMode = TableValues::GameMode::Online;
  Core().ReplaceCurrentBoard(table);
  const AchievementUi& card = *TwoOfOnePage().first;
  const auto shown = [&] { return game().Shows("Achievement won!"); };
  const auto farewell = [](float delay) {
    CoreEntity& cause = Core().CreateEntity();
    cause.AddShowViewWithDelay(delay);
    cause.AddEligibilityForRematchRemovedCause(EligibilityForRematchRemovedCause::OpLeft);
  };

  farewell(1);
  Core().CreateEntity().AddGrantAchievment(card.card().index);
  game().Wait(5.5);
  EXPECT_FALSE(shown());
  ASSERT_TRUE(game().WaitUntil(shown, 1.5));

  farewell(0.01f);
  EXPECT_TRUE(game().WaitUntil([&] { return !shown(); }, 0.5));
  game().Wait(4.5);
  EXPECT_FALSE(shown());
  ASSERT_TRUE(game().WaitUntil(shown, 1.5));
  EXPECT_TRUE(game().Shows(card.card().Title.en));
}

TEST_F(AchievementPanelTest, TheThirtiethCardWonAsksForTheCardOfThirtyAndEachWinCountsOnItsBar) {
  Open();
  ShowPage(AchievementType::FOS);
  const auto requested = [] {
    std::vector<int> indices;
    for (CoreEntity& request : Core().GetGroup(CoreMatcher::RequestAchievment)) {
      indices.push_back(request.requestAchievment().index);
    }
    return indices;
  };
  std::vector<AchievementUi*> others;
  std::ranges::copy_if(Panel().AchievementUiList, std::back_inserter(others),
                       [](const AchievementUi* card) { return card->card().index != 59 && card->card().index != 60; });
  ASSERT_GE(others.size(), 30u);

  for (int won = 0; won < 29; ++won) others[won]->OnGranted("2026-12-29 10:15:00");
  EXPECT_THAT(requested(), testing::Not(testing::Contains(59)));
  game().Frame();
  EXPECT_TRUE(game().Shows("29/30"));

  others[29]->OnGranted("2026-12-29 10:15:00");
  EXPECT_THAT(requested(), testing::Contains(59));
  EXPECT_THAT(requested(), testing::Not(testing::Contains(60)));
}

TEST_F(AchievementPanelTest, ARewardTheBackendRefusedToRecordWaitsOnItsCardFromTheStart) {
  Open();
  AchievementUi& card = *Panel().AchievementUiList.front();
  Prefs::SetString("AchRewardFail" + std::to_string(card.card().index), "1");
  CoreEntity& entity = LinkedTo(card);
  game().Frame();
  EXPECT_TRUE(entity.isRewardAvailable());
  EXPECT_EQ(card.LinkedEntity.get(), &entity);
}

TEST_F(AchievementPanelTest, TheDebugGrantWinsACardAgainAndCelebratesIt) {
  Open();
  AchievementUi& card = *Panel().AchievementUiList.front();
  const std::string key = PrefsKeys::GetGrantedAchKey(card.card().index);
  Prefs::SetString(key, "2020-01-01 00:00:00");
  GrantedAchievementView::instance->TestGrant(card.card().index);
  // It waits for the panel, a dialog, to close.
  game().Back();
  ASSERT_TRUE(game().WaitUntil([this] { return game().Shows("Achievement won!"); }, 2));
  EXPECT_NE(Prefs::GetString(key), "2020-01-01 00:00:00");
  EXPECT_TRUE(card.IsGranted);
}

}  // namespace achievement_panel_test
}  // namespace dicehaven
