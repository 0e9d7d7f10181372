/*
 * Drives the shop window by tab number. A tap or a swipe ends in OnShopPanelsClicked, which stores
 * the number in `currentPanel` and starts a fade, and the panels are switched once the page has
 * dimmed. One filter, kept in `filter_`, is written to the items of both kinds that have filters,
 * so it holds across tab changes and is applied again on reopening. The listener methods bring in
 * outside changes: vouchers are summed anew, a new avatar or dice set closes the window, and a
 * purchase of a product card opens the success panel.
 */
#include "meta/shop/markets_view.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/game_controller.h"
#include "base/log.h"
#include "base/number_text.h"
#include "base/random.h"
#include "engine/navigation.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/navigation/swiping.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/my_particles.h"
#include "kit/windows/over_screen.h"
#include "meta/collection/collection_service.h"
#include "meta/economy/currency_flights.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/shop_products.h"
#include "meta/shop/window_texts.h"

namespace dicehaven {
namespace {

// Ties a tab's number to the kind of item it lists. `has_filters` decides both whether the toggles
// are shown and whether ApplyFilter touches the items of that kind.
struct CollectionTab {
  int number;
  CollectionItemType kind;
  bool has_filters;
};

// A tab whose number is not in this table gets no sorting and no toggles.
constexpr CollectionTab kCollectionTabs[] = {
    {2, CollectionItemType::Avatar, true},   {3, CollectionItemType::Sticker, false},
    {4, CollectionItemType::Title, true},    {5, CollectionItemType::CheckerSet, true},
    {6, CollectionItemType::DiceSet, false},
};

constexpr float kTipSeconds = 30;
constexpr float kHelpSeconds = 5;

// The result points into the constant table, so it stays valid; null means that the number is not
// a collection tab.
const CollectionTab* FindCollectionTab(int number) {
  const auto* found = std::ranges::find(kCollectionTabs, number, &CollectionTab::number);
  return found == std::end(kCollectionTabs) ? nullptr : found;
}

// The number is read from the panel itself, so a panel's place in `shop_panels_` need not match
// its tab.
int TabOf(const Node& panel) { return panel.Get("tab").As<int>(); }

// The picture of each kind on the success panel, in the order of `successPictures`. Nothing sells Plus, and a bundle or
// a pack of vouchers has no picture there.
constexpr std::pair<MyProductType, size_t> kSuccessPictures[] = {
    {MyProductType::Credit, 0},
    {MyProductType::LegendaryLootBox, 1},
    {MyProductType::LootBox, 2},
    {MyProductType::Ticket, 3},
};

// How many of its kind a card gave; nothing where the panel keeps the figure it had.
std::optional<int> AmountOf(const ShopProduct& card) {
  switch (card.Type) {
    case MyProductType::LootBox:
    case MyProductType::LegendaryLootBox: return card.NumberOfLootBoxes;
    case MyProductType::Credit: return card.CreditToGive;
    case MyProductType::Plus: return card.PlusDurationInDays;
    case MyProductType::Ticket: return card.Tickets;
    default: return std::nullopt;
  }
}

// The first card with the id, if it is a product card.
ShopProduct* ProductCard(int id) {
  // Null stands for two cases, no card with the id and a card that is no shop product, so callers
  // need a single check.
  const auto& cards = MarketsService::instance->All_Products;
  const auto found = std::ranges::find(cards, id, &RevuvirizShopProduct::GetId);
  return found == cards.end() ? nullptr : (*found)->GetShopProduct();
}

}  // namespace

void MarketsView::Create() {
  Expose("OnShopPanelsClicked", &MarketsView::OnShopPanelsClicked);
  // This toggle and the two filters below write the same `filter_`, so each choice replaces the
  // last one instead of narrowing it.
  Expose("OnShowOwnedOnlyClicked",
         [this](const SceneValue& owned_only) { ApplyFilter(owned_only.As<bool>() ? Filter::Owned : Filter::All); });
  // This toggle has no neutral state: switched off, it selects the Plus items, not all of them.
  Expose("OnShowAchOnlyClicked", [this](const SceneValue& achievements) {
    ApplyFilter(achievements.As<bool>() ? Filter::Achievement : Filter::Plus);
  });
  Expose("OnShowLootBox", [this] { ApplyFilter(Filter::LootBox); });
  Expose("ClosePurchaseSuccessful", [this] { purchase_succeeded_animator_.Play("PurchaseSuccessful_hide"); });
  Expose("OnHowToEarnCurrency_Coins", [] { ShowPopUp(window_texts::kHowToEarnCoins, kHelpSeconds); });
  Expose("OnHowToEarnCurrency_Tickets", [] { ShowPopUp(window_texts::kHowToEarnTickets, kHelpSeconds); });
  Expose("OnHowToEarnCurrency_Vouchers", [] { ShowPopUp(window_texts::kHowToEarnVouchers, kHelpSeconds); });
  Expose("OnHowToEarnCurrency_Experience", [] { ShowPopUp(window_texts::kHowToEarnExperience, kHelpSeconds); });

  Core().Listen(*this);
}

void MarketsView::Start() {
  // Only records the tab of the first panel, so the list from the scene must hold at least one.
  MarkTab(TabOf(shop_panels_.front()));
  ShowVouchers();
}

void MarketsView::VideoReward(int) { CreditCoinsParent::instance->ShowCoins(node()); }

// Items may have been won, or lost with a Plus membership, since the shop was last open.
void MarketsView::OnEnable() {
  for (CollectionItemView* item : DorrikCollectionService::instance->Listeners) item->Redraw();
  // Ownership may have changed which items pass Owned, so the filter kept from the last visit has
  // to be worked out again.
  ApplyFilter(filter_);
  ShowCurrentPanel();
  // Out of sight a new tip would still redraw the screen, so the tips turn only while the shop is open.
  tips_.Stop();
  // With the old routine stopped first, no more than one loop writes `tip`.
  tips_ = StartRoutine(RotateTips());
}

void MarketsView::OnDisable() { tips_.Stop(); }

void MarketsView::OnSwipe(const Swipe& swipe) {
  const auto step = SwipeStepOn(GamePagesToBrows::Shop, swipe);
  if (!step) return;
  std::vector<int> tabs;
  for (const ScrollList& panel : shop_panels_) tabs.push_back(TabOf(panel));
  // The tab stays when there is no answer. A swipe goes through the same handler as a tap, so both
  // fade and clear messages alike.
  if (const auto tab = ShopTabAfterSwipe(tabs, currentPanel, *step, swipe.start.y)) OnShopPanelsClicked(*tab);
}

// Runs at each change of the avatar or the dice set. A change that comes in a loading frame is not
// taken for the player's choice and leaves the window alone.
void MarketsView::CloseAfterChoice() const {
  if (!Core().isLoadingFrame()) Navigation::Send("Close_Shop");
}

void MarketsView::OnShopPanelsClicked(int panel_no) {
  // An unknown number must not get through: ShowCurrentPanel would find no match and hide every
  // panel.
  if (std::ranges::count(shop_panels_, panel_no, TabOf) == 0) return;
  GameController::instance->avoidMenuWhatIsPlayerDoing = true;
  // What was said of one tab is not left standing over the next.
  if (panel_no != currentPanel) TurnOfTheScreen();
  // Marked before the fade begins, so a second tap during it is compared with the tab already
  // chosen.
  MarkTab(panel_no);
  // Two changes at once would fade the same node against each other, and the first to finish would
  // end the loading state too early. The new routine clears the flag that the stopped one may have
  // left set.
  panel_change_.Stop();
  panel_change_ = StartRoutine(ChangePanel());
}

void MarketsView::MarkTab(int panel_no) {
  currentPanel = panel_no;
  node().Set("currentTab", panel_no);
}

Routine MarketsView::ChangePanel() {
  Core().isGlobalLoading(true);
  // Dimmed, not hidden: an empty page would make the wait seem longer.
  co_await panels_.FadeTo(0.45f, Random().Range(0.3f, 0.8f)).SetEase(Ease::OutExpo);
  // `currentPanel` is read only now, after the wait, and the switch happens while the page is dim.
  ShowCurrentPanel();
  // Not awaited: loading ends at once, while the page brightens over the next half second.
  panels_.FadeTo(1, 0.5f).SetEase(Ease::OutExpo);
  Core().isGlobalLoading(false);
}

void MarketsView::ShowCurrentPanel() const {
  const CollectionTab* tab = FindCollectionTab(currentPanel);
  // Sorted at each showing, before the panel appears, so items won since then are already in their
  // place.
  if (tab) DorrikCollectionService::instance->SortItemsByOwnershipStatus(tab->kind);
  toggles_.SetActive(tab && tab->has_filters);
  for (const ScrollList& panel : shop_panels_) panel.SetActive(TabOf(panel) == currentPanel);
}

void MarketsView::ApplyFilter(Filter filter) {
  filter_ = filter;
  // The scene gets the filter as a number, All as 0 up to Plus as 4, so reordering the enum
  // changes what it receives.
  node().Set("filter", static_cast<int>(filter));
  for (const CollectionTab& tab : kCollectionTabs) {
    if (!tab.has_filters) continue;
    for (CollectionItemView* item : DorrikCollectionService::instance->ItemsOf(tab.kind)) {
      // Written for passing items too, or those hidden by the previous filter would never come
      // back.
      item->SetFilteredOut(!Passes(*item, filter));
    }
  }
  for (const ScrollList& panel : shop_panels_) panel.ScrollToStart();
}

bool MarketsView::Passes(const CollectionItemView& item, Filter filter) {
  switch (filter) {
    case Filter::Owned: return item.IsOwned();
    // An item marked Default is left out even if its unlock method is LootBox.
    case Filter::LootBox: return item.UnlockMthd == UnlockMethod::LootBox && !item.Default;
    case Filter::Achievement: return item.UnlockMthd == UnlockMethod::Achievement;
    case Filter::Plus: return item.UnlockMthd == UnlockMethod::Plus;
    case Filter::All: break;
  }
  return true;
}

Routine MarketsView::RotateTips() {
  while (true) {
    // Each draw is independent, so the same tip can come twice running. The loop has no end of its
    // own and runs until `tips_` is stopped.
    node().Set("tip", Random().Range(0, tip_count_));
    co_await Seconds(kTipSeconds);
  }
}

// A gift of Plus is given from its own panel, which says so itself.
void MarketsView::OnAnyPurchaseSuccessful(CoreEntity&, int id) {
  // An id that belongs to no product card opens no panel here.
  const ShopProduct* card = ProductCard(id);
  if (!card || card->Type == MyProductType::PlusGift) return;
  Log::Info("OnAnyPurchaseSuccessful: {}", id);
  ShowPurchase(*card);
}

void MarketsView::ShowPurchase(const ShopProduct& card) const {
  successful_panel_.Show();
  purchase_succeeded_animator_.Play("PurchaseSuccessful_show");
  MyParticles::instance->Happy.Play();
  AudioService::instance->PlaySound(Clips::PurchaseSuccessful);
  const auto* picture = std::ranges::find(kSuccessPictures, card.Type, &std::pair<MyProductType, size_t>::first);
  for (size_t i = 0; i < success_pictures_.size(); ++i) {
    // A ticket card maps to 3, so picture 3 is switched on and the others off. A kind without an
    // entry switches all of them off.
    success_pictures_[i].SetActive(picture != std::end(kSuccessPictures) && picture->second == i);
  }
  if (const auto amount = AmountOf(card)) LanguageService::SetAllLanguagesString(amount_text_, Grouped(*amount));
}

// Each voucher event carries one rarity, so the sum is taken afresh from the context. A rarity
// without a component counts as none: 3 common and 2 rare alone give 5.
void MarketsView::ShowVouchers() const {
  const CoreContext& core = Core();
  int held = 0;
  if (core.hasCommonVoucher()) held += core.commonVoucher().value;
  if (core.hasRareVoucher()) held += core.rareVoucher().value;
  if (core.hasEpicVoucher()) held += core.epicVoucher().value;
  if (core.hasLegendaryVoucher()) held += core.legendaryVoucher().value;
  node().Set("voucherFigure", std::to_string(held));
}

REGISTER_VIEW(MarketsView);

}  // namespace dicehaven
