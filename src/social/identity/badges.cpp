/*
 * Turns merits into `Badge` entities and shows them. The player's own come from user data, the
 * number of gifts and the Plus membership; those of a seated player come from the names in that
 * player's custom properties. Award and TakeOff are the common way in and out, and taking off
 * merely marks an entity as destroyed. A new badge then gets a view in each place of its owner,
 * and the view goes when its badge does. GetBadgeData joins the player's own badge names into the
 * same text that the seat's system splits.
 */
#include "social/identity/badges.h"

#include "app/player_looks.h"
#include "backend/facade/user_data_system.h"
#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"
#include "kit/language/language_service.h"
#include "match/flow/board_data.h"
#include "match/flow/player_view.h"
#include "match/flow/seats.h"
#include "protocol/property_keys.h"
#include "social/identity/identity_texts.h"

namespace dicehaven {
namespace {

using enum BadgeType;

// Writer and reader of the badge property both use this, so the two sides of a match must agree on
// it.
constexpr char kBadgeSeparator[] = "Æ";
constexpr int kDaysOfAMonth = 30;
constexpr float kDescriptionSeconds = 3;

// In the order of BadgeType, like their descriptions.
constexpr std::array<const char*, kEnumCount<BadgeType>> kPictures = {
    "gift_1", "gift_3", "gift_5", "gift_10", "gift_50", "plus_month", "plus_season", "moderator", "special", "champion",
};

struct GiftStep {
  int gifts;
  BadgeType badge;
};
// Highest first, because the first step reached is taken: 12 gifts fail 50, reach 10 and stop
// there.
constexpr GiftStep kGiftSteps[] = {
    {50, GiftedPlus50Times}, {10, GiftedPlus10Times}, {5, GiftedPlus5Times},
    {3, GiftedPlus3Times},   {1, GiftedPlus1Time},
};

// By its name in any case, or by its number.
std::optional<BadgeType> ParseBadge(std::string_view word) {
  // A word that reads as a number is settled by the number alone; names are tried only for other
  // words. An unknown name gives nothing, and the caller skips it.
  if (const auto number = ParseInt(word)) return EnumFromNumber<BadgeType>(*number);
  for (const BadgeType type : EnumValues<BadgeType>()) {
    if (ToLower(EnumName(type)) == ToLower(word)) return type;
  }
  return std::nullopt;
}

// Badges already marked as destroyed may still be in the group, and are left out. That lets a type
// be taken off and awarded again at once, as a new entity.
std::vector<CoreEntity*> BadgesOf(BadgeOwner owner) {
  return Core().GetGroup(CoreMatcher::Badge).Where([=](const CoreEntity& badge) {
    return badge.badge().Owner == owner && !badge.isCoreDestroyed();
  });
}

bool Wears(BadgeOwner owner, BadgeType type) {
  return std::ranges::any_of(BadgesOf(owner), [=](const CoreEntity* badge) { return badge->badge().Type == type; });
}

// Nobody wears a badge twice.
void Award(BadgeOwner owner, BadgeType type) {
  if (!Wears(owner, type)) Core().CreateEntity().AddBadge(type, owner);
}

// Takes off the types up to `last`.
void TakeOff(BadgeOwner owner, BadgeType last = EnumValues<BadgeType>().back()) {
  // Compares by the order of BadgeType, so `last` cuts the list at that type, and without it every
  // badge of the owner goes. The gift badges come first in that order, which is why
  // GiftedPlus50Times takes off just those.
  for (CoreEntity* badge : BadgesOf(owner)) {
    if (badge->badge().Type <= last) badge->isCoreDestroyed(true);
  }
}

// The player's own seat counts as Player1 or Player2 here too. `Self` is kept for the badges of
// the menu and the profile.
BadgeOwner OwnerAt(const GameEntity& player) {
  return SeatOf(player) == Seat::One ? BadgeOwner::Player1 : BadgeOwner::Player2;
}

// Clears the seat when a player arrives, so that nobody inherits the badges of whoever sat there
// before.
class DestroyPreviousBadgesWithPlayerSystem final : public GameReactiveSystem {
 public:
  explicit DestroyPreviousBadgesWithPlayerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::Player)) {}

 private:
  bool Filter(const GameEntity& player) const override { return player.isPlayer(); }
  void Execute(GameEntity& player) override { TakeOff(OwnerAt(player)); }
};

