/*
 * Shows one drawn reward on a face-down card, settles it when the card is tapped and then turns
 * the card over. The card enters itself under its id in `Start`; `OnSubLoot` and `OnLootType` then
 * link the entity and fill the face. A tap runs effects and payment at once and raises a flag on
 * the entity, and `OnOnSubLootBoxClicked` answers that flag by marking the entity opened and
 * starting the turn. `Quality` is the state shared between these steps: it is set while the reward
 * is shown and picks the frame, the sounds and the face sprite afterwards. `ResetMe` must run
 * before the card can serve another box.
 */
#include "meta/economy/lootbox_view/sub_loot_view.h"

#include <algorithm>

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "base/log.h"
#include "base/number_text.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/mascot/bartender.h"
#include "kit/windows/my_particles.h"
#include "meta/collection/collection_service.h"
#include "meta/economy/lootbox/sub_loot_cards.h"
#include "meta/economy/lootbox_view/box_panel_texts.h"
#include "meta/economy/lootbox_view/lootbox_view.h"
#include "meta/economy/purse_views.h"
#include "meta/progression/experience_view.h"

namespace dicehaven {
namespace {

// The item kinds, in the order of the card's golden marks.
struct ItemReward {
  LootType kind;
  CollectionItemType item;
};
// A row's position is also the index into `ItemGoldenMarks`: Emoji is in row 2, so a golden emoji
// lights mark 2. Reordering the rows means reordering the marks in the same way.
constexpr ItemReward kItemRewards[] = {
    {LootType::CheckerSet, CollectionItemType::CheckerSet},
    {LootType::Avatar, CollectionItemType::Avatar},
    {LootType::Emoji, CollectionItemType::Sticker},
    {LootType::Title, CollectionItemType::Title},
};

// The kinds that show a currency picture, in the order of the card's pictures.
constexpr LootType kCurrencyKinds[] = {LootType::Ticket, LootType::TenPercentMoreReward,
                                       LootType::Xp,     LootType::MoreLeaguePoints,
                                       LootType::Coins,  LootType::Xp_BattlePass};

// The presence of the key is what counts here, not its value: showing a reward deletes it.
constexpr char kUsedVideoKey[] = "HasUsedVideoButtonForCurrentLootBox";
constexpr float kFaceDown = 180;

// The result points into the table itself, so that `OnGolden` can subtract the table's start from
// it to get the row number.
const ItemReward* FindItemReward(LootType kind) {
  const auto* found = std::ranges::find(kItemRewards, kind, &ItemReward::kind);
  return found == std::end(kItemRewards) ? nullptr : found;
}

// Null when the kind has no currency picture.
const Node* CurrencyPictureOf(LootType kind, const std::vector<Node>& pictures) {
  // Coins are at place 4 and so take picture 4. A kind outside the table gets place 6, one past
  // its end, which the size check turns into null as long as there are no more than six pictures.
  const auto place = std::ranges::find(kCurrencyKinds, kind) - std::begin(kCurrencyKinds);
  return place < std::ssize(pictures) ? &pictures[place] : nullptr;
}

}  // namespace

SubLootView::~SubLootView() { SubLootCards::Leave(*this); }

void SubLootView::Create() {
  MyButton.OnClick([this] { OnClicked(); });
}

void SubLootView::Start() { SubLootCards::Enter(id, *this); }

// Links the entity before its reward is known. A tap at this point does nothing, because
// `OnClicked` also wants a loot type.
void SubLootView::OnSubLoot(CoreEntity& entity, int) { LinkedEntity = entity; }

// Showing the drawn reward, face down.
void SubLootView::OnLootType(CoreEntity& entity, LootType type, int index) {
  LinkedEntity = entity;
  // The same card serves box after box, so the marks of the last reward go before those of the new
  // one are lit.
  ClearPrize();
  const bool is_item = FindItemReward(type) != nullptr;
  const Node* currency_picture = CurrencyPictureOf(type, CurrencyPictures);
  Prize_Currency_Parent_Object.SetActive(currency_picture != nullptr);
  if (Prefs::HasKey(kUsedVideoKey)) Prefs::DeleteKey(kUsedVideoKey);
  ProgressParent.SetActive(is_item);
  LanguageService::SetAllLanguagesString(PrizeText, "");
  // A title leaves the caption green, so the next reward has to start from white again.
  PrizeText.Set("color", Rgba::White());

  if (currency_picture) currency_picture->SetActive(true);
  if (type == LootType::NormalLootBox) Prize_NormalBox_Object.SetActive(true);
  // A rarity that comes with the kind is set here; for an item, `ShowItem` runs later and puts the
  // item's own quality in its place.
  if (const auto rarity = box_panel_texts::RewardRarity(type)) {
    Quality = *rarity;
    LanguageService::SetText(PrizeText, box_panel_texts::RewardCaption(type, index));
  }
  if (is_item) {
    // For an item kind the index is the item's id, not an amount.
    if (const CollectionItemView* item = ItemOf(type, index)) ShowItem(*item, type);
  }
  // Both labels are filled whatever the kind is. They belong to the two experience pictures, so
  // the number matters just when one of those is lit.
  LanguageService::SetAllLanguagesString(XpAmount, "+" + std::to_string(index));
  LanguageService::SetAllLanguagesString(FestivalAmount, "+" + std::to_string(index));
  // Has to follow both branches above, since either may change `Quality`.
  ShowRarity();
  // What came in the same frame as the reward.
  if (entity.isGolden()) OnGolden(entity);
  // `ClearPrize` has just hidden the duplicate sign, so it is put back from the component, even if
  // its own event came first.
  if (entity.hasDuplicateLootCreditReward())
    OnDuplicateLootCreditReward(entity, entity.duplicateLootCreditReward().Value);
  if (entity.isSubLootOpened()) {
    // Turned before the game last stopped: it stays turned, and pays nothing again.
    pressed_ = true;
    MyButton.SetInteractable(false);
    BgImage_AfterRotate.SetSprite(FaceSprites[static_cast<int>(Quality)]);
    // Jumps straight to the state that `TurnOver` ends in, with no routine, no waits and no coin
    // flight.
    RotatingTransform.SetTurn(0);
    SetActive(ObjectsThatNeedToBeOffAfterTransform, false);
    SetActive(ObjectsThatNeedToBeOnAfterTransform, true);
  }
}

// Every mark of the reward before, golden ones of every kind included.
void SubLootView::ClearPrize() {
  DuplicatedObject.SetActive(false);
  SetActive(CurrencyPictures, false);
  SetActive({Prize_CheckerSet_Object, Prize_Avatar_Object, Prize_Sticker_Object, Prize_Title_Object,
             Prize_NormalBox_Object, Prize_SHARED_Golden, GeneralGoldenSign},
            false);
  SetActive(ItemGoldenMarks, false);
  if (instantiated_checker_set_object_) instantiated_checker_set_object_.Destroy();
  // Emptied so that the next call does not destroy the same backdrop twice.
  instantiated_checker_set_object_ = {};
}

void SubLootView::ShowItem(const CollectionItemView& item, LootType kind) {
  Quality = item.GetCurrentQuality();
  if (item.LinkedEntity) {
    const CoreEntity& entity = *item.LinkedEntity;
    // An item without a progress component counts as having 0.
    OnCollectionItemProgress(entity, entity.hasCollectionItemProgress() ? entity.collectionItemProgress().amount : 0);
  }
  // Comes before the switch because a title replaces this caption with its own words.
  LanguageService::SetText(PrizeText, box_panel_texts::RewardCaption(kind, 0));
  switch (kind) {
    case LootType::CheckerSet:
      Prize_CheckerSet_Object.SetActive(true);
      // Made anew for each checker set shown, and kept in the field so that `ClearPrize` can
      // destroy it.
      instantiated_checker_set_object_ = CheckerSetBackdrop.Instantiate(Face);
      instantiated_checker_set_object_.SetSiblingIndex(3);
      Prize_CheckerSet_Image.SetSize({200, 200});
      // A cast to a reference throws if the item is of another type, so the pairs in
      // `kItemRewards` must match the views named in these cases.
      Prize_CheckerSet_Image.SetSprite(dynamic_cast<const CheckerSetView&>(item).BlackImage);
      break;
    case LootType::Avatar:
      Prize_Avatar_Object.SetActive(true);
      Prize_Avatar_Image.SetSprite(dynamic_cast<const AvatarView&>(item).MyImage);
      break;
    case LootType::Emoji:
      Prize_Sticker_Object.SetActive(true);
      Prize_Sticker_Image.SetSprite(dynamic_cast<const EmojiView&>(item).MyImage);
      break;
    // Titles alone get here, since `ShowItem` is called just for the four kinds of `kItemRewards`.
    default:
      // A title's card reads its words, in the player's language, in green.
      Prize_Title_Object.SetActive(true);
      LanguageService::SetText(PrizeText, item.MyText);
      PrizeText.Set("color", Rgba{0, 1, 0, 1});
      break;
  }
}

void SubLootView::ShowRarity() const {
  for (size_t rarity = 0; rarity < RarityFrames.size(); ++rarity) {
    // Exactly the frame whose index equals the number of `Quality` is lit, so the frames must keep
    // the order of the enum.
    RarityFrames[rarity].SetActive(static_cast<int>(rarity) == static_cast<int>(Quality));
  }
}

void SubLootView::OnCollectionItemProgress(const CoreEntity& item, int amount) {
  const int cap = item.itemProgressCap().amount;
  // Kept for `OnRefreshView`, which gets no amounts of its own.
  cap_ = cap;
  LanguageService::SetAllLanguagesString(ProgressText, Grouped(amount) + "/" + Grouped(cap));
  // 30 of 120 fills a quarter of the bar; a cap of 0 leaves it empty instead of dividing by zero.
  ProgressImage.SetFill(cap > 0 ? static_cast<float>(amount) / static_cast<float>(cap) : 0);
  Log::Info("OnCollectionItemProgress happened on: {}", node().Get("objectName").As<std::string>());
}

void SubLootView::OnGolden(CoreEntity& entity) {
  GeneralGoldenSign.SetActive(true);
  // If the golden flag arrives before the loot type, the general sign is lit alone; `OnLootType`
  // calls this again once the kind is known.
  if (!entity.hasLootType()) return;
  const ItemReward* item = FindItemReward(entity.lootType().Type);
  (item ? ItemGoldenMarks.at(item - std::begin(kItemRewards)) : Prize_SHARED_Golden).SetActive(true);
}

void SubLootView::OnDuplicateLootCreditReward(CoreEntity&, int value) {
  DuplicatedObject.SetActive(true);
  DuplicatedRewardText.As<Node>().SetActive(true);
  LanguageService::SetAllLanguagesString(DuplicatedRewardText, Grouped(value));
}

// The tap: sounds and effects by rarity, what is paid now, and the flag that turns the card in the next pass.
void SubLootView::OnClicked() {
  // `pressed_` covers the gap between the tap and the pass that sets `isSubLootOpened`; after that
  // the entity itself refuses. A reset card has no entity and ignores taps too.
  if (pressed_ || !LinkedEntity || !LinkedEntity->hasLootType() || LinkedEntity->isSubLootOpened()) return;
  pressed_ = true;
  PlayEffects();
  PayAtTheTap(LinkedEntity->lootType().Type, LinkedEntity->lootType().Index);
  LinkedEntity->isOnSubLootBoxClicked(true);
  AudioService::instance->PlaySound(Clips::Woosh);
}

void SubLootView::PlayEffects() const {
  AudioService& audio = *AudioService::instance;
  switch (Quality) {
    case ProductQuality::Normal: return audio.PlaySound(Clips::LootBox_Card_Common);
    case ProductQuality::Rare: return audio.PlaySound(Clips::LootBox_Card_Rare);
    case ProductQuality::Epic:
      MyParticles::instance->Happy.Play();
      HitParticle.Play();
      // The callback captures nothing of the card, so it does not matter if the card is reset or
      // gone by the time the sound ends.
      return audio.PlaySoundAndDoActionAtTheEnd(Clips::LootBox_Card_Epic,
                                                [] { AudioService::instance->PlaySound(Clips::Cheer); });
    // The offset below is tied to the clip's length: 1.3 s plus 3.33 s makes about 4.63 s. A clip
    // of another length would need another offset.
    case ProductQuality::Legendary:
      LootBoxView::instance->bartender->ShowClapClip();
      MyParticles::instance->Happy.Play();
      HitParticle.Play();
      // Counted back from the end of the fanfare's ringing: the cheer and the burst come 1.3 s into it, just before
      // the horns' last chord.
      return audio.PlaySoundAndDoActionAtTheEnd(
          Clips::LootBox_Card_Legendary,
          [] {
            AudioService::instance->PlaySound(Clips::Cheer);
            AudioService::instance->PlaySound(Clips::Explode);
          },
          -3.33f);
  }
}

// What the draw left to the tap; coins, bonuses and boxes were paid when they were drawn.
void SubLootView::PayAtTheTap(LootType kind, int amount) {
  switch (kind) {
    case LootType::CheckerSet:
    case LootType::Avatar:
    case LootType::Emoji:
    case LootType::Title:
      // Here `amount` is the item's id. Nothing is added to the item: its present progress is just
      // read for the animation.
      if (const CollectionItemView* item = ItemOf(kind, amount); item && item->LinkedEntity) {
        const CoreEntity& entity = *item->LinkedEntity;
        ShowUnlockAnimation(entity.hasCollectionItemProgress() ? entity.collectionItemProgress().amount : 0,
                            entity.itemProgressCap().amount);
      }
      if (kind == LootType::Avatar) HitParticle.Play();
      return;
    // The amount is added to the present count, so 5 tickets and a reward of 2 make 7.
    case LootType::Ticket: return Core().ReplaceTicket(Core().ticket().Value + amount);
    case LootType::Xp:
      // The start point is set before the updater is created, so that it is already in place when
      // the experience is handled.
      ExperienceView::instance->FloatingXpStart = node();
      Core().CreateEntity().AddExperienceUpdater(amount);
      return;
    case LootType::Xp_BattlePass: Core().CreateEntity().AddBpIncreaseProgress(amount); return;
    default: return AudioService::instance->PlaySound(Clips::Pand);
  }
}

// The turn, in the pass after the tap.
void SubLootView::OnOnSubLootBoxClicked(CoreEntity& entity) {
  MyButton.SetInteractable(false);
  // This mark is what `OnLootType` checks to show the card already turned and not let it be paid
  // again.
  entity.isSubLootOpened(true);
  BgImage_AfterRotate.SetSprite(FaceSprites[static_cast<int>(Quality)]);
  StartRoutine(TurnOver(entity.hasDuplicateLootCreditReward()));
}

Routine SubLootView::TurnOver(bool has_duplicate) {
  co_await RotatingTransform.TurnTo(0, 0.5f).SetEase(Ease::InOutSine);
  co_await Seconds(0.25f);
  // The objects change over 0.25 s after the half-second turn has ended. A duplicate's coin sets
  // off another 0.5 s later, 1.25 s after the start.
  SetActive(ObjectsThatNeedToBeOffAfterTransform, false);
  SetActive(ObjectsThatNeedToBeOnAfterTransform, true);
  co_await Seconds(0.5f);
  if (has_duplicate) co_await FlyDuplicateCoin();
}

// The coins of a duplicate were paid when it was drawn: this only shows them going to the counter.
Routine SubLootView::FlyDuplicateCoin() {
  // The last flight left the coin at the counter, faded out and at scale 0, so place, opacity and
  // scale are all set again before it shows.
  DupCoin.SetWorldPosition(DupCoinPos.WorldPosition());
  DupCoin.SetOpacity(1);
  DupCoin.SetScale(0);
  DupCoin.SetActive(true);
  // Not awaited: the growth takes 0.4 s within the 0.5 s pause that follows.
  DupCoin.ScaleTo(1, 0.4f).SetEase(Ease::OutBack);
  co_await Seconds(0.5f);
  AudioService::instance->PlaySound(Clips::XP_eanr);
  co_await DupCoin.ScaleTo(1.3f, 0.5f);
  co_await DupCoin.MoveToWorld(CreditView::instance->counters.Destination().WorldPosition(), 0.5f);
  DupCoin.FadeTo(0, 0.3f);
  co_await DupCoin.ScaleTo(0, 0.3f);
  DupCoin.SetActive(false);
  AudioService::instance->PlaySound(Clips::CreditsCollected);
}

void SubLootView::ShowUnlockAnimation(int progress, int needed) {
  prog_ = progress;
  cap_ = needed;
  GameController::instance->DoActionWithDelay(
      0.5f, WhileAlive([] { AudioService::instance->PlaySound(Clips::Special_Offer); }));
  // Progress of 40 out of 50 gets just the delayed sound; 50 out of 50 also changes the text and
  // plays the burst.
  if (progress == needed) StartRoutine(ShowUnlocked());
}

Routine SubLootView::ShowUnlocked() {
  const Node text = ProgressText.As<Node>();
  // Awaited so that the words change while the text is at scale 0 and cannot be seen.
  co_await text.ScaleTo(0, 0.3f);
  LanguageService::SetText(ProgressText, box_panel_texts::kUnlocked);
  text.ScaleTo(1, 0.3f).SetEase(Ease::OutElastic);
  const Particles& burst = LootBoxView::instance->ItemUnlockSuccessfulParticleSystem;
  // The burst belongs to the panel and is shared by its cards, so it is moved to this card's text
  // before it plays.
  burst.SetWorldPosition(text.WorldPosition());
  burst.Play();
}

// A legendary box raised this item to its cap after it was drawn.
void SubLootView::OnRefreshView(CoreEntity&) {
  // Passing the cap as the progress as well makes the two equal, which starts the unlock: a cap of
  // 50 gives 50 of 50.
  ShowUnlockAnimation(cap_, cap_);
  ProgressImage.FillTo(1, 0.1f);
  Log::Info("OnCollectionItemProgress (OnRefreshView) happened on: {}", node().Get("objectName").As<std::string>());
}

void SubLootView::ResetMe() {
  // Comes first, so that a turn or coin flight still waiting cannot resume and undo the resets
  // below.
  StopAllRoutines();
  DuplicatedObject.SetActive(false);
  DupCoin.SetActive(false);
  SetActive(ObjectsThatNeedToBeOffAfterTransform, true);
  SetActive(ObjectsThatNeedToBeOnAfterTransform, false);
  RotatingTransform.SetTurn(kFaceDown);
  MyButton.SetInteractable(true);
  // From here taps are ignored until a new sub-loot is linked. The old prize stays on the face
  // until `OnLootType` clears it.
  LinkedEntity = nullptr;
  pressed_ = false;
}

CollectionItemView* SubLootView::ItemOf(LootType kind, int id) const {
  const ItemReward* reward = FindItemReward(kind);
  // The table translates the loot kind into the collection's type: an Emoji reward with id 3 is
  // looked up as Sticker 3.
  return reward ? DorrikCollectionService::instance->Find(reward->item, id) : nullptr;
}

REGISTER_VIEW(SubLootView);
REGISTER_VIEW(SubLootParent);

}  // namespace dicehaven
