/*
 * Draws the achievements panel and keeps its cards in step with grants, progress and claims. The
 * service makes the cards from the catalogue in Create; a card's face links itself later, in its
 * own Start. Until then a card just stores what it is told, and Show paints all of it once the
 * face is there. Later changes update the stored state first and then the face. The cards grant
 * and pay nothing themselves: a tap or a count creates a request entity or flags the linked one.
 * The page signs are worked out from the cards' waiting rewards.
 */
#include "meta/progression/achievements/achievement_views.h"

#include <algorithm>

#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/number_text.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "kit/language/language_service.h"
#include "meta/collection/item_services.h"
#include "meta/progression/achievements/achievement_claim_texts.h"

namespace dicehaven {
namespace {

// Cards that count the cards won: 59 from 30 of them, 60 from 70.
constexpr int kThirtyWonAchievement = 59;
constexpr int kSeventyWonAchievement = 60;
constexpr int kFewestWonToCount = 30;
constexpr int kWonForTheSecond = 70;
constexpr float kSecondsBeforeSigns = 0.5f;
constexpr float kSecondsBeforeScrolling = 0.1f;
// What a card shows while the build has no drawing of its own.
const Sprite kIconWithoutArt{"icons/trophies"};

// The panel must exist before a card calls this, since the pointer is followed without a test.
AchievementService& Achievements() { return *AchievementService::instance; }

LocalizedText RewardWordsOf(const SceneValue& record) {
  return {.fa = record["fa"].As<std::string>(),
          .en = record["en"].As<std::string>(),
          .es = record["es"].As<std::string>(),
          .ru = record["ru"].As<std::string>(),
          .tr = record["tr"].As<std::string>(),
          .ar = record["ar"].As<std::string>()};
}

// The date of a stored grant time, "yyyy-MM-dd HH:mm:ss".
std::string DateOf(const std::string& time) { return time.substr(0, time.find(' ')); }

// These names are also keys: headers are matched by their "page" and signs by their "objectName",
// so renaming a value of the enum needs the same change in the scene.
std::string PageName(AchievementType page) { return std::string(EnumName(page)); }

}  // namespace

// The card.

const AchievementFace* AchievementUi::Face() const { return face_.GetView<AchievementFace>(); }

void AchievementUi::Show(const AchievementFace& face) const {
  LanguageService::SetText(face.title_, card_->Title);
  LanguageService::SetText(face.instruction_, card_->Instruction);
  face.icon_.SetSprite(IconSprite());
  ShowReward(face);
  // The key stored on the device shows the border and the date even before OnGranted has run; the
  // full opacity below waits for IsGranted.
  const bool won = IsGranted || Prefs::HasKey(PrefsKeys::GetGrantedAchKey(card_->index));
  face.granted_border_.SetActive(won);
  face.granted_date_.SetActive(won);
  if (!granted_date_.empty()) LanguageService::SetAllLanguagesString(face.granted_date_, granted_date_);
  if (IsGranted) {
    face.icon_.SetOpacity(1);
    face.icon_border_.SetOpacity(1);
  }
  ShowProgress(face);
  face.claim_.SetActive(rewardAvailable);
  face.claimed_.SetActive(claimed_);
}

void AchievementUi::ShowReward(const AchievementFace& face) const {
  const AchievementService& panel = Achievements();
  // What the number means depends on the kind of reward: for Credit it is the amount of coins, for
  // a checker set or a title the index to look up.
  const int n = card_->RewardIndex;
  face.reward_image_.SetSprite(RewardSprite());
  face.reward_image_.SetActive(card_->RewardType != AchRewardType::CheckerSet);
  face.checker_set_preview_.SetActive(card_->RewardType == AchRewardType::CheckerSet);
  const Text& words = face.reward_text_;
  switch (card_->RewardType) {
    case AchRewardType::Credit: return LanguageService::SetText(words, achievement_claim_texts::kCoinsAmount.For(n));
    case AchRewardType::Avatar: return LanguageService::SetText(words, panel.AchRewardTypeAvatar);
    case AchRewardType::CheckerSet:
      // An index that is not found leaves the two checkers as they were, and the words are still
      // set.
      if (const CheckerSetView* set = CheckerSetService::instance->Find(n)) {
        face.checker_black_.SetSprite(set->BlackImage);
        face.checker_white_.SetSprite(set->WhiteImage);
      }
      return LanguageService::SetText(words, panel.AchRewardTypeCheckerSet);
    case AchRewardType::Title:
      if (const TitleView* title = TitleService::instance->Find(n))
        return LanguageService::SetText(words, title->MyText);
      return LanguageService::SetText(words, panel.AchRewardTypeTitle);
    case AchRewardType::LootBox: return LanguageService::SetText(words, panel.AchRewardTypeLootbox);
  }
}

Sprite AchievementUi::RewardSprite() const {
  const AchievementService& panel = Achievements();
  switch (card_->RewardType) {
    case AchRewardType::Credit: return panel.GoldRewardSprite;
    case AchRewardType::Avatar:
      // An index that the collection does not know gets the picture of the first default item, so
      // the card still has something to draw.
      if (const AvatarView* avatar = AvatarService::instance->Find(card_->RewardIndex)) return avatar->MyImage;
      return AvatarService::instance->FirstDefault().MyImage;
    case AchRewardType::CheckerSet:
      if (const CheckerSetView* set = CheckerSetService::instance->Find(card_->RewardIndex)) return set->WhiteImage;
      return CheckerSetService::instance->FirstDefault().WhiteImage;
    case AchRewardType::Title: return panel.TitleRewardSprite;
    case AchRewardType::LootBox: return panel.LootboxRewardSprite;
  }
  // All the listed kinds have returned by now; this serves a value that is none of them.
  return panel.GoldRewardSprite;
}

Sprite AchievementUi::IconSprite() const {
  const Sprite own{"achievements/" + card_->Icon};
  return SpriteExists(own) ? own : kIconWithoutArt;
}

void AchievementUi::ShowProgress(int value) {
  // Stored even without a face, because the face's Start draws it later through Show.
  progress_ = value;
  if (const AchievementFace* face = Face()) ShowProgress(*face);
}

void AchievementUi::ShowProgress(const AchievementFace& face) const {
  const int cap = card_->ProgressCap;
  // The bar is for a count still under way. With a cap of 25, a value of 24 shows "24/25" and
  // fills 0.96 of the bar, while 25 hides it. A card without a cap, or one that has had no value
  // yet, shows no bar.
  const bool counting = progress_ && cap > 0 && *progress_ < cap;
  face.progress_.SetActive(counting);
  if (!counting) return;
  LanguageService::SetText(face.progress_text_, LocalizedText::All(Grouped(*progress_) + "/" + Grouped(cap)));
  // Both sides are made floats, as whole numbers would divide to 0 all the way to the cap; a
  // negative value fills nothing.
  face.progress_bar_.SetFill(static_cast<float>(std::max(*progress_, 0)) / static_cast<float>(cap));
}

void AchievementUi::OnGranted(const std::string& date_text) {
  // Set before the count below, so that this card is included in it.
  IsGranted = true;
  granted_date_ = DateOf(date_text);
  if (const AchievementFace* face = Face()) Show(*face);
  ReportGrantedCount();
}

// Achievements 59 and 60 count the cards won, and are asked for by the card that is won.
void AchievementUi::ReportGrantedCount() const {
  const int won =
      static_cast<int>(std::ranges::count(Achievements().AchievementUiList, true, &AchievementUi::IsGranted));
  // Both cards get the new count at each grant, even below 30, where no request follows.
  Game().CreateEntity().AddCurrentProgress(kThirtyWonAchievement, won);
  Game().CreateEntity().AddCurrentProgress(kSeventyWonAchievement, won);
  if (won < kFewestWonToCount) return;
  // One request at most: 30 to 69 cards ask for 59, and 70 or more for 60. The same request is
  // made again at 31, 32 and so on, which relies on the grant dropping an achievement already
  // held.
  Core().CreateEntity().AddRequestAchievment(won >= kWonForTheSecond ? kSeventyWonAchievement : kThirtyWonAchievement);
}

void AchievementUi::OnAchievement(CoreEntity& entity, int id) {
  LinkedEntity = entity;
  // The backend refused to record this reward when it was won: it waits here instead.
  if (Prefs::HasKey(PrefsKeys::GetFailedAchRewardKey(id))) entity.isRewardAvailable(true);
}

void AchievementUi::OnRewardAvailable(CoreEntity&) {
  AchievementService& panel = Achievements();
  panel.BringToFront(*this);
  // Kept on the card as well as drawn, since both a face that starts later and LightPageSigns read
  // it.
  rewardAvailable = true;
  if (const AchievementFace* face = Face()) face->claim_.SetActive(true);
  panel.ShowMainMenuSign(true);
  panel.ShowPageSign(card_->Type);
}

void AchievementUi::OnRewardClaimedDateTime(CoreEntity&, const QnDateTime&) {
  // Cleared before the signs are checked, so that this card no longer lights its page. The sign is
  // not simply put out here, because another card of the page may still have a reward waiting.
  rewardAvailable = false;
  claimed_ = true;
  Achievements().CheckRewardAvailableSigns();
  if (const AchievementFace* face = Face()) {
    face->claim_.SetActive(false);
    face->claimed_.SetActive(true);
  }
}

void AchievementFace::Start() {
  AchievementUi* card = node().GetViewInParents<AchievementUi>();
  if (!card) throw SceneError("an achievement's face stands on no card");
  // The tap does nothing until OnAchievement has linked an entity. After that it just sets a flag
  // on the entity; the button changes when OnRewardClaimedDateTime arrives.
  claim_.OnClick([card] {
    if (card->LinkedEntity) card->LinkedEntity->isOnClaimRewardClicked(true);
  });
  // A developer wins a card by tapping its picture.
  if (GameController::instance->UnderDevelopment) {
    icon_button_.SetInteractable(true);
    icon_button_.OnClick([card] { Core().CreateEntity().AddRequestAchievment(card->card_->index); });
  }
  // From here on Face() finds this view and changes are drawn as they come; Show then catches up
  // on what the card was told before.
  card->face_ = node();
  card->Show(*this);
}

// The panel.

void AchievementService::Create() {
  AchRewardTypeCredit = RewardWordsOf(Field("creditWords"));
  AchRewardTypeAvatar = RewardWordsOf(Field("avatarWords"));
  AchRewardTypeCheckerSet = RewardWordsOf(Field("checkerSetWords"));
  AchRewardTypeTitle = RewardWordsOf(Field("titleWords"));
  AchRewardTypeLootbox = RewardWordsOf(Field("lootboxWords"));
  Expose("SetAchPage", &AchievementService::SetAchPage);
  for (const AchievementCard& card : AchievementCatalogue()) {
    AchievementUi* view = card_.Instantiate(MainParentForSortingOut, {{"index", card.index}}).GetView<AchievementUi>();
    // The card points into the catalogue, so the catalogue's entries must stay in place for as
    // long as the panel lives.
    view->card_ = &card;
    AchievementUiList.push_back(view);
  }
}

void AchievementService::Start() {
  // The first page is chosen a second after the start, which also greys out the other headers and
  // hides the cards of other pages.
  After(1, [this] { SetAchPage(PageName(AchievementType::Statistics)); });
}

AchievementUi* AchievementService::Find(int index) const {
  for (AchievementUi* card : AchievementUiList) {
    if (card->card().index == index) return card;
  }
  return nullptr;
}

const LocalizedText& AchievementService::RewardKindWords(AchRewardType kind) const {
  switch (kind) {
    case AchRewardType::Credit: return AchRewardTypeCredit;
    case AchRewardType::Avatar: return AchRewardTypeAvatar;
    case AchRewardType::CheckerSet: return AchRewardTypeCheckerSet;
    case AchRewardType::Title: return AchRewardTypeTitle;
    // Leaves the switch to share the last return with a value outside the enum.
    case AchRewardType::LootBox: break;
  }
  return AchRewardTypeLootbox;
}

void AchievementService::SetAchPage(const std::string& page) {
  for (const Node& header : Headers) {
    // The name must match exactly: one that fits no page greys out all the headers and hides all
    // the cards.
    const bool chosen = header.Get("page").As<std::string>() == page;
    header.SetGreyedOut(!chosen);
    header.Set("selected", chosen);
  }
  Log::Info("ACH page name: {}", page);
  for (const AchievementUi* card : AchievementUiList) card->node().SetActive(PageName(card->card().Type) == page);
  // The lists go back to their start a moment later, once the cards of the new page have been
  // switched on.
  After(kSecondsBeforeScrolling, [this] {
    for (const ScrollList& bar : ScrlBars) bar.ScrollToStart();
  });
}

// Moving a card makes it its parent's last child, so the cards not won go out and come back behind those won.
void AchievementService::SortOutGrantedAchievementsGrid() {
  for (const AchievementUi* card : AchievementUiList) {
    if (!card->IsGranted) card->node().SetParent(FakeParentForSortingOut);
  }
  // A second pass, begun when all the cards not won are out. With A and C won, A B C D first
  // becomes A C, and then B and D are added behind them in their old order.
  for (const AchievementUi* card : AchievementUiList) {
    if (!card->IsGranted) card->node().SetParent(MainParentForSortingOut);
  }
}

// The last card brought forward stands first, so with several rewards waiting the latest to arrive
// leads.
void AchievementService::BringToFront(const AchievementUi& card) { card.node().SetSiblingIndex(0); }

void AchievementService::CheckRewardAvailableSigns() {
  // Stopping the pass still to come means that several claims within half a second end in a single
  // one, half a second after the last.
  coming_signs_.Stop();
  coming_signs_ = After(kSecondsBeforeSigns, [this] { LightPageSigns(); });
}

void AchievementService::LightPageSigns() {
  // All signs go out first and come back for the pages with a reward waiting, so a page whose last
  // reward was claimed stays dark.
  for (const Node& sign : HeadersRedNotifIcons) sign.SetActive(false);
  for (const AchievementUi* card : AchievementUiList) {
    if (card->rewardAvailable) ShowPageSign(card->card().Type);
  }
}

// Looks for a sign named after the page, such as "Statistics_Notif". The result points into the
// list of signs, and is null for a page without one, which both callers test.
const Node* AchievementService::PageSign(AchievementType page) const {
  const std::string name = PageName(page) + "_Notif";
  const auto found = std::ranges::find_if(
      HeadersRedNotifIcons, [&](const Node& sign) { return sign.Get("objectName").As<std::string>() == name; });
  return found == HeadersRedNotifIcons.end() ? nullptr : &*found;
}

void AchievementService::ShowPageSign(AchievementType page) {
  if (const Node* sign = PageSign(page)) sign->SetActive(true);
}

bool AchievementService::IsPageSignShown(AchievementType page) const {
  const Node* sign = PageSign(page);
  // A page that has no sign counts as not shown.
  return sign && sign->IsActive();
}

void AchievementService::ShowMainMenuSign(bool shown) { main_menu_sign_.SetActive(shown); }

REGISTER_VIEW(AchievementUi);
REGISTER_VIEW(AchievementFace);
REGISTER_VIEW(AchievementService);

}  // namespace dicehaven
