#include <algorithm>
#include <vector>

#include "app/game_controller.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "ecs/ecs.h"
#include "engine/view.h"
#include "meta/collection/emoji_service.h"
#include "meta/collection/item_services.h"

namespace dicehaven {
namespace {

bool InStoreBuild() { return GameController::instance->BazaarBuild; }

// What kind of element a mark stands on, which decides in which modes its rule applies.
enum class BazarValue { Online, Avatar, ShopOrText };

bool RuleApplies(std::optional<BazarValue> value, BazarMode mode) {
  if (!value) return true;
  switch (*value) {
    case BazarValue::Online: return mode == BazarMode::OfflineMode || mode == BazarMode::SafeMode;
    case BazarValue::Avatar: return mode != BazarMode::ShowAllMode;
    case BazarValue::ShopOrText: return false;
  }
  return false;
}

// The store build's mark on an element. Where its rule applies, the element is shown if it exists only for that build,
// else its button is switched off, else it moves under `newParent`; a later mode undoes none of it. Other builds only
// hide the elements that exist for the store build alone.
class BazarView final : public View, public IAnyBazarModeListener {
 public:
  void MyBazarMode(BazarMode mode) const {
    Log::Info("BazarView");
    if (!RuleApplies(value_, mode)) return;
    if (active_on_bazar_mode_) {
      node().SetScale(1);
    } else if (disable_button_) {
      if (const Button button = node().As<Button>()) button.SetInteractable(false);
    } else if (new_parent_) {
      node().SetParent(new_parent_);
    }
  }

 private:
  // A mark that starts once the mode is known takes the safe mode, whichever it is. The kind is read here, once the
  // element has been told what it is.
  void Start() override {
    const std::string kind = Field("kind");
    value_ = ParseEnum<BazarValue>(kind);
    if (!value_ && !kind.empty()) throw SceneError("a BazarView's kind is none of Online, Avatar and ShopOrText");
    Core().Listen(*this);
    if (Core().hasBazarMode() && std::exchange(first_time_, false)) MyBazarMode(BazarMode::SafeMode);
    if (!InStoreBuild() && active_on_bazar_mode_) node().SetScale(0);
  }

  void OnAnyBazarMode(CoreEntity&, BazarMode mode) override {
    MyBazarMode(mode);
    first_time_ = false;
  }

  std::optional<BazarValue> value_;
  const bool active_on_bazar_mode_ = Field("activeOnBazarMode");
  const bool disable_button_ = Field("disableButton");
  const Node new_parent_ = Field("newParent");
  bool first_time_ = true;
};
REGISTER_VIEW(BazarView);

// The whole collection of avatars and stickers, from which `BazarAnyView` builds the lists that the store build shows.
class BazarService final : public Service<BazarService> {
 public:
  std::vector<AvatarView*> AvatarViews;
  std::vector<EmojiView*> EmojiViews;

 private:
  void Start() override {
    if (!InStoreBuild()) return;
    AvatarViews = AvatarService::instance->AvatarViews;
    EmojiViews = EmojiService::instance->EmojiViews;
  }
};
REGISTER_VIEW(BazarService);

// Rebuilds `views` from `all` with the unmarked views, in their order; with `hide_marked`, hides the marked ones.
template <class ItemView>
void Rebuild(std::vector<ItemView*>& views, const std::vector<ItemView*>& all, bool hide_marked) {
  views.clear();
  for (ItemView* view : all) {
    if (!view->StoreMarked) {
      views.push_back(view);
    } else if (hide_marked) {
      view->node().SetActive(false);
    }
  }
}

// The collection's lists in the store build, by mode. A view that one mode hides no later one shows again.
class BazarAnyView final : public View, public IAnyBazarModeListener {
  void Start() override { Core().Listen(*this); }

  void OnAnyBazarMode(CoreEntity&, BazarMode mode) override {
    if (!InStoreBuild()) return;
    const BazarService& all = *BazarService::instance;
    std::vector<EmojiView*>& stickers = EmojiService::instance->EmojiViews;
    std::vector<AvatarView*>& avatars = AvatarService::instance->AvatarViews;
    switch (mode) {
      case BazarMode::OfflineMode:
        stickers.clear();
        Rebuild(avatars, all.AvatarViews, /*hide_marked=*/false);
        break;
      case BazarMode::SafeMode:
        stickers.clear();
        for (EmojiView* sticker : all.EmojiViews) sticker->node().SetActive(false);
        Rebuild(avatars, all.AvatarViews, /*hide_marked=*/true);
        break;
      case BazarMode::OnlineMode:
        Rebuild(stickers, all.EmojiViews, /*hide_marked=*/true);
        Rebuild(avatars, all.AvatarViews, /*hide_marked=*/true);
        break;
      case BazarMode::ShowAllMode: Rebuild(stickers, all.EmojiViews, /*hide_marked=*/true); break;
    }
  }
};
REGISTER_VIEW(BazarAnyView);

}  // namespace
}  // namespace dicehaven
