// The reward card that any feature asks for with `ShowGlobalReward`: the item of a collection, a box or a voucher in
// the reward-claimed pop-up, or the coins or tickets flying to their counters. The request lives with the windows
// below, which know no collection, so the card is drawn from up here.

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "kit/audio/audio_service.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_services.h"
#include "meta/economy/currency_flights.h"
#include "meta/quests/battle_pass/battle_pass_texts.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/shop/shop_product_texts.h"

namespace dicehaven {
namespace {

using Type = BattlePassRewardType;

// What the pop-up is asked to show. An empty picture is no card.
struct Card {
  Sprite picture;
  bool is_checker_set = false;
  Sprite second;
  bool is_title = false;
  LocalizedText title;
  bool is_dice_set = false;
  // The words of a counted reward, under its picture.
  LocalizedText what;
};

Card ItemCard(Type type, int id) {
  switch (type) {
    case Type::Avatar:
      if (const AvatarView* avatar = AvatarService::instance->Find(id)) return {.picture = avatar->MyImage};
      break;
    case Type::CheckerSet:
      if (const CheckerSetView* set = CheckerSetService::instance->Find(id))
        return {.picture = set->WhiteImage, .is_checker_set = true, .second = set->BlackImage};
      break;
    case Type::Title:
      if (const TitleView* title = TitleService::instance->Find(id))
        return {.picture = BattlePassService::instance->BpReward_Title, .is_title = true, .title = title->MyText};
      break;
    case Type::Sticker:
      if (const EmojiView* sticker = EmojiService::instance->Find(id)) return {.picture = sticker->MyImage};
      break;
    case Type::DiceSet:
      // Two faces of the set, drawn one by one, so they may be the same.
      if (const DiceSetView* dice = DiceSetService::instance->Find(id)) {
        const Sprite first = dice->MySprites[Random().Range(0, 6)];
        return {.picture = first, .second = dice->MySprites[Random().Range(0, 6)], .is_dice_set = true};
      }
      break;
    default: break;
  }
  return {};
}

// The quality of the vouchers of a reward of vouchers.
std::optional<ProductQuality> VoucherQualityOf(Type type) {
  switch (type) {
    case Type::NormalVoucher: return ProductQuality::Normal;
    case Type::RareVoucher: return ProductQuality::Rare;
    case Type::EpicVoucher: return ProductQuality::Epic;
    case Type::LegendaryVoucher: return ProductQuality::Legendary;
    default: return std::nullopt;
  }
}

Card StockCard(Type type, int count) {
  const BattlePassService& art = *BattlePassService::instance;
  switch (type) {
    case Type::NormalLootBox:
      return {.picture = art.BpReward_NormalLootBox, .what = shop_product_texts::kBoxes.For(count)};
    case Type::LegendaryLootBox:
      return {.picture = art.BpReward_LegendaryLootBox, .what = shop_product_texts::kLegendaryBoxes.For(count)};
    case Type::NormalVoucher:
      return {.picture = art.BpReward_NormalVoucher, .what = battle_pass_texts::kCommonVouchers.For(count)};
    case Type::RareVoucher:
      return {.picture = art.BpReward_RareVoucher, .what = battle_pass_texts::kRareVouchers.For(count)};
    case Type::EpicVoucher:
      return {.picture = art.BpReward_EpicVoucher, .what = battle_pass_texts::kEpicVouchers.For(count)};
    case Type::LegendaryVoucher:
      return {.picture = art.BpReward_LegendaryVoucher, .what = battle_pass_texts::kLegendaryVouchers.For(count)};
    default: return {};
  }
}

class GlobalRewardView final : public View, public IAnyShowGlobalRewardListener {
  void Start() override { Core().Listen(*this); }

  void OnAnyShowGlobalReward(CoreEntity&, BattlePassRewardType type, const std::string& extra_data) override {
    AudioService::instance->PlaySound(Clips::BattlePass_Reward_Open);
    const std::optional<int> number = ParseInt(extra_data);
    // Counted as 0, it would show the first item of the kind, which nobody has won.
    if (!number)
      return Log::Warning("A reward card of kind {} names no number: \"{}\"", static_cast<int>(type), extra_data);
    if (type == Type::Credit) {
      CreditCoinsParent::instance->ShowAllCoins = true;
      return CreditCoinsParent::instance->ShowCoins(node());
    }
    if (type == Type::Ticket) {
      CreditCoinsParent::instance->ShowAllCoins = true;
      return CreditCoinsParent::instance->ShowTicketCoins();
    }
    if (const std::optional<ProductQuality> vouchers = VoucherQualityOf(type))
      CreditCoinsParent::instance->ShowVoucherCoins(*number, *vouchers);
    Card card = ItemCard(type, *number);
    if (!card.picture) card = StockCard(type, *number);
    if (!card.picture) return Log::Warning("No reward card of kind {} has the id {}", static_cast<int>(type), *number);
    BattlePassService::instance->ShowRewardClaimedAnimation(card.picture, card.is_checker_set, card.second,
                                                            card.is_title, card.title, card.is_dice_set, card.what);
  }
};
REGISTER_VIEW(GlobalRewardView);

}  // namespace
}  // namespace dicehaven
