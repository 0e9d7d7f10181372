/*
 * Runs video offers from request to prize as a chain of reactive systems over the core context,
 * with a card as their view. Arrival at the menu, a clip becoming ready there, an expired match
 * wait or a redraw leaves a request, and one system turns requests into the current offer. The
 * rule systems then withdraw, size and time that offer, in the order the feature adds them. The
 * view hears of the same components; its tap asks for a clip, and the clip's reward creates a
 * prize entity, which ends the offer and pays out.
 */
#include "meta/economy/videos/video_offering.h"
#include "meta/shop/shop_product_texts.h"

#include <algorithm>
#include <array>

#include "app/analytics/analytics_service.h"
#include "app/game_controller.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/windows/my_particles.h"
#include "match/flow/board_data.h"
#include "match/match_systems.h"
#include "meta/economy/currency_flights.h"
#include "meta/quests/battle_pass_service.h"

namespace dicehaven {
namespace {

// Present once the first request ever has been let go by.
constexpr char kPassedFirstTimeKey[] = "PassedFirtTimeShowingVidOffering";
// Both the timer's start and the divisor of the ring's fill, so the ring is full when the
// countdown begins.
constexpr float kOfferSeconds = 15;
// The draws of 1 to 100 up to this one offer tickets; the others a box.
constexpr int kLastTicketDraw = 75;

// Draws nothing itself: CreateVideoOfferingSystem takes up the request, so the first-time check
// holds whatever asked.
void RequestOffer(CoreContext& core) { core.CreateEntity().isCreateVideoOffering(true); }

// Does nothing without an offer, since several events may end the same one: a prize can come after
// the timer has already run out.
void EndOffer(CoreContext& core) {
  if (core.hasCurrentVideoOffering()) core.RemoveCurrentVideoOffering();
}

// Once the flag is gone, the wait no longer passes the filter that turns it into an offer.
void DropMatchTimer(CoreContext& core) { core.isVideoOfferingInOfflineMatchTimer(false); }

// A developer's switch, off outside debug mode.
bool OfferAnyway() { return GameController::instance && GameController::instance->TestShowVideoOfferingAnyways; }

// Wakes as the player arrives at the main menu.
class MenuArrivalSystem : public CoreReactiveSystem {
 public:
  explicit MenuArrivalSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 protected:
  // A further condition for waking, asked while filtering, so a refusal means that OnArrival is
  // not reached.
  virtual bool Allows() const { return true; }
  virtual void OnArrival() = 0;

 private:
  bool Filter(const CoreEntity& flag) const final { return flag.isOnMainMenu() && Allows(); }
  void ExecuteBatch(Batch<CoreEntity>) final { OnArrival(); }
};

// Wakes for an offer just drawn, while it still stands.
class OfferRuleSystem : public CoreReactiveSystem {
 public:
  explicit OfferRuleSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CurrentVideoOffering)) {}

 private:
  // Looked at anew by each rule: when an earlier one has destroyed the offer in the same pass, the
  // later ones pass it over instead of sizing or timing it.
  bool Filter(const CoreEntity& offer) const final { return offer.hasCurrentVideoOffering(); }
};

// A wait still running when the match is won would otherwise ask for an offer after its end.
class RemoveVideoOfferingTimerInOfflaneMatchWithWinnerSystem final : public FlagSystem {
 public:
  explicit RemoveVideoOfferingTimerInOfflaneMatchWithWinnerSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::Winner) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override { DropMatchTimer(core); }
};

// Covers a match that was left without a winner.
class RemoveVideoOfferingTimerInOfflaneMatchWithMenuSystem final : public MenuArrivalSystem {
 public:
  using MenuArrivalSystem::MenuArrivalSystem;

 private:
  void OnArrival() override { DropMatchTimer(core); }
};

// A match against the computer waits a while for its offer.
class CreateVideoOfferingTimerInOfflaneMatchWithGameModeSystem final : public FlagSystem {
 public:
  explicit CreateVideoOfferingTimerInOfflaneMatchWithGameModeSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::StartGame) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    if (CurrentTable().IsOnline()) return;
    core.isVideoOfferingInOfflineMatchTimer(true);
    // The line before must come first: setting the flag gives the entity that is looked up here.
    // Replacing the timer also gives a new match a full wait if an old one is still there.
    core.videoOfferingInOfflineMatchTimerEntity()->ReplaceDecreasingTimerCore(Random().Range(15.1f, 35.1f));
  }
};

