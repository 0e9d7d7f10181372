// The reward cards of the battle pass's page, and the mark of the current level on their strip.

#include <algorithm>
#include <charconv>

#include "app/game_controller.h"
#include "base/log.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_services.h"
#include "meta/quests/battle_pass/battle_pass_feature.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/battle_pass/battle_pass_texts.h"
#include "meta/quests/battle_pass/battle_pass_view.h"
#include "shell/language/language_service.h"

namespace dicehaven {
namespace {

using Type = BattlePassRewardType;

constexpr float kFillSeconds = 0.5f;
constexpr float kTicketTilt = 12;
constexpr float kHandleScale = 1.5f;
constexpr float kSecondsToScroll = 0.2f;

// "Level (12)" gives 12.
std::optional<int> IdOfPanel(const std::string& name) {
  const size_t open = name.find('(');
  const size_t close = name.find(')', open);
  if (open == std::string::npos || close == std::string::npos) return std::nullopt;
  int id = 0;
  const char* first = name.data() + open + 1;
  const char* last = name.data() + close;
  while (first < last && *first == ' ') ++first;
  const auto [end, error] = std::from_chars(first, last, id);
  if (error != std::errc{}) return std::nullopt;
  return id;
}

Rgba ColourOf(RewardRarity rarity) {
  const BattlePassService& service = *BattlePassService::instance;
  switch (rarity) {
    case RewardRarity::Common: return service.CommonColor;
    case RewardRarity::Rare: return service.RareColor;
    case RewardRarity::Epic: return service.EpicColor;
    case RewardRarity::Legendary: return service.LegendaryColor;
  }
  return service.CommonColor;
}

bool IsPremium() {
  const CoreEntity* pass = RunningBattlePass();
  return pass && pass->hasBattlePassType() && pass->battlePassType().Type == BattlePassType::Premium;
}

}  // namespace

int MarkedRewardLevel(int level) {
  if (level <= 0) return 1;
  if (level <= 50) return level;
  return std::min(level / 5 * 5, kBattlePassCapLevel);
}

int RewardPanelOf(int level) {
  const int marked = MarkedRewardLevel(level);
  return marked <= 50 ? marked - 1 : 49 + (marked - 50) / 5;
}

void BattlePassRewardView::Create() {
  Expose("OnClicked", &BattlePassRewardView::OnClicked);
  const std::string parent = node().Parent().Get("objectName").As<std::string>();
  if (const std::optional<int> parsed = IdOfPanel(parent)) {
    id = *parsed;
  } else {
    Log::Warning("A reward card's panel \"{}\" names no level", parent);
  }
  unlockType = node().Get("premium").As<bool>() ? RewardUnlockType::Premium : RewardUnlockType::Free;
  BattlePassService::instance->AddRewardCard(*this, unlockType);
  LockObject.SetActive(true);
  ShowClaimMarks(false);
}

void BattlePassRewardView::OnBattlePassReward(CoreEntity& reward, int, int available_at_level, Type type,
                                              int id_or_amount, RewardRarity rarity, RewardUnlockType unlock_type) {
  entity = reward;
  availableAtLevel = available_at_level;
  unlockType = unlock_type;
  LanguageService::SetAllLanguagesString(LevelText, std::to_string(available_at_level));
  QualityImage.SetColor(ColourOf(rarity));
  CheckerSet.SetActive(type == Type::CheckerSet);
  Draw(type, id_or_amount);
}

// Each draw starts from a plain card, so a reward that was swapped for another leaves nothing of the old one.
void BattlePassRewardView::Draw(Type type, int id_or_amount) {
  const BattlePassService& service = *BattlePassService::instance;
  namespace texts = battle_pass_texts;
  AvatarBackground.SetActive(false);
  rewardSecondImage.SetActive(false);
  rewardImage.SetActive(true);
  rewardImage.SetRotation(0);
  const std::string amount = std::to_string(id_or_amount);
  LocalizedText caption;
  switch (type) {
    case Type::Credit:
      rewardImage.SetSprite(unlockType == RewardUnlockType::Premium ? service.BpReward_Credit
                                                                    : service.BpReward_Credit_Minor);
      caption = texts::kCoins.With(amount);
      break;
    case Type::Ticket:
      rewardImage.SetSprite(service.BpReward_Ticket);
      rewardImage.SetRotation(kTicketTilt);
      caption = texts::kTickets.With(amount);
      break;
    case Type::Avatar:
      if (const AvatarView* avatar = AvatarService::instance->Find(id_or_amount)) {
        rewardImage.SetSprite(avatar->MyImage);
        AvatarBackground.SetActive(true);
      }
      caption = texts::kAvatar;
      break;
    case Type::CheckerSet:
      if (const CheckerSetView* set = CheckerSetService::instance->Find(id_or_amount)) {
        rewardImage.SetSprite(set->WhiteImage);
      }
      caption = texts::kCheckerSet;
      break;
    case Type::Title: {
      rewardImage.SetSprite(service.BpReward_Title);
      const auto& titles = TitleService::instance->TitleViews;
      const TitleView* title = TitleService::instance->Find(id_or_amount);
      if (!title && !titles.empty()) title = titles.front();
      if (title) caption = texts::kTitle.With(title->MyText);
      break;
    }
    case Type::Sticker:
      if (const EmojiView* sticker = EmojiService::instance->Find(id_or_amount))
        rewardImage.SetSprite(sticker->MyImage);
      caption = texts::kSticker;
      break;
    case Type::NormalLootBox:
      rewardImage.SetSprite(service.BpReward_NormalLootBox);
      caption = texts::kLootBox;
      break;
    case Type::LegendaryLootBox:
      rewardImage.SetSprite(service.BpReward_LegendaryLootBox);
      caption = texts::kLegendaryLootBox;
      break;
    case Type::NormalVoucher:
      rewardImage.SetSprite(service.BpReward_NormalVoucher);
      caption = texts::kCommonVouchers.With(amount);
      break;
    case Type::RareVoucher:
      rewardImage.SetSprite(service.BpReward_RareVoucher);
      caption = texts::kRareVouchers.With(amount);
      break;
    case Type::EpicVoucher:
      rewardImage.SetSprite(service.BpReward_EpicVoucher);
      caption = texts::kEpicVouchers.With(amount);
      break;
    case Type::LegendaryVoucher:
      rewardImage.SetSprite(service.BpReward_LegendaryVoucher);
      caption = texts::kLegendaryVouchers.With(amount);
      break;
    // Two faces of the set, as a still picture; the default set's first face when the set is not known.
    case Type::DiceSet:
      if (const DiceSetView* dice = DiceSetService::instance->Find(id_or_amount)) {
        rewardImage.SetSprite(dice->MySprites[5]);
        rewardSecondImage.SetSprite(dice->MySprites[2]);
        rewardSecondImage.SetActive(true);
      } else {
        rewardImage.SetSprite(DiceSetService::instance->FirstDefault().MySprites[0]);
      }
      caption = texts::kDiceSet;
      break;
  }
  if (!caption.en.empty()) LanguageService::SetText(RewardText, caption);
}

bool BattlePassRewardView::Unlockable() const { return unlockType == RewardUnlockType::Free || IsPremium(); }

void BattlePassRewardView::OnAnyBattlePassType(CoreEntity&, BattlePassType) {
  GameController::instance->DoActionWithDelay(
      [] {
        const CoreEntity* pass = RunningBattlePass();
        return pass && pass->hasBpCurrentLevel();
      },
      [this] {
        const bool reached = RunningBattlePass()->bpCurrentLevel().vlu >= availableAtLevel;
        LockObject.SetActive(!(reached && Unlockable()));
      });
}

void BattlePassRewardView::ShowClaimMarks(bool shown) {
  ClaimRewardObject.SetActive(shown);
  ClaimRewardObject2.SetActive(shown);
  ClaimRewardObject2.BringToFront();
  if (shown && Unlockable()) LockObject.SetActive(false);
}

void BattlePassRewardView::OnBattlePassRewardProgressState(CoreEntity&, RewardProgressState state) {
  switch (state) {
    case RewardProgressState::Full: ProgressImage.FillTo(1, kFillSeconds); break;
    case RewardProgressState::Half: ProgressImage.FillTo(0.5f, kFillSeconds); break;
    default: ProgressImage.SetFill(0);
  }
}

void BattlePassRewardView::OnClicked() {
  if (entity) entity->isOnClaimRewardClicked(true);
}

REGISTER_VIEW(BattlePassRewardView);

// The mark sits on the card and is drawn over it; at the last level it is there but unseen.
void BattlePassProgressHandle::OnAnyBpCurrentLevel(CoreEntity&, int level) {
  const auto& cards = BattlePassService::instance->RewardsViewList;
  const int marked = MarkedRewardLevel(level);
  const auto target = std::ranges::find_if(cards, [marked](const BattlePassRewardCard* card) {
    const auto* view = dynamic_cast<const BattlePassRewardView*>(card);
    return view && view->AvailableAtLevel() == marked;
  });
  if (target == cards.end()) return node().SetOpacity(0);
  node().SetOpacity(level == kBattlePassCapLevel ? 0 : 1);
  const auto& card = static_cast<const BattlePassRewardView&>(**target);
  After(kSecondsToScroll, [this, level] { scrollList.GoToPanel(RewardPanelOf(level)); });
  node().SetParent(card.Progress().Parent());
  node().SetPosition({level == 0 ? 0 : localPos.x, localPos.y});
  node().SetScale(kHandleScale);
}

REGISTER_VIEW(BattlePassProgressHandle);

}  // namespace dicehaven
