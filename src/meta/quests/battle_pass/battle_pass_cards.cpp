// The reward cards of the battle pass's page, and the mark of the current level on their strip.

#include <algorithm>
#include <charconv>

#include "app/game_controller.h"
#include "base/log.h"
#include "kit/language/language_service.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_services.h"
#include "meta/counted_words.h"
#include "meta/quests/battle_pass/battle_pass_feature.h"
#include "meta/quests/battle_pass/battle_pass_record.h"
#include "meta/quests/battle_pass/battle_pass_texts.h"
#include "meta/quests/battle_pass/battle_pass_view.h"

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

// The box a type's picture is fitted into; the other types keep the card's own. The drawings lie on square sheets
// with margins of their own, so each box is such that the drawing comes out at its type's size: a ticket wide and
// low, a checker large, a sticker upright.
std::optional<Vec2> PictureSizeOf(Type type) {
  switch (type) {
    case Type::Ticket: return Vec2{200, 170};
    case Type::CheckerSet: return Vec2{184, 184};
    case Type::Sticker: return Vec2{150, 170};
    case Type::NormalVoucher:
    case Type::RareVoucher:
    case Type::EpicVoucher:
    case Type::LegendaryVoucher: return Vec2{190, 190};
    default: return std::nullopt;
  }
}