// Must run before the system that asks on arrival, which reads this flag; otherwise an offer shown
// in a match or on the last visit would block the one of this visit.
class RemoveAlreadyOfferedVideoOfferingSystem final : public MenuArrivalSystem {
 public:
  using MenuArrivalSystem::MenuArrivalSystem;

 private:
  void OnArrival() override { core.isAlreadyOfferedVideoOffering(false); }
};

// For a clip that becomes ready while the player is already on the menu;
// CreateCurrentVideoOfferingWithOnMainMenuSystem takes the case of one that was ready before.
class CreateCurrentVideoOfferingWithVideoReadyToShowSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCurrentVideoOfferingWithVideoReadyToShowSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::VideoAdReadyToShow)) {}

 private:
  bool Filter(const CoreEntity& flag) const override {
    return flag.isVideoAdReadyToShow() && core.isOnMainMenu() && !core.isAlreadyOfferedVideoOffering();
  }
  void ExecuteBatch(Batch<CoreEntity>) override { RequestOffer(core); }
};

class CreateCurrentVideoOfferingWithOnMainMenuSystem final : public MenuArrivalSystem {
 public:
  using MenuArrivalSystem::MenuArrivalSystem;

 private:
  bool Allows() const override { return core.isVideoAdReadyToShow() && !core.isAlreadyOfferedVideoOffering(); }
  void OnArrival() override { RequestOffer(core); }
};

// An expired wait goes on below zero until a clip is ready.
class CreateCurrentVideoOfferingWithTimerForOfflineMatchSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCurrentVideoOfferingWithTimerForOfflineMatchSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DecreasingTimerCore)) {}

 private:
  // Offers carry the same timer component, so the flag tells the match's wait from them. A change
  // of the timer is what wakes this, so a clip that gets ready late is noticed at the next change.
  bool Filter(const CoreEntity& timer) const override {
    return timer.isVideoOfferingInOfflineMatchTimer() && timer.hasDecreasingTimerCore() &&
           timer.decreasingTimerCore().Value < 0 && core.isVideoAdReadyToShow();
  }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // Keeps it to one offer a match: the next change of the timer would pass the filter again.
    DropMatchTimer(core);
    RequestOffer(core);
  }
};

// Asks without looking at the once-a-visit flag, because the offer being replaced has already set
// it.
class CreateCurrentVideoOfferingWithRefreshSystem final : public CoreReactiveSystem {
 public:
  explicit CreateCurrentVideoOfferingWithRefreshSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RefreshVideoOffering)) {}

 private:
  bool Filter(const CoreEntity& offer) const override { return offer.isRefreshVideoOffering(); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The old offer goes first, so that the new draw does not land on an entity still marked for a
    // redraw.
    EndOffer(core);
    RequestOffer(core);
  }
};

// The first request ever draws nothing.
class CreateVideoOfferingSystem final : public CoreReactiveSystem {
 public:
  explicit CreateVideoOfferingSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::CreateVideoOffering)) {}

 private:
  bool Filter(const CoreEntity& request) const override { return request.isCreateVideoOffering(); }
  // One draw for the whole batch: two requests in the same pass still make a single offer.
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!Prefs::HasKey(kPassedFirstTimeKey)) return Prefs::SetString(kPassedFirstTimeKey, "");
    // The upper bound is left out, so the draw is 1 to 100: 75 still gives tickets, 76 is the
    // first to give a box.
    const int draw = Random().Range(1, 101);
    Log::Info("this is the random for video offering from menu {}", draw);
    // Setting the component wakes the rule systems, which are added after this one.
    core.ReplaceCurrentVideoOffering(draw <= kLastTicketDraw ? VideoOfferingType::Ticket : VideoOfferingType::LootBox);
  }
};

class DestroyCurrentVideoOfferingForShopPurchasersSystem final : public OfferRuleSystem {
 public:
  using OfferRuleSystem::OfferRuleSystem;

 private:
  void Execute(CoreEntity& offer) override {
    // A total that is absent counts as no purchase; any total but zero withdraws the offer.
    if (!OfferAnyway() && core.hasTotalShopPurchasesInIRT() && core.totalShopPurchasesInIRT().value != 0) {
      offer.Destroy();
    }
  }
};