class CreateBadgesWithCustomPropertiesSystem final : public GameReactiveSystem {
 public:
  explicit CreateBadgesWithCustomPropertiesSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::CustomProperties)) {}

 private:
  // Properties without the badge key leave the seat's badges as they are. A key with an empty
  // value passes, and takes them off.
  bool Filter(const GameEntity& player) const override {
    return player.isPlayer() && player.hasCustomProperties() && player.customProperties().hash->Has(PlayerKeys::kBadge);
  }

  void Execute(GameEntity& player) override {
    const BadgeOwner owner = OwnerAt(player);
    const std::string names = player.customProperties().hash->Get(PlayerKeys::kBadge);
    // The property holds the whole list, so the old badges go first. "ChampionÆmoderator" then
    // gives two badges, and a name that is listed twice still gives one.
    TakeOff(owner);
    for (const std::string& name : SplitSkippingEmpty(names, kBadgeSeparator)) {
      if (const auto type = ParseBadge(name)) Award(owner, *type);
    }
    // Whoever sits at a members' table passes for a member.
    if (names.empty() && !player.isSelf() && core.hasCurrentBoard() && CurrentTable().PlusOnly) {
      // Applies only to the other player, and only when the property names no badges at all.
      Award(owner, PlusAccount1Month);
    }
  }
};

// The badges that the operator grants, each by a user-data key of its name. One class grants them all, and each goes by
// its own name.
struct GrantedBadge {
  const char* system;
  BadgeType type;
};
constexpr GrantedBadge kGrantedBadges[] = {
    {"CreateSelfAdminBadgeSystem", BadgeType::Moderator},
    {"CreateSelfSpecialPersonBadgeSystem", SpecialPerson},
    {"CreateSelfChampionBadgeSystem", Champion},
};

class CreateSelfGrantedBadgeSystem final : public UserDataSystem {
 public:
  CreateSelfGrantedBadgeSystem(Contexts& contexts, const GrantedBadge& badge)
      : UserDataSystem(contexts), type_(badge.type) {
    GoBy(badge.system);
  }

 private:
  void OnUserData(const UserData& data) override {
    // The presence of the key is enough; its value is not looked at.
    if (data.contains(std::string(EnumName(type_)))) Award(BadgeOwner::Self, type_);
  }

  BadgeType type_;
};

class CreateSelfGiftsBadgeSystem final : public CoreReactiveSystem {
 public:
  explicit CreateSelfGiftsBadgeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyNumberOfGiftsToOtherPlayers)) {}

 private:
  bool Filter(const CoreEntity& count) const override { return count.hasMyNumberOfGiftsToOtherPlayers(); }
  void Execute(CoreEntity& count) override {
    // The old step goes before the new one is chosen, so that one gift badge is worn at a time.
    // With no gifts none of the steps is reached, and none is worn.
    TakeOff(BadgeOwner::Self, GiftedPlus50Times);
    for (const auto& [gifts, badge] : kGiftSteps) {
      if (count.myNumberOfGiftsToOtherPlayers().Number >= gifts) return Award(BadgeOwner::Self, badge);
    }
  }
};

// The Plus badge goes by the days the membership has left, counted against the server's time: before it has come, the
// device's date may be days off. Each count gives one of the two and takes back the other, so that a badge counted
// wrong, or a membership that has come down to its last month, does not keep the longer one. The clock's tick
// recounts, and changes the badge only when the count of days does.
class CreateSelfPlusBadgeWithPlusSystem final : public CoreReactiveSystem {
 public:
  // The filter needs the membership, its end and the server's time together. They may arrive in
  // any order, so each of them triggers a count.
  explicit CreateSelfPlusBadgeWithPlusSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlusAccount), Added(CoreMatcher::PlusMembershipExpirationTime),
                           Added(CoreMatcher::PlayfabTime)) {}

 private:
  bool Filter(const CoreEntity&) const override {
    return core.isPlusAccount() && core.hasPlusMembershipExpirationTime() && core.hasPlayfabTime();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const int days_left = core.plusMembershipExpirationTime().ExpirationDate.DaysBetween(QnDateTime::Now());
    // With 31 days left the longer badge is due, with 30 the shorter one.
    const BadgeType due = days_left > kDaysOfAMonth ? PlusAccount3Months : PlusAccount1Month;
    const BadgeType other = due == PlusAccount3Months ? PlusAccount1Month : PlusAccount3Months;
    for (CoreEntity* badge : BadgesOf(BadgeOwner::Self)) {
      if (badge->badge().Type == other) badge->isCoreDestroyed(true);
    }
    // Does nothing if the due badge is already worn, so a tick that changes nothing does not
    // rebuild its views.
    Award(BadgeOwner::Self, due);
  }
};

class InstantiateAndAddListenersToBadgesSystem final : public CoreReactiveSystem {
 public:
  explicit InstantiateAndAddListenersToBadgesSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::Badge)) {}

 private:
  // A badge may be taken off in the same pass that made it, and then gets no view.
  bool Filter(const CoreEntity& badge) const override { return badge.hasBadge() && !badge.isCoreDestroyed(); }
  void Execute(CoreEntity& badge) override { BadgesService::instance->InstantiateBadgeViews(badge); }
};

