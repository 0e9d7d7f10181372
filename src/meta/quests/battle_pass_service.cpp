/*
 * Turns the season's reward table into reward entities, pays what is claimed and shows the
 * winnings. The table is read once, giving one entity for each track of a row, and the cards
 * listen to those entities. A claim marks the entity as no longer available, pays by type and then
 * writes the id into the season's record. Credits and tickets show as flying coins, while the
 * other kinds go through the claimed pop-up. That pop-up is one set of scene nodes used again for
 * each reward, so each showing has to set all of its parts.
 */
#include "meta/quests/battle_pass_service.h"

#include <algorithm>

#include "app/ad_networks/ad_player.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/random.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_services.h"
#include "meta/economy/currency_flights.h"
#include "meta/progression/achievements/achievement_ledger.h"
#include "meta/quests/battle_pass/battle_pass_view.h"
#include "meta/quests/battle_pass/bp_service_2025.h"
#include "meta/quests/battle_pass/reward_table.h"

namespace dicehaven {
namespace {

using Type = BattlePassRewardType;

// Null when no card has the id; with duplicates, the first one added is found.
BattlePassRewardCard* CardOf(const std::vector<BattlePassRewardCard*>& cards, int id) {
  const auto found = std::ranges::find(cards, id, &BattlePassRewardCard::CardId);
  return found == cards.end() ? nullptr : *found;
}

// A null card is allowed: the entity is made all the same and can be claimed before its card
// exists.
void AddReward(BattlePassRewardCard* card, const BattlePassRewardRow& row, const BattlePassRewardRow::Reward& reward,
               RewardUnlockType track) {
  CoreEntity& entity = Core().CreateEntity();
  // Heard before it is set, so that the card draws it at the end of this frame. A card made later hears it then.
  if (card) entity.Listen(*card);
  entity.AddBattlePassReward(row.id, row.level, reward.type, reward.id_or_amount, row.rarity, track);
}

// Both counts are replaced together, so the one that does not change has to be passed on too. With
// 3 normal and 1 legendary, (1, 0) gives 4 and 1.
void AddRewardBoxes(int normal, int legendary) {
  CoreContext& core = Core();
  const auto& boxes = core.numberOfOwnedLootBoxes();
  core.ReplaceNumberOfOwnedLootBoxes(boxes.Value_Normal + normal, boxes.Value_Legendary + legendary);
}

// They burst out as they are added.
void AddRewardVouchers(int amount, RewardRarity rarity) {
  Core().CreateEntity().AddIncreaseVoucherAmount(amount, rarity);
  // The rarity's number is the index, so these entries have to follow the order of RewardRarity
  // and cover each of its values.
  constexpr ProductQuality kQualityOf[] = {ProductQuality::Normal, ProductQuality::Rare, ProductQuality::Epic,
                                           ProductQuality::Legendary};
  CreditCoinsParent::instance->ShowVoucherCoins(amount, kQualityOf[static_cast<size_t>(rarity)]);
}

// What the reward-claimed pop-up shows of a paid reward; no picture is no pop-up.
struct Shown {
  Sprite picture;
  bool is_checker_set = false;
  Sprite second;
  bool is_title = false;
  LocalizedText title;
  bool is_dice_set = false;
};

}  // namespace

REGISTER_VIEW(BattlePassService);

// The list keeps the card's address, not a copy, so the card has to outlive its use there.
void BattlePassService::AddRewardCard(BattlePassRewardCard& card, RewardUnlockType track) {
  (track == RewardUnlockType::Premium ? RewardsViewList : FreeRewardsViewList).push_back(&card);
}

void BattlePassService::CreateEssentials(FestivalMode mode) {
  if (CreatedEssentials) return;
  // Set before the table is read, so a missing file is not tried again in the same run. RewardOf
  // then searches and finds nothing, instead of stopping at the flag.
  CreatedEssentials = true;
  const std::optional<std::string> text = BattlePassRewardTableText(mode);
  if (!text) return;
  for (const BattlePassRewardRow& row : ReadBattlePassRewardTable(*text)) {
    const std::pair<RewardUnlockType, const BattlePassRewardRow::Reward*> tracks[] = {
        {RewardUnlockType::Premium, &row.premium}, {RewardUnlockType::Free, &row.free}};
    for (const auto& [track, reward] : tracks) {
      // Asks for a panel of this id, not for a card: a panel without a card yet still gets its
      // reward. A row without a panel logs twice, once for each track.
      if (!HasRewardPanel(row.id)) {
        Log::Warning("No {} card has the id {} of {}: that reward is not paid", EnumName(track), row.id,
                     BattlePassRewardTableName(mode));
        continue;
      }
      AddReward(CardOf(track == RewardUnlockType::Premium ? RewardsViewList : FreeRewardsViewList, row.id), row,
                *reward, track);
    }
  }
}

CoreEntity* BattlePassService::RewardOf(int id, RewardUnlockType track) const {
  if (!CreatedEssentials) return nullptr;
  for (CoreEntity& reward : Core().GetGroup(CoreMatcher::BattlePassReward)) {
    const auto& shown = reward.battlePassReward();
    // A row's two rewards share the id, so the track is needed to tell them apart.
    if (shown.Id == id && shown.UnlockType == track) return &reward;
  }
  return nullptr;
}

// Two things are looked at separately: the flags and the id choose what is paid, while the track
// of `reward` chooses where the claim is recorded. With both flags set, the first match in the
// group is paid and the other is not.
void BattlePassService::ClaimBattlePassReward(int id, bool is_premium, bool is_free, CoreEntity& reward) {
  CoreContext& core = Core();
  // Taken off before paying, so that the reward no longer counts as claimable while its pay is
  // worked out.
  reward.isRewardAvailable(false);
  core.isGlobalLoading(false);
  const RewardUnlockType track = reward.battlePassReward().UnlockType;
  CoreEntity* paid = nullptr;
  for (CoreEntity& candidate : core.GetGroup(CoreMatcher::BattlePassReward)) {
    const auto& data = candidate.battlePassReward();
    if (data.Id == id && ((data.UnlockType == RewardUnlockType::Free && is_free) ||
                          (data.UnlockType == RewardUnlockType::Premium && is_premium))) {
      paid = &candidate;
      break;
    }
  }
  if (paid) Pay(paid->battlePassReward().Type, paid->battlePassReward().IdOrAmount);
  NewSavingSystem(id, track);
}

// Credits and tickets return early because their coin flights are the whole show. The other kinds
// grant first and fill `shown`, and the end of the method turns that into the pop-up and its
// sound.
void BattlePassService::Pay(BattlePassRewardType type, int amount) {
  CoreContext& core = Core();
  Shown shown;
  switch (type) {
    case Type::Credit: {
      core.CreateEntity().AddIncreaseCredit(amount);
      CreditCoinsParent& flights = *CreditCoinsParent::instance;
      flights.ShowAllCoins = true;
      flights.ShowCoins(node());
      return;
    }
    case Type::Ticket: {
      core.ReplaceTicket(core.ticket().Value + amount);
      CreditCoinsParent& flights = *CreditCoinsParent::instance;
      flights.ShowAllCoins = true;
      flights.ShowTicketCoins();
      return;
    }
    case Type::Avatar:
      // The unlock comes before the search for the view, so an item without a view is still
      // granted and only its picture is missing. Checker sets, titles and stickers follow the same
      // order.
      core.CreateEntity().AddAvatarUnlocker(amount);
      if (const AvatarView* avatar = AvatarService::instance->Find(amount)) shown.picture = avatar->MyImage;
      break;
    case Type::CheckerSet:
      core.CreateEntity().AddUnlockCheckerSet(amount);
      if (const CheckerSetView* set = CheckerSetService::instance->Find(amount)) {
        shown = {.picture = set->WhiteImage, .is_checker_set = true, .second = set->BlackImage};
      }
      break;
    case Type::Title:
      core.CreateEntity().AddUnlockTitle(amount);
      if (const TitleView* title = TitleService::instance->Find(amount)) {
        // Titles share one picture; the title's own words go on the ribbon.
        shown = {.picture = BpReward_Title, .is_title = true, .title = title->MyText};
      }
      break;
    case Type::Sticker:
      core.CreateEntity().AddUnlockEmoji(amount);
      if (const EmojiView* sticker = EmojiService::instance->Find(amount)) shown.picture = sticker->MyImage;
      break;
    // A reward of boxes gives one box, whatever its number says.
    case Type::NormalLootBox:
      AddRewardBoxes(1, 0);
      shown.picture = BpReward_NormalLootBox;
      break;
    case Type::LegendaryLootBox:
      AddRewardBoxes(0, 1);
      shown.picture = BpReward_LegendaryLootBox;
      break;
    case Type::NormalVoucher:
      AddRewardVouchers(amount, RewardRarity::Common);
      shown.picture = BpReward_NormalVoucher;
      break;
    case Type::RareVoucher:
      AddRewardVouchers(amount, RewardRarity::Rare);
      shown.picture = BpReward_RareVoucher;
      break;
    case Type::EpicVoucher:
      AddRewardVouchers(amount, RewardRarity::Epic);
      shown.picture = BpReward_EpicVoucher;
      break;
    case Type::LegendaryVoucher:
      AddRewardVouchers(amount, RewardRarity::Legendary);
      shown.picture = BpReward_LegendaryVoucher;
      break;
    case Type::DiceSet:
      // With a view, the unlock uses the view's own Id; without one, the table's number is used as
      // it is.
      if (const DiceSetView* dice = DiceSetService::instance->Find(amount)) {
        core.CreateEntity().AddDiceSetUnlocker(dice->Id);
        // Two faces, drawn one by one, so they may be the same.
        const Sprite first = dice->MySprites[Random().Range(0, 6)];
        shown = {.picture = first, .second = dice->MySprites[Random().Range(0, 6)], .is_dice_set = true};
      } else {
        core.CreateEntity().AddDiceSetUnlocker(amount);
      }
      break;
  }
  // Reached after the grant, so the reward is paid even though no pop-up and no sound follow.
  if (!shown.picture)
    return Log::Warning("No item of kind {} has the id {}: its reward shows nothing", EnumName(type), amount);
  ShowRewardClaimedAnimation(shown.picture, shown.is_checker_set, shown.second, shown.is_title, shown.title,
                             shown.is_dice_set);
  AudioService::instance->PlaySound(Clips::BattlePass_Reward_Open);
}

// Reads the whole record, adds the id and writes it all back. The first claim under a key starts
// from the default record, since nothing is stored yet.
void BattlePassService::NewSavingSystem(int id, RewardUnlockType type) {
  if (BPservice2025::GetCurrentYearBpPrefsKey().empty()) return;
  BattlePassRecord record = BPservice2025::CurrentRecord();
  record.Claim(type, id);
  BPservice2025::Store(record);
}

void BattlePassService::SetUnclaimedRewardMark(const Node& mark) {
  unclaimed_reward_mark_ = mark;
  ShowUnclaimedRewardMark();
}

bool BattlePassService::HasUnclaimedReward() const {
  return Core().GetGroup(CoreMatcher::AllOf(CoreMatcher::BattlePassReward, CoreMatcher::RewardAvailable)).Count() > 0;
}

// Shows the state at the moment of the call, so it has to be called again after rewards change.
// Without a mark handed in, it does nothing.
void BattlePassService::ShowUnclaimedRewardMark() {
  if (unclaimed_reward_mark_) unclaimed_reward_mark_.SetActive(HasUnclaimedReward());
}

// Shown during the battle pass of its own season alone; before any pass it keeps what its scene says.
class BattlePassSpecificObject final : public View, public IAnyBattlePassNameListener {
  void Start() override {
    const std::string mode = Field("myMode");
    if (const auto parsed = ParseEnum<FestivalMode>(mode)) {
      // On a name that does not parse, MyMode stays None, and the object is hidden once a pass of
      // any real season is announced.
      MyMode = *parsed;
    } else {
      Log::Warning("An object of one season names no season: \"{}\"", mode);
    }
    Core().Listen(*this);
  }
  void OnAnyBattlePassName(CoreEntity&, FestivalMode name) override { node().SetActive(name == MyMode); }