// Counts days with offers, not offers. With "41-3" stored, the first offer on day 42 stores "42-4"
// and stands; the next one that day finds 4, more than 3, and is destroyed. Offers already
// withdrawn for a purchase do not reach this rule and count for nothing.
class DestroyCurrentVideoOfferingIfUserHadMoreThanThreeOffersTodaySystem final : public OfferRuleSystem {
 public:
  using OfferRuleSystem::OfferRuleSystem;

 private:
  void Execute(CoreEntity& offer) override {
    // Leaves before the record is read, so offers forced by the switch are not counted either.
    if (OfferAnyway()) return;
    const VideoOfferDecision decision = DecideVideoOffer(StoredRecord(), QnDateTime::Now().DayOfYear());
    if (decision.store) Store(*decision.store);
    if (decision.withdrawn) offer.Destroy();
  }

  static std::optional<VideoOfferDays> StoredRecord() {
    if (!Prefs::HasKey(VideoOfferDays::kKey)) return std::nullopt;
    const std::string text = Prefs::GetString(VideoOfferDays::kKey);
    auto record = VideoOfferDays::Parse(text);
    // The decision then starts over at one day, and storing it overwrites the unreadable text.
    if (!record) Log::Warning("Counting the stored \"{}\" \"{}\" as none", VideoOfferDays::kKey, text);
    return record;
  }
  static void Store(const VideoOfferDays& record) { Prefs::SetString(VideoOfferDays::kKey, record.ToText()); }
};

class AddVideoOfferingAmountSystem final : public OfferRuleSystem {
 public:
  using OfferRuleSystem::OfferRuleSystem;

 private:
  void Execute(CoreEntity& offer) override {
    // A box offer is for a single box, whatever the player owns.
    if (offer.currentVideoOffering().Type != VideoOfferingType::Ticket) return offer.ReplaceVideoOfferingAmount(1);
    // The fewer tickets held, the smaller the offer: 0 held gives 1, 30 held falls in the row up
    // to 49 and gives 4.
    if (const std::optional<int> tickets = TicketsOffered(core.ticket().Value)) {
      offer.ReplaceVideoOfferingAmount(*tickets);
    } else {
      // From 500 tickets on. The offer stays without an amount, which keeps the card from showing
      // it and a tap from using it. The redraw may pick tickets again and be marked again.
      offer.isRefreshVideoOffering(true);
    }
  }
};

class AddTimerToVideoOfferingSystem final : public OfferRuleSystem {
 public:
  using OfferRuleSystem::OfferRuleSystem;

 private:
  void Execute(CoreEntity& offer) override { offer.ReplaceDecreasingTimerCore(kOfferSeconds); }
};

// Ends the offer at the click, without waiting for the menu flag to go.
class RemoveVideoOfferingWithOnOnlineMatchClickedSystem final : public FlagSystem {
 public:
  explicit RemoveVideoOfferingWithOnOnlineMatchClickedSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::OnAuthenticateToMasterClicked) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override { EndOffer(core); }
};

class RemoveVideoOfferingWithOnMainMenuRemovedSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveVideoOfferingWithOnMainMenuRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::OnMainMenu)) {}

 private:
  // Asks the context, as the entity has lost the flag by now; if the menu is back before this
  // runs, the offer stays.
  bool Filter(const CoreEntity&) const override { return !core.isOnMainMenu(); }
  void ExecuteBatch(Batch<CoreEntity>) override { EndOffer(core); }
};

class RemoveVideoOfferingWithTimerSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveVideoOfferingWithTimerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::DecreasingTimerCore)) {}

 private:
  bool Filter(const CoreEntity& offer) const override {
    // The first check leaves out the match's wait, which uses the same timer. At exactly zero the
    // offer still stands.
    return offer.hasCurrentVideoOffering() && offer.hasDecreasingTimerCore() && offer.decreasingTimerCore().Value < 0;
  }
  void ExecuteBatch(Batch<CoreEntity>) override { EndOffer(core); }
};

class RemoveVideoOfferingWithVideoOfferingPrizeSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveVideoOfferingWithVideoOfferingPrizeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::VideoOfferingPrize)) {}

 private:
  bool Filter(const CoreEntity& prize) const override { return prize.hasVideoOfferingPrize(); }
  void ExecuteBatch(Batch<CoreEntity>) override { EndOffer(core); }
};