// One picture of one badge. The same badge can have several of these, in different places, and
// they share its entity through `LinkedEntity`.
class BadgeView final : public View,
                        public IBadgeListener,
                        public ICoreDestroyedListener,
                        public IAnyBadgeClickedListener {
  void Create() override { Expose("OnClicked", &BadgeView::OnClicked); }

  void OnBadge(CoreEntity& badge, BadgeType type, BadgeOwner owner) override {
    LinkedEntity = badge;
    MyImage.SetSprite(BadgesService::SpriteOf(type));
    LanguageService::SetText(DescriptionText, BadgesService::DescriptionOf(type));
    node().As<Button>().SetName(fmt::format("badge:{}:{}", EnumName(owner), EnumName(type)));
  }

  void OnCoreDestroyed(CoreEntity&) override { node().Destroy(); }

  void OnClicked() {
    if (!LinkedEntity) return;
    // The flag on the entity tells the other badges' views to hide their descriptions, so that one
    // badge is explained at a time.
    LinkedEntity->isBadgeClicked(true);
    Describe(true);
    // Must come after Describe(true), which stops running routines and would stop this one too.
    After(kDescriptionSeconds, [this] { Describe(false); });
  }

  void OnAnyBadgeClicked(CoreEntity& badge) override {
    if (LinkedEntity != badge) Describe(false);
  }

  // Stopping the routines drops a hide that is still pending. A second click after two seconds
  // thus keeps the text until second 5, where the first click's timer would have hidden it at 3.
  void Describe(bool shown) {
    StopAllRoutines();
    node().Set("isDescribed", shown);
  }

  const Image MyImage = Field("picture");
  const Text DescriptionText = Field("descriptionText");
  CoreEntityRef LinkedEntity;
};
REGISTER_VIEW(BadgeView);

// The room client puts the player's badges on the card through this.
[[maybe_unused]] const bool kBadgesHandedIn = [] {
  // Runs while the program's static objects are set up, before any BadgesService need exist.
  // GetBadgeData is static, so it can be handed over without an instance.
  PlayerLooks::Get().BadgeData = &BadgesService::GetBadgeData;
  return true;
}();

}  // namespace

REGISTER_VIEW(BadgesService);

std::string BadgesService::GetBadgeData() {
  std::vector<std::string> names;
  for (const CoreEntity* badge : BadgesOf(BadgeOwner::Self)) names.emplace_back(EnumName(badge->badge().Type));
  return Join(names, kBadgeSeparator);
}

Sprite BadgesService::SpriteOf(BadgeType type) {
  // The type's number picks the picture, so a new type needs its entry at the same position here
  // and in the descriptions; `at` throws for a number past the end.
  return {fmt::format("badges/{}", kPictures.at(static_cast<size_t>(type)))};
}

const LocalizedText& BadgesService::DescriptionOf(BadgeType type) {
  return identity_texts::kBadgeDescriptions.at(static_cast<size_t>(type));
}

void BadgesService::InstantiateBadgeViews(CoreEntity& badge) const {
  for (const Node& place : PlacesOf(badge.badge().Owner)) {
    // Each place gets a view of its own, and each listens to the badge, so all of them go when it
    // is destroyed.
    badge.Listen(*badge_view_.Instantiate(place).GetView<BadgeView>());
  }
}

// The player's own badges hang in the menu and in the profile. Those of a seat hang on that seat's
// card, so PlayersService must be there before such a badge is shown.
std::vector<Node> BadgesService::PlacesOf(BadgeOwner owner) const {
  if (owner == BadgeOwner::Self) return {SelfMenuBadgeGrid, SelfProfileBadgeGrid};
  return PlayersService::instance->CardOf(owner == BadgeOwner::Player1 ? Seat::One : Seat::Two).BadgeParents;
}

BadgesFeature::BadgesFeature(Contexts& contexts) : Feature("BadgesFeature") {
  // The order matters: the seat is cleared before the properties fill it, or a player who arrives
  // together with them would lose the new badges. The views come last, so that they cover the
  // badges made earlier in the pass.
  Add<DestroyPreviousBadgesWithPlayerSystem>(contexts);
  Add<CreateBadgesWithCustomPropertiesSystem>(contexts);
  for (const GrantedBadge& badge : kGrantedBadges) Add<CreateSelfGrantedBadgeSystem>(contexts, badge);
  Add<CreateSelfGiftsBadgeSystem>(contexts);
  Add<CreateSelfPlusBadgeWithPlusSystem>(contexts);
  Add<InstantiateAndAddListenersToBadgesSystem>(contexts);
}

}  // namespace dicehaven
