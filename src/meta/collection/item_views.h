#pragma once

#include <array>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "meta/collection/collectible.h"

namespace dicehaven {

// One item of the collection and its `ItemCard`. The item's entity holds all that changes; whatever the view hears,
// it draws the card anew from there. A kind adds its pictures, and what a tap on it does.
class CollectionItemView : public View,
                           public CollectionItem,
                           public IDorrikCollectibleListener,
                           public IUnlockedListener,
                           public IGoldenListener,
                           public ICollectionItemProgressListener,
                           public IAnyCurrentFestivalListener {
 public:
  void Describe(const CollectionItem& item);
  // Puts the view in charge of the item's entity.
  void Link(CoreEntity& entity);

  bool IsOwned() const;
  bool IsGolden() const;
  void SetFilteredOut(bool filtered_out);
  void Redraw();
  // Fills a `PieceBar`.
  void ShowPiecesOn(const Node& bar) const;

  // The card was tapped.
  virtual void ClickMe();

  ProductQuality GetCurrentQuality() const final { return Quality; }
  void SetOldQuality() final { old_quality_ = Quality; }
  ProductQuality GetOldQuality() const final { return old_quality_; }
  CollectionItemType GetType() const final { return Kind; }
  int GetId() const final { return Id; }
  UnlockMethod GetUnlockMethod() const final { return UnlockMthd; }
  float ProgressPercentage() const final;
  CoreEntity* GetLinkedEntity() const final { return LinkedEntity; }
  Node GetSceneObject() const final { return node(); }
  void ShowOn(const Node& face) const final;

  // Lives as long as the game.
  CoreEntity* LinkedEntity = nullptr;

 protected:
  void Create() override;

  // Takes what the kind needs from the description.
  virtual void OnDescribed() = 0;
  // Adds the kind's own components.
  virtual void OnLinked(CoreEntity&) {}
  virtual std::vector<SceneValue> Pictures() const = 0;
  virtual bool IsOnShow() const;

  // The card itself holds what its face shows, which is made as the card first comes into sight.
  const Node face_ = node();

 private:
  void OnUnlocked(CoreEntity&) final { Redraw(); }
  void OnGolden(CoreEntity&) final { Redraw(); }
  void OnCollectionItemProgress(CoreEntity&, int) final { Redraw(); }
  void OnAnyCurrentFestival(CoreEntity&, FestivalMode) final { Redraw(); }

  ProductQuality old_quality_ = ProductQuality::Normal;
  bool filtered_out_ = false;
};

class AvatarView final : public CollectionItemView, public IAnyMyAvatarListener, public ICoreDestroyedListener {
 public:
  static constexpr auto kKind = CollectionItemType::Avatar;

  Sprite MyImage;
  AvatarType MyType = AvatarType::Misc;

 private:
  void OnDescribed() override;
  void OnLinked(CoreEntity& entity) override;
  std::vector<SceneValue> Pictures() const override { return {MyImage}; }
  void OnAnyMyAvatar(CoreEntity&, int) override { Redraw(); }
  void OnCoreDestroyed(CoreEntity&) override;
};

class CheckerSetView final : public CollectionItemView,
                             public IMyCheckerSetListener,
                             public IMyCheckerSetRemovedListener {
 public:
  static constexpr auto kKind = CollectionItemType::CheckerSet;

  void ClickMe() override;

  Sprite WhiteImage;
  Sprite BlackImage;

 private:
  void OnDescribed() override;
  std::vector<SceneValue> Pictures() const override { return {BlackImage, WhiteImage}; }
  void OnMyCheckerSet(CoreEntity&) override { Redraw(); }
  void OnMyCheckerSetRemoved(CoreEntity&) override { Redraw(); }

  Animator refusal_ = Field("refusal");
};

class DiceSetView final : public CollectionItemView, public IAnyMyDiceSetListener {
 public:
  static constexpr auto kKind = CollectionItemType::DiceSet;

  // Face 1 first.
  std::array<Sprite, 6> MySprites;
  // The face that stands for the set, drawn by lot at each start.
  Sprite MyImage1;
  // A pair of the dice, for rewards and offers.
  Sprite SpecialSprite;

 private:
  void OnDescribed() override;
  std::vector<SceneValue> Pictures() const override { return {MyImage1}; }
  void OnAnyMyDiceSet(CoreEntity&, int) override { Redraw(); }
};

// Its words are `MyText`.
class TitleView final : public CollectionItemView, public IChosenListener, public IChosenRemovedListener {
 public:
  static constexpr auto kKind = CollectionItemType::Title;

  void ClickMe() override;

 private:
  void OnDescribed() override;
  std::vector<SceneValue> Pictures() const override { return {}; }
  void OnChosen(CoreEntity&) override { Redraw(); }
  void OnChosenRemoved(CoreEntity&) override { Redraw(); }

  Animator refusal_ = Field("refusal");
};

class EmojiView final : public CollectionItemView, public IFavoriteItemListener, public IFavoriteItemRemovedListener {
 public:
  static constexpr auto kKind = CollectionItemType::Sticker;

  void ClickMe() override;
  bool IsFavorite() const;
  // Makes the card the last of a grid. In a picker it is a bare picture, and hidden while locked.
  void MoveTo(const Node& grid, bool is_picker);

  Sprite MyImage;
  StickerType MyType = StickerType::Misc;

 private:
  void Create() override;
  void OnDescribed() override;
  void OnLinked(CoreEntity& entity) override;
  std::vector<SceneValue> Pictures() const override { return {MyImage}; }
  bool IsOnShow() const override;
  void OnFavoriteItem(CoreEntity&) override { favorite_toggle_.SetOn(true); }
  void OnFavoriteItemRemoved(CoreEntity&) override { favorite_toggle_.SetOn(false); }
  void OnToggleClicked(bool on) { LinkedEntity->isFavoriteItem(on); }
  void ClickInCollection();

  Toggle favorite_toggle_ = Field("favoriteToggle");
  bool in_picker_ = false;
};

}  // namespace dicehaven