// The prize holds what the offer gave at the tap, however long the clip took.
class GiveActualRewardWithVideoOfferingPrizeSystem final : public CoreReactiveSystem {
 public:
  explicit GiveActualRewardWithVideoOfferingPrizeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::VideoOfferingPrize)) {}

 private:
  bool Filter(const CoreEntity& prize) const override { return prize.hasVideoOfferingPrize(); }
  void Execute(CoreEntity& prize) override {
    const VideoOfferingType type = prize.videoOfferingPrize().Type;
    // Without an amount nothing is paid, and no sound or analytics event goes out.
    if (!prize.hasVideoOfferingAmount()) return Log::Warning("A video offer's prize came without its amount");
    const int amount = prize.videoOfferingAmount().Amount;
    AnalyticsService::SendCustomEvent("VO_Reward_" + std::string(EnumName(type)));
    AudioService::instance->PlaySound(Clips::PurchaseSuccessful);
    BattlePassService& art = *BattlePassService::instance;
    if (type == VideoOfferingType::LootBox) {
      const auto& boxes = core.numberOfOwnedLootBoxes();
      // Both counts are replaced together, so the legendary one is passed on unchanged.
      core.ReplaceNumberOfOwnedLootBoxes(boxes.Value_Normal + amount, boxes.Value_Legendary);
      return art.ShowRewardClaimedAnimation(art.BpReward_NormalLootBox, false, {}, false, {}, false,
                                            shop_product_texts::kBoxes.For(amount));
    }
    // Adds to the tickets held now, not at the tap, so what was won or spent during the clip still
    // counts.
    core.ReplaceTicket(core.ticket().Value + amount);
    art.ShowRewardClaimedAnimation(art.BpReward_Ticket, false, {}, false, {}, false,
                                   shop_product_texts::kTickets.For(amount));
    CreditCoinsParent::instance->ShowTicketCoins();
  }
};

// Comes last among the rules, so an offer they withdrew leaves the flag clear and a later request
// in the same visit may still draw. It is set for a match offer too, and cleared on arrival at the
// menu.
class CreateAlreadyOfferedVideoOfferingSystem final : public OfferRuleSystem {
 public:
  using OfferRuleSystem::OfferRuleSystem;

 private:
  void ExecuteBatch(Batch<CoreEntity>) override { core.isAlreadyOfferedVideoOffering(true); }
};

}  // namespace

// The order carries the logic: the triggers come before the system that draws, that one before the
// rules, and the withdrawing rules before those that size and time.
VideoOfferingFeature::VideoOfferingFeature(Contexts& contexts) : Feature("VideoOfferingFeature") {
  Add<RemoveVideoOfferingTimerInOfflaneMatchWithWinnerSystem>(contexts);
  Add<RemoveVideoOfferingTimerInOfflaneMatchWithMenuSystem>(contexts);
  Add<CreateVideoOfferingTimerInOfflaneMatchWithGameModeSystem>(contexts);
  // Has to stay ahead of the two menu triggers below, whose filters read the flag cleared here.
  Add<RemoveAlreadyOfferedVideoOfferingSystem>(contexts);
  Add<CreateCurrentVideoOfferingWithVideoReadyToShowSystem>(contexts);
  Add<CreateCurrentVideoOfferingWithOnMainMenuSystem>(contexts);
  Add<CreateCurrentVideoOfferingWithTimerForOfflineMatchSystem>(contexts);
  Add<CreateCurrentVideoOfferingWithRefreshSystem>(contexts);
  Add<CreateVideoOfferingSystem>(contexts);
  Add<DestroyCurrentVideoOfferingForShopPurchasersSystem>(contexts);
  Add<DestroyCurrentVideoOfferingIfUserHadMoreThanThreeOffersTodaySystem>(contexts);
  Add<AddVideoOfferingAmountSystem>(contexts);
  Add<AddTimerToVideoOfferingSystem>(contexts);
  Add<RemoveVideoOfferingWithOnOnlineMatchClickedSystem>(contexts);
  Add<RemoveVideoOfferingWithOnMainMenuRemovedSystem>(contexts);
  Add<RemoveVideoOfferingWithTimerSystem>(contexts);
  Add<RemoveVideoOfferingWithVideoOfferingPrizeSystem>(contexts);
  Add<GiveActualRewardWithVideoOfferingPrizeSystem>(contexts);
  Add<CreateAlreadyOfferedVideoOfferingSystem>(contexts);
}

REGISTER_VIEW(VideoOfferingView);

void VideoOfferingView::Create() {
  button_.OnClick([this] { OnTapped(); });
  // Hidden until an offer with an amount arrives.
  card_.SetActive(false);
}

