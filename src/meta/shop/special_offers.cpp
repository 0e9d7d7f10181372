#include "meta/shop/special_offers.h"

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/user_data_system.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "engine/prefs.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/special_offer_product.h"
#include "meta/shop/special_offer_rules.h"

namespace dicehaven {
namespace {

// Written when an offer is bought, each the product id of the last one bought. Read here, never written.
constexpr char kBoughtKey[] = "AlreadyBoughtSpecialOffer";
constexpr char kLastOfferKey[] = "SpOffer";
// The first-time steps up to this one come before any offer.
constexpr int kLastStepWithoutOffers = 3;
// Offered at random in a developer's fake weekend.
constexpr int kFirstRecommendedId = 500;
constexpr int kLastRecommendedId = 504;

bool WeekendFaked() { return GameController::instance && GameController::instance->FakeWeekend; }

// A stored id that is no integer counts as none, so that it neither withholds nor changes an offer.
std::optional<int> StoredOfferId(const char* key) {
  if (!Prefs::HasKey(key)) return std::nullopt;
  const std::string text = Prefs::Describe(key).value_or("");
  const std::optional<int> id = ParseInt(text);
  if (!id) Log::Warning("The stored {} \"{}\" is no product id; it counts as none", key, text);
  return id;
}

special_offer::Standing StandingOf(CoreContext& core) {
  const CoreEntityRef statistic = core.statisticEntity();
  special_offer::Standing standing{
      .online_wins = statistic && statistic->hasOnlineGameWon() ? statistic->onlineGameWon().value : 0,
      .plus = core.isPlusAccount()};
  if (core.hasPlusMembershipExpirationTime()) {
    standing.plus_days_left = core.plusMembershipExpirationTime().ExpirationDate.DaysBetween(QnDateTime::Now());
  }
  return standing;
}

int RecommendedNow(CoreContext& core) {
  return WeekendFaked() ? Random().Range(kFirstRecommendedId, kLastRecommendedId + 1)
                        : special_offer::Recommended(StandingOf(core));
}

class CreateMyRecommendedSpecialOfferWithPlayfabTitleDataSystem final : public UserDataSystem {
 public:
  using UserDataSystem::UserDataSystem;

 private:
  void OnUserData(const UserData&) override { core.ReplaceMyRecommendedSpecialOffer(RecommendedNow(core)); }
};

// The user data's "PlusDate" reaches the membership a moment after the recommendation has been made from it, and a
// gift code brings Plus with no user data at all; either would leave the offer of a player without Plus until the next
// start. So a change of the membership, once the user data has come, makes the recommendation again, and it is
// replaced only when it differs, so that the offer is not made twice.
class CreateMyRecommendedSpecialOfferWhenPlusMembershipSystem final : public CoreReactiveSystem {
 public:
  explicit CreateMyRecommendedSpecialOfferWhenPlusMembershipSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::PlusMembershipExpirationTime)) {}

 private:
  bool Filter(const CoreEntity&) const override {
    return core.isBackend() && core.backendEntity()->hasPlayfabUserData() && !WeekendFaked();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    const int id = RecommendedNow(core);
    if (!core.hasMyRecommendedSpecialOffer() || core.myRecommendedSpecialOffer().id != id) {
      core.ReplaceMyRecommendedSpecialOffer(id);
    }
  }
};

// The day is the backend's, as the clock of the offer is: a device set to another day changes nothing.
class CreateSpecialOfferOnWeekendsSystem final : public CoreReactiveSystem {
 public:
  explicit CreateSpecialOfferOnWeekendsSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::MyRecommendedSpecialOffer)) {}

 private:
  bool Filter(const CoreEntity& entity) const override {
    const bool past_first_steps = !core.hasFirstTime() || core.firstTime().Step > kLastStepWithoutOffers;
    return entity.hasMyRecommendedSpecialOffer() && entity.myRecommendedSpecialOffer().id != 0 && past_first_steps;
  }
  void Execute(CoreEntity& entity) override {
    const int recommended = entity.myRecommendedSpecialOffer().id;
    if (StoredOfferId(kBoughtKey) == recommended) return;
    BackendService::GetTime({}, [recommended](const GetTimeResult& time) { OfferOn(time.Time, recommended); });
  }

  static void OfferOn(const QnDateTime& backend_time, int recommended) {
    if (!special_offer::BaseHours(special_offer::DayOfWeek(backend_time)) && !WeekendFaked()) return;
    const int largest = MarketsService::instance ? LargestSpecialOfferId(*MarketsService::instance) : 0;
    Core().ReplaceSpecialOffer(special_offer::OfferToShow(recommended, largest, StoredOfferId(kLastOfferKey)));
  }
};

}  // namespace

SpecialOffersFeature::SpecialOffersFeature(Contexts& contexts) : Feature("SpecialOffersFeature") {
  Add<CreateMyRecommendedSpecialOfferWithPlayfabTitleDataSystem>(contexts);
  Add<CreateMyRecommendedSpecialOfferWhenPlusMembershipSystem>(contexts);
  Add<CreateSpecialOfferOnWeekendsSystem>(contexts);
}

}  // namespace dicehaven
