/*
 * Draws the cards of the collection and decides what a tap on each kind does. A view is first
 * described, which copies the catalogue data and draws the face, and then linked to its entity,
 * from which ownership, gold and pieces are read on each redraw. The kinds plug in through
 * OnDescribed, OnLinked, Pictures, IsOnShow and ClickMe. Taps end in a selected entity, a notice,
 * a refusal animation or, for stickers, a message.
 */
#include "meta/collection/item_views.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "kit/language/language_service.h"
#include "meta/collection/collection_service.h"
#include "meta/collection/collection_texts.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_kinds.h"
#include "meta/collection/unlock_notices.h"
#include "values/achievement_catalogue.h"

namespace dicehaven {

// The call is virtual even through this pointer, so a kind that overrides ClickMe need not expose
// its own.
void CollectionItemView::Create() { Expose("ClickMe", &CollectionItemView::ClickMe); }

void CollectionItemView::Describe(const CollectionItem& item) {
  // Copies just the catalogue part of the view. OnDescribed reads it to make the sprites, and
  // ShowOn then asks for those through Pictures, so the three steps must keep this order.
  static_cast<CollectionItem&>(*this) = item;
  OnDescribed();
  node().Set("name", fmt::format("{}:{}", ToLower(EnumName(Kind)), Id));
  node().Set("method", EnumName(UnlockMthd));
  ShowOn(face_);
}

void CollectionItemView::Link(CoreEntity& entity) {
  // Set before listening, because Redraw does nothing while there is no entity.
  LinkedEntity = &entity;
  entity.Listen(*this);
  OnLinked(entity);
}

bool CollectionItemView::IsOwned() const { return LinkedEntity && LinkedEntity->isUnlocked(); }

bool CollectionItemView::IsGolden() const { return LinkedEntity && LinkedEntity->isGolden(); }

float CollectionItemView::ProgressPercentage() const {
  if (UnlockMthd != UnlockMethod::LootBox) return -1;
  if (!LinkedEntity || !LinkedEntity->hasCollectionItemProgress()) return 0;
  const auto pieces = static_cast<float>(LinkedEntity->collectionItemProgress().amount);
  return std::min(1.f, pieces / static_cast<float>(LinkedEntity->itemProgressCap().amount));
}

void CollectionItemView::SetFilteredOut(bool filtered_out) {
  filtered_out_ = filtered_out;
  Redraw();
}

// Works on any face, not just the card's own. Before the view is linked, the item is drawn as not
// golden.
void CollectionItemView::ShowOn(const Node& face) const {
  face.Set("kind", EnumName(Kind));
  face.Set("quality", static_cast<int>(Quality));
  face.Set("pictures", Pictures());
  face.Set("words", LanguageService::Words(MyText));
  face.Set("golden", IsGolden());
}

// Call this only once the view is linked; the entity is read without a check.
void CollectionItemView::ShowPiecesOn(const Node& bar) const {
  bar.Set("pieces", LinkedEntity->hasCollectionItemProgress() ? LinkedEntity->collectionItemProgress().amount : 0);
  bar.Set("piecesNeeded", LinkedEntity->itemProgressCap().amount);
}

void CollectionItemView::Redraw() {
  // A filter set before the link is remembered and takes effect at the next redraw after it.
  if (!LinkedEntity) return;
  const auto& choice = KindOf(Kind).choice;
  node().Set("owned", IsOwned());
  // Stickers have no choice, so they are never marked as chosen.
  node().Set("chosen", choice && choice->get(Core()) == Id);
  face_.Set("golden", IsGolden());
  ShowPiecesOn(node());
  node().SetActive(IsOnShow());
}

bool CollectionItemView::IsOnShow() const {
  // A festival's item is out of season only while a different festival mode is current. With no
  // current festival at all it stays on show.
  const bool out_of_season = FestivalObjectMode != FestivalMode::None && Core().hasCurrentFestival() &&
                             Core().currentFestival().Mode != FestivalObjectMode;
  // Being owned outweighs the season, but not the filter.
  return !filtered_out_ && (IsOwned() || !out_of_season);
}

void CollectionItemView::ClickMe() { LinkedEntity->isSelected(true); }

void AvatarView::OnDescribed() {
  MyImage = {Art};
  MyType = Figure;
}

// Relies on Describe having come first, as that is where MyType is set.
void AvatarView::OnLinked(CoreEntity& entity) { entity.AddAvatarType(MyType); }

void AvatarView::OnCoreDestroyed(CoreEntity&) {
  // Both lists hold plain pointers to this view, so it leaves them before its node is destroyed.
  std::erase(AvatarService::instance->AvatarViews, this);
  std::erase(DorrikCollectionService::instance->Listeners, this);
  node().Destroy();
}

void CheckerSetView::OnDescribed() {
  WhiteImage = {Art + "_white"};
  BlackImage = {Art + "_black"};
}

void CheckerSetView::ClickMe() {
  // These sets ignore the tap even when they are owned.
  if (UnlockMthd == UnlockMethod::Occasional) return;
  // Without a Plus account even an owned set only brings up the notice; with one, a set that is
  // not owned ignores the tap. Past this block a Plus set is therefore owned, and goes on to be
  // selected.
  if (UnlockMthd == UnlockMethod::Plus) {
    if (!Core().isPlusAccount()) return ShowCollectionNotice(collection_texts::kNeedsPlus);
    if (!IsOwned()) return;
  }
  // A festival's item opens its window too, which leads to the battle pass.
  if (IsOwned() || UnlockMthd == UnlockMethod::LootBox || UnlockMthd == UnlockMethod::BattlePass) {
    CollectionItemView::ClickMe();
  } else if (UnlockMthd == UnlockMethod::Achievement) {
    refusal_.Play("Shake");
  } else {
    TellHowToUnlock(UnlockMthd);
  }
}

void DiceSetView::OnDescribed() {
  // The sprite names count from 1 and the array from 0, so index 0 holds the name ending in _1 and
  // index 5 the one ending in _6. The pick below needs the filled array.
  for (size_t i = 0; i < MySprites.size(); ++i) MySprites[i] = {fmt::format("{}_{}", Art, i + 1)};
  MyImage1 = Random().Pick(MySprites);
  SpecialSprite = {Art};
  node().Set("faces", std::vector<SceneValue>(MySprites.begin(), MySprites.end()));
}

void TitleView::OnDescribed() {
  // The field serves as an achievement id only under this unlock method, so it must not be looked
  // up for others.
  if (UnlockMthd == UnlockMethod::Achievement)
    node().Set("signWords", LanguageService::Words(AchievementTitle(PriceOrAchievementId)));
}

void TitleView::ClickMe() {
  if (IsOwned() || UnlockMthd == UnlockMethod::LootBox || UnlockMthd == UnlockMethod::BattlePass) {
    CollectionItemView::ClickMe();
  } else {
    refusal_.Play("Flash");
  }
}

void EmojiView::Create() {
  // Keeps the tap exposed; this override would otherwise replace that step.
  CollectionItemView::Create();
  Expose("OnToggleClicked", &EmojiView::OnToggleClicked);
}

void EmojiView::OnDescribed() {
  MyImage = {Art};
  MyType = Mood;
}

void EmojiView::OnLinked(CoreEntity& entity) { entity.AddStickerType(MyType); }

bool EmojiView::IsFavorite() const { return LinkedEntity && LinkedEntity->isFavoriteItem(); }

void EmojiView::MoveTo(const Node& grid, bool is_picker) {
  // Set before the redraw, since IsOnShow follows a different rule in a picker.
  in_picker_ = is_picker;
  if (!is_picker && !LinkedEntity) Log::Info("EmojiView {} has null entity", Id);
  node().SetParent(grid);
  node().Set("bare", is_picker);
  Redraw();
}

// The bad word setting hides a sticker even from its owner. In a picker, ownership alone decides
// after that, so the collection's filter and the season have no effect there.
bool EmojiView::IsOnShow() const {
  if (BadWord && !Core().isSettingBadWords()) return false;
  return in_picker_ ? IsOwned() : CollectionItemView::IsOnShow();
}

// The chat panel is asked about first, so it wins if the main menu flag is set as well. Anywhere
// else the tap creates a send request, which the bubbles and the message systems each react to.
void EmojiView::ClickMe() {
  if (Core().isOnPublicChatRoomPanel()) {
    EmojiService::instance->SendToChatRoom(Id, IsGolden());
  } else if (Core().isOnMainMenu()) {
    ClickInCollection();
  } else {
    Core().CreateEntity().AddSendEmoji(Id);
  }
}

void EmojiView::ClickInCollection() {
  // This does not end the tap. An owned sticker changes its favourite mark and is then also
  // selected, or brings up the Plus notice if it is a Plus sticker and the account is not.
  if (IsOwned()) LinkedEntity->isFavoriteItem(!IsFavorite());
  if (UnlockMthd == UnlockMethod::Plus && !Core().isPlusAccount()) {
    ShowCollectionNotice(collection_texts::kNeedsPlus);
  } else if (IsOwned() || UnlockMthd == UnlockMethod::LootBox || UnlockMthd == UnlockMethod::Plus ||
             UnlockMthd == UnlockMethod::BattlePass) {
    CollectionItemView::ClickMe();
  }
}

REGISTER_VIEW(AvatarView);
REGISTER_VIEW(CheckerSetView);
REGISTER_VIEW(DiceSetView);
REGISTER_VIEW(TitleView);
REGISTER_VIEW(EmojiView);

}  // namespace dicehaven