// The card's words: the amount with its word, or the item's kind; a title's own words, or the first title's when
// the id has none. Nothing when there is no title at all.
std::optional<LocalizedText> CaptionOf(Type type, int id_or_amount) {
  namespace texts = battle_pass_texts;
  switch (type) {
    case Type::Credit: return counted_words::kCoins.For(id_or_amount);
    case Type::Ticket: return counted_words::kTickets.For(id_or_amount);
    case Type::Avatar: return texts::kAvatar;
    case Type::CheckerSet: return texts::kCheckerSet;
    case Type::Sticker: return texts::kSticker;
    case Type::DiceSet: return texts::kDiceSet;
    case Type::NormalLootBox: return texts::kLootBox;
    case Type::LegendaryLootBox: return texts::kLegendaryLootBox;
    case Type::NormalVoucher: return texts::kCommonVouchers.For(id_or_amount);
    case Type::RareVoucher: return texts::kRareVouchers.For(id_or_amount);
    case Type::EpicVoucher: return texts::kEpicVouchers.For(id_or_amount);
    case Type::LegendaryVoucher: return texts::kLegendaryVouchers.For(id_or_amount);
    case Type::Title: {
      const auto& titles = TitleService::instance->TitleViews;
      const TitleView* title = TitleService::instance->Find(id_or_amount);
      if (!title && !titles.empty()) title = titles.front();
      if (!title) return std::nullopt;
      return texts::kTitle.With(title->MyText);
    }
  }
  return std::nullopt;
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

bool HasRewardPanel(int level) { return level >= 1 && level <= kBattlePassCapLevel && (level <= 50 || level % 5 == 0); }

void BattlePassRewardView::Create() {
  Expose("OnClicked", &BattlePassRewardView::OnClicked);
  const std::string parent = node().Parent().Get("objectName").As<std::string>();
  if (const std::optional<int> parsed = IdOfPanel(parent)) {
    id = *parsed;
  } else {
    Log::Warning("A reward card's panel \"{}\" names no level", parent);
  }
  unlockType = node().Get("premium").As<bool>() ? RewardUnlockType::Premium : RewardUnlockType::Free;
  pictureSize = rewardImage.Size();
  ProgressImage.SetFill(0);
  ShowMarks();
  BattlePassService::instance->AddRewardCard(*this, unlockType);
  if (CoreEntity* reward = BattlePassService::instance->RewardOf(id, unlockType)) HearFrom(*reward);
}

void BattlePassRewardView::HearFrom(CoreEntity& reward) {
  reward.Listen(*this);
  const auto& shown = reward.battlePassReward();
  OnBattlePassReward(reward, shown.Id, shown.AvailableAtLevel, shown.Type, shown.IdOrAmount, shown.Rarity,
                     shown.UnlockType);
  if (reward.hasBattlePassRewardProgressState()) {
    OnBattlePassRewardProgressState(reward, reward.battlePassRewardProgressState().state);
  }
  if (reward.isRewardAvailable()) OnRewardAvailable(reward);
  if (CoreEntity* pass = RunningBattlePass(); pass && pass->hasBattlePassType()) {
    OnAnyBattlePassType(*pass, pass->battlePassType().Type);
  }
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
  ClearPicture();
  ShowPicture(type, id_or_amount);
  if (const std::optional<LocalizedText> caption = CaptionOf(type, id_or_amount)) {
    LanguageService::SetText(RewardText, *caption);
  }
}

void BattlePassRewardView::ClearPicture() {
  AvatarBackground.SetActive(false);
  DiceSetFace.SetActive(false);
  rewardImage.SetActive(true);
  rewardImage.SetRotation(0);
  rewardImage.SetSize(pictureSize);
}

void BattlePassRewardView::ShowPicture(Type type, int id_or_amount) {
  const BattlePassService& service = *BattlePassService::instance;
  if (const std::optional<Vec2> size = PictureSizeOf(type)) rewardImage.SetSize(*size);
  switch (type) {
    case Type::Credit:
      return rewardImage.SetSprite(unlockType == RewardUnlockType::Premium ? service.BpReward_Credit
                                                                           : service.BpReward_Credit_Minor);
    case Type::Ticket: rewardImage.SetSprite(service.BpReward_Ticket); return rewardImage.SetRotation(kTicketTilt);
    case Type::Avatar:
      if (const AvatarView* avatar = AvatarService::instance->Find(id_or_amount)) {
        rewardImage.SetSprite(avatar->MyImage);
        AvatarBackground.SetActive(true);
      }
      return;
    case Type::CheckerSet:
      if (const CheckerSetView* set = CheckerSetService::instance->Find(id_or_amount)) {
        rewardImage.SetSprite(set->WhiteImage);
      }
      return;
    case Type::Sticker:
      if (const EmojiView* sticker = EmojiService::instance->Find(id_or_amount))
        rewardImage.SetSprite(sticker->MyImage);
      return;
    case Type::DiceSet: return ShowDiceSet(id_or_amount);
    case Type::Title: return rewardImage.SetSprite(service.BpReward_Title);
    case Type::NormalLootBox: return rewardImage.SetSprite(service.BpReward_NormalLootBox);
    case Type::LegendaryLootBox: return rewardImage.SetSprite(service.BpReward_LegendaryLootBox);
    case Type::NormalVoucher: return rewardImage.SetSprite(service.BpReward_NormalVoucher);
    case Type::RareVoucher: return rewardImage.SetSprite(service.BpReward_RareVoucher);
    case Type::EpicVoucher: return rewardImage.SetSprite(service.BpReward_EpicVoucher);
    case Type::LegendaryVoucher: return rewardImage.SetSprite(service.BpReward_LegendaryVoucher);
  }
}

// The set as the collection draws it, its face and its six faces, in place of the picture; the default set's face
// when the set is not known.
void BattlePassRewardView::ShowDiceSet(int id) {
  const DiceSetView* dice = DiceSetService::instance->Find(id);
  if (!dice) return rewardImage.SetSprite(DiceSetService::instance->FirstDefault().MySprites[0]);
  rewardImage.SetActive(false);
  DiceSetFace.SetActive(true);
  dice->ShowOn(DiceSetFace);
  DiceSetFace.Set("golden", false);
  DiceSetFace.Set("faces", std::vector<SceneValue>(dice->MySprites.begin(), dice->MySprites.end()));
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
        locked = !(reached && Unlockable());
        ShowMarks();
      });
}

void BattlePassRewardView::ShowClaimMarks(bool shown) {
  claimable = shown;
  if (shown && Unlockable()) locked = false;
  ShowMarks();
}

// A card waiting for Plus keeps its lock and the frame of a reward to claim, without the button. One that is open and
// has nothing to claim has been claimed.
void BattlePassRewardView::ShowMarks() const {
  LockObject.SetActive(locked);
  ClaimRewardObject.SetActive(claimable);
  ClaimRewardObject2.SetActive(claimable && !locked);
  ClaimRewardObject2.BringToFront();
  ClaimedMark.SetActive(!locked && !claimable);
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
void BattlePassProgressHandle::Place(int level) {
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
  const Node parent = card.Progress().Parent();
  node().SetParent(parent);
  // Where lines run from the right, the track does too, and so the place on it.
  const float x = level == 0 ? 0 : localPos.x;
  const bool mirrored = IsRightToLeft(LanguageService::Current());
  node().SetPosition({mirrored ? parent.Size().x - x : x, localPos.y});
  node().SetScale(kHandleScale);
}

REGISTER_VIEW(BattlePassProgressHandle);

}  // namespace dicehaven
