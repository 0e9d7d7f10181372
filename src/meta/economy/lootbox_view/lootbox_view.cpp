#include "meta/economy/lootbox_view/lootbox_view.h"

#include "app/game_controller.h"
#include "base/log.h"
#include "base/number_text.h"
#include "base/random.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/mascot/bartender.h"
#include "kit/windows/global_pop_up.h"
#include "meta/economy/lootbox_view/box_panel_texts.h"
#include "meta/economy/lootbox_view/sub_loot_view.h"
#include "values/game_pages.h"

namespace dicehaven {
namespace {

constexpr float kNormalScale = 1.2f;
constexpr float kLegendaryScale = 1.3f;
constexpr float kDisabledScale = 1.2f;

void AskToOpen(LootboxQualityType quality) { Core().CreateEntity().AddOnLootBoxClicked(quality); }

// A shop box waits, or asks to be opened.
void ShowReadiness(const Node& box, bool ready) {
  const auto animator = box.Get("animator").As<Animator>();
  ready ? animator.SetTrigger("Ready") : animator.Play("Box_idl");
}

}  // namespace

void LootBoxView::Create() {
  Expose("OnOpenAnimationFinished", &LootBoxView::OnOpenAnimationFinished);
  Expose("OnCloseAnimationFinished", &LootBoxView::OnCloseAnimationFinished);
  Expose("OnResetLootBoxClickedAction", [] { Core().CreateEntity().isResetLootBox(true); });
}

void LootBoxView::Start() {
  Core().CreateEntity().Listen(*this);
  for (const auto& card : SubLootViews) cards_.push_back(card.get());
}

void LootBoxView::OnLootboxPanelOpen() {
  DisabledBox.SetScale(kDisabledScale);
  LegendaryObject.SetScale(kLegendaryScale);
  NormalObject.SetScale(kNormalScale);
  Core().ReplaceWhatIsPlayerDoing(GamePagesToBrows::LootBox);
  // The box stays as it is from its opening until it has closed again.
  if (opening_) return;
  if (!prizes_shown_ && !Core().GetGroup(CoreMatcher::SubLoot).IsEmpty()) return ShowCardsOfAnOpenedBox();
  const auto& [normal, legendary] = Core().numberOfOwnedLootBoxes();
  DisabledBox.SetActive(normal + legendary < 1);
  NormalObject.SetActive(normal + legendary >= 1 && normal > 0);
  LegendaryObject.SetActive(normal + legendary >= 1 && normal <= 0);
  if (normal + legendary >= 1) AnimatorOf(normal > 0 ? NormalObject : LegendaryObject).SetTrigger("Ready");
}

// The box's systems accepted the opening.
void LootBoxView::OnAnyGiveLoot(CoreEntity&, LootboxQualityType quality) {
  Quality = quality;
  opening_ = true;
  OpeningParticleHit.Play();
  DraggableBox->SetPressable(false);
  AudioService::instance->PlaySound(Clips::AchEarned);
  for (const Node& box : ActiveBoxes()) {
    AnimatorOf(box).Play("Box_Ready to Open");
    AnimatorOf(box).SetTrigger("open");
  }
}

void LootBoxView::OnAnyLootBoxSyncFailedRemoved(CoreEntity&) {
  if (!opening_) DraggableBox->SetPressable(true);
}

void LootBoxView::OnOpenAnimationFinished() {
  StartRoutine(ShowPrizes(true));
  AudioService::instance->PlaySound(Clips::TrioReward);
  CoreEntity& done = Core().CreateEntity();
  done.isLootAnimationDone(true);
  done.AddLootTypeQuality(Quality);
  bartender->ShowClapClip();
  CloseButton.SetInteractable(true);
  BlackBG.SetActive(true);
}

// The cards of a box that the game took up again after a restart come with no opening to watch: the panel shows them
// as it would have at the opening's end.
void LootBoxView::ShowCardsOfAnOpenedBox() {
  opening_ = true;
  DraggableBox->SetPressable(false);
  StartRoutine(ShowPrizes(true));
  CloseButton.SetInteractable(true);
  BlackBG.SetActive(true);
}

void LootBoxView::OnAnyResetLootBox(CoreEntity&) {
  for (const Node& box : ActiveBoxes()) AnimatorOf(box).SetTrigger("close");
  // As a box's own clips would, the box that waits next asks to be opened once the closing is over.
  const auto& [normal, legendary] = Core().numberOfOwnedLootBoxes();
  ready_after_closing_ = normal > 0 ? NormalObject : legendary > 0 ? LegendaryObject : Node();
  if (ActiveBoxes().empty()) OnCloseAnimationFinished();
  OpenNextObject.SetActive(false);
  StartRoutine(ShowPrizes(false));
  BlackBG.SetActive(false);
}

void LootBoxView::OnCloseAnimationFinished() {
  // A box that came back open at the start showed its cards with no chest in sight; the one that waits now comes out.
  if (!NormalObject.IsActive() && !LegendaryObject.IsActive()) ChooseTheBox();
  if (ready_after_closing_) AnimatorOf(std::exchange(ready_after_closing_, {})).SetTrigger("Ready");
  opening_ = false;
  DraggableBox->ResetMe();
  GameController::instance->DoActionWithDelay(0.5f, WhileAlive([this] { ChooseTheBoxAfterClosing(); }));
}

// A grade that has run out makes way for the other, or for the empty box.
void LootBoxView::ChooseTheBoxAfterClosing() {
  const auto& [normal, legendary] = Core().numberOfOwnedLootBoxes();
  if (LegendaryObject.IsActive() && legendary > 0) {
    if (normal == 0) return;
    SetActive({DisabledBox, LegendaryObject}, false);
    NormalObject.SetActive(true);
    AnimatorOf(NormalObject).SetTrigger("Ready");
  } else if (LegendaryObject.IsActive()) {
    SwapBoxes(LegendaryObject, NormalObject, kNormalScale);
  } else if (NormalObject.IsActive() && normal == 0) {
    SwapBoxes(NormalObject, LegendaryObject, kLegendaryScale);
  }
}

void LootBoxView::SwapBoxes(const Node& leaving, const Node& coming, float coming_scale) {
  leaving.ScaleTo(0, 0.3f).SetEase(Ease::InBack).OnComplete(WhileAlive([this, coming, coming_scale] {
    ChooseTheBox();
    coming.ScaleTo(coming_scale, 0.3f).SetEase(Ease::OutBack);
    DisabledBox.ScaleTo(kDisabledScale, 0.3f).SetEase(Ease::OutBack);
    AudioService::instance->PlaySound(Clips::Woosh);
  }));
}

void LootBoxView::ChooseTheBox() const {
  const auto& [normal, legendary] = Core().numberOfOwnedLootBoxes();
  DisabledBox.SetActive(normal + legendary < 1);
  LegendaryObject.SetActive(normal + legendary >= 1 && normal < 1);
  NormalObject.SetActive(normal >= 1);
}

void LootBoxView::OnAnyNumberOfOwnedLootBoxes(CoreEntity&, int normal, int legendary) {
  ShowShopButtons(normal, legendary);
  ShowBadges(normal, legendary);
}

void LootBoxView::ShowShopButtons(int normal, int legendary) const {
  ShopOpenObject_Normal.SetActive(normal >= 1);
  ShopOpenObject_Legendary.SetActive(legendary >= 1);
  ShopNotif.SetActive(normal >= 1 || legendary >= 1);
  NumberOfLootboxesObject.SetActive(normal >= 1 || legendary >= 1);
  ShowReadiness(Shop_Normal_LootBox, normal >= 1);
  ShowReadiness(Shop_Legendary1_LootBox, legendary >= 1);
  ShowReadiness(Shop_Legendary2_LootBox, legendary >= 1);
  LanguageService::SetText(ShopOpenObject_Normal, box_panel_texts::OpenBoxes(normal));
  LanguageService::SetText(ShopOpenObject_Legendary, box_panel_texts::OpenBoxes(legendary));
}

void LootBoxView::ShowBadges(int normal, int legendary) const {
  const bool any = normal + legendary >= 1;
  SetActive({MenuIcon_LootboxAvailable, MenuNotif, LootboxPanelInsideNotif}, any);
  if (!any) return ShopNotif.SetActive(false);
  for (const Handle& label : NumberOfOwnedLootBoxesText) {
    LanguageService::SetAllLanguagesString(label, box_panel_texts::BoxCount(normal, legendary));
  }
}

// The bonuses last for the rest of the run, and so do their badges.
void LootBoxView::OnAnyLootBoxNewRewardMoreLeaguePoints(CoreEntity&, int percent) {
  MoreLeaguePointsParent.SetActive(true);
  LanguageService::SetAllLanguagesString(MoreLeaguePointsText, "+" + Percent(percent));
}

void LootBoxView::OnAnyLootBoxNewRewardTenPercentMoreReward(CoreEntity&, int percent) {
  MoreGoldParent.SetActive(true);
  LanguageService::SetText(MoreGoldText, box_panel_texts::kMoreCoins.With(percent));
}

Routine LootBoxView::ShowPrizes(bool is_show) {
  prizes_shown_ = is_show;
  ShuffleCards();
  SubLootsBgImage.SetOpacity(0);
  if (is_show) {
    for (SubLootView* card : cards_) {
      card->node().ScaleTo(1, 0.35f).SetEase(Ease::OutBack);
      co_await Seconds(0.25f);
    }
    co_await Seconds(0.25f);
    SubLootsBgImage.FadeTo(1, 0.5f);
  } else {
    SubLootsBgImage.FadeTo(0, 0.5f);
    for (SubLootView* card : cards_) {
      card->node().ScaleTo(0, 0.25f).OnComplete(card->WhileAlive([card] { card->ResetMe(); }));
      co_await Seconds(0.05f);
    }
  }
}

// A fresh order each time, and each card in the slot of its place in it.
void LootBoxView::ShuffleCards() {
  for (int i = 0; i < std::ssize(cards_); ++i) std::swap(cards_[i], cards_[Random().Range(i, std::ssize(cards_))]);
  for (int place = 0; place < std::ssize(cards_); ++place) {
    for (const auto& slot : SubLootParents) {
      if (slot->Id != place) continue;
      const Node& card = cards_[place]->node();
      card.SetParent(slot);
      card.SetPosition(slot.Size() / 2);
    }
  }
}

std::vector<Node> LootBoxView::ActiveBoxes() const {
  std::vector<Node> active;
  for (const Node& box : Animators) {
    if (box.IsActive()) active.push_back(box);
  }
  return active;
}

// The box is pressed: it opens a normal box while there is one, else a legendary one, once the title data is in.
void DraggableLootBox::OnClickedFromTop() {
  Openable = Core().hasPlayfabLootboxChances() && Core().hasPlayfabLootBoxShopData();
  const auto& [normal, legendary] = Core().numberOfOwnedLootBoxes();
  if (normal < 1 && legendary < 1) return ShowPopUp(box_panel_texts::kNoBox, 5);
  if (!std::exchange(Openable, false)) return ShowPopUp(box_panel_texts::kDataMissing, 5);
  SetPressable(false);
  AskToOpen(normal >= 1 ? LootboxQualityType::Normal : LootboxQualityType::Legendary);
}

void DraggableLootBox::ResetMe() {
  node().SetActive(true);
  SetPressable(true);
}

void LootBoxPanelMonoHandler::OnEnable() {
  if (LootBoxView::instance) LootBoxView::instance->OnLootboxPanelOpen();
}

void LootBoxPanelMonoHandler::OnDisable() {
  if (std::exchange(firstTime, false)) return;
  Log::Info("isSendCollectionDataToPlayfab: 2");
  Core().CreateEntity().isSendCollectionDataToPlayfab(true);
}

REGISTER_VIEW(LootBoxView);
REGISTER_VIEW(DraggableLootBox);
REGISTER_VIEW(LootBoxPanelMonoHandler);

}  // namespace dicehaven