// An offer to be drawn again is never shown; its successor is.
void VideoOfferingView::OnAnyCurrentVideoOffering(CoreEntity& offer, VideoOfferingType type) {
  if (offer.isRefreshVideoOffering() || !offer.hasVideoOfferingAmount()) return;
  AnalyticsService::SendCustomEvent("VO_Offered_" + std::string(EnumName(type)));
  AudioService::instance->PlaySound(Clips::XP_eanr);
  button_.SetInteractable(true);
  // The type's number is the index into the icons, so their order in the layout must follow the
  // enum.
  for (size_t icon = 0; icon < icons_.size(); ++icon) icons_[icon].SetActive(icon == static_cast<size_t>(type));
  // Six texts, so that Persian and Arabic shape it and write its count in their own digits, as every other figure.
  LanguageService::SetText(amount_, LocalizedText::All("{}x").With(offer.videoOfferingAmount().Amount));
  ring_.SetFill(1);
  // The last offer's card may still be sliding out. Its routine has to stop here, or it would hide
  // the new card at its end, and its tween would pull against the new move.
  StopAllRoutines();
  card_.KillTweens();
  const bool on_menu = Core().isOnMainMenu();
  card_.Set("compact", on_menu);
  // The menu stands at the side where a line begins; the match keeps its sides.
  mirrored_ = on_menu && IsRightToLeft(LanguageService::Current());
  // Across reads the side chosen just above. In a match that is never mirrored, so in_x_ is used
  // as it is.
  const Vec2 in = on_menu ? Vec2{Across(menu_x_), menu_y_} : Vec2{in_x_, match_y_};
  // Starts out of view at the final height, so the card slides in sideways only.
  card_.SetPosition({Across(out_x_), in.y});
  card_.SetActive(true);
  card_.MoveTo(in, 0.3f).SetEase(Ease::OutBack);
}

// Mirrored in a parent 1000 wide, an x of 200 becomes 800.
float VideoOfferingView::Across(float x) const { return mirrored_ ? card_.Parent().Size().x - x : x; }

// The offer of a redraw comes in the frame that the old one goes, and stays.
void VideoOfferingView::OnAnyCurrentVideoOfferingRemoved(CoreEntity&) {
  if (Core().hasCurrentVideoOffering()) return;
  // Shut at once, so the card cannot be tapped while it slides away.
  button_.SetInteractable(false);
  StopAllRoutines();
  StartRoutine(SlideOut());
}

Routine VideoOfferingView::SlideOut() {
  card_.KillTweens();
  // The mirroring is still that of the showing, so the card leaves by the side it came from even
  // if the menu has gone meanwhile.
  co_await card_.MoveTo({Across(out_x_), card_.Position().y}, 0.1f).SetEase(Ease::InBack);
  card_.SetActive(false);
}

void VideoOfferingView::OnAnyDecreasingTimerCore(CoreEntity& timer, float seconds) {
  // The match's wait is reported here as well and must not move the ring. With 7.5 seconds left
  // the ring is half full; the clamp catches the last value, below zero.
  if (timer.hasCurrentVideoOffering()) ring_.SetFill(std::clamp(seconds / kOfferSeconds, 0.0f, 1.0f));
}

void VideoOfferingView::OnAnyVideoOfferingPrize(CoreEntity&, VideoOfferingType) { MyParticles::instance->Happy.Play(); }

// The prize is what the offer gives at the tap: by the clip's end the offer may be gone.
void VideoOfferingView::OnTapped() {
  CoreContext& core = Core();
  const CoreEntityRef offer = core.currentVideoOfferingEntity();
  // The offer may have ended, or not been sized, by the time the tap is handled.
  if (!offer || !offer->hasVideoOfferingAmount()) return;
  const VideoOfferingType type = offer->currentVideoOffering().Type;
  const int amount = offer->videoOfferingAmount().Amount;
  // Captures plain values, not the offer or the view, so the reward does not depend on either
  // still being there.
  core.CreateEntity().ReplaceShowAd(AdTypes::Rewarded, [type, amount] {
    CoreEntity& prize = Core().CreateEntity();
    // The amount goes on before the prize, since the prize is what wakes the paying system, and
    // that one pays nothing without an amount.
    prize.AddVideoOfferingAmount(amount);
    prize.AddVideoOfferingPrize(type);
  });
}

}  // namespace dicehaven