  FestivalMode MyMode = FestivalMode::None;
};
REGISTER_VIEW(BattlePassSpecificObject);

// Only the first match changes: "3-5-5" with "5" replaced by "0" gives "3-0-5".
std::optional<std::string> BattlePassService::ReplaceRewardString(const std::string& main, const std::string& old,
                                                                  const std::string& newx) {
  return ReplaceFirstItem(main, old, newx);
}

// The nodes still hold the last reward's look, so each part is switched on or off here, not only
// on. Otherwise a sticker shown after a title would keep the ribbon.
void BattlePassService::ShowRewardClaimedAnimation(const Sprite& sprite, bool is_checker_set,
                                                   const Sprite& checker_set_black_sprite, bool is_title,
                                                   const LocalizedText& title, bool is_dice_set,
                                                   const LocalizedText& what) {
  picture_.SetSprite(sprite);
  second_picture_.SetActive(is_checker_set || is_dice_set);
  if (is_checker_set || is_dice_set) second_picture_.SetSprite(checker_set_black_sprite);
  for (const Node& decoration : checker_set_decorations_) decoration.SetActive(is_checker_set);
  title_ribbon_.SetActive(is_title);
  header_.SetActive(!is_title);
  if (is_title) LanguageService::SetText(title_words_, title);
  // The ribbon wins over the count: a title hides `what` even when it has words. An empty English
  // text stands for no words at all.
  const bool counted = !is_title && !what.en.empty();
  what_words_.SetActive(counted);
  if (counted) LanguageService::SetText(what_words_, what);
  // What shows when, for how long, and how it leaves is the clip's. A clip's reward is paid while the ad still says
  // it was earned, and the pop-up would play out beneath it: it starts once the player has closed the ad.
  claim_animator_.Stop();
  // Ends a wait left by an earlier call, so that two rewards won under one ad do not both start
  // the clip when it closes. It ends the service's other routines as well.
  StopAllRoutines();
  When([] { return !AnAdCoversTheGame(); }, [this] { claim_animator_.Play("Claim_Reward"); });
}

}  // namespace dicehaven
