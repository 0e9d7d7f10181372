/*
 * Runs the two ways of asking for a rating and opens the store page they lead to. Both views share
 * the star row: a tap keeps the choice in CurrentRate and restarts the animation, and a submit
 * writes the rating to the core context, where other systems store it. Each pays from a routine
 * that waits first and tests its guard only after the wait: the collected flag in the menu's
 * panel, `paid_` in the pop-up. The review request fetches the store page before opening it;
 * OpenStorePage opens it at once.
 */
#include <fmt/core.h>

#include <memory>

#include "app/analytics/analytics_service.h"
#include "app/game_controller.h"
#include "app/settings.h"
#include "base/log.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/net/http.h"
#include "engine/view.h"
#include "kit/language/language_service.h"
#include "meta/economy/currency_flights.h"
#include "meta/quests/battle_pass_service.h"
#include "meta/shop/shop_product_texts.h"
#include "shell/rate/google_rate_intent.h"
#include "shell/rate/store_page.h"
#include "shell/support/support.h"

namespace dicehaven {
namespace {

// The built-in server's form is told the player's language and id, and the stars given, which it starts from.
std::string StorePageUrl(int stars) {
  const std::string& page = Settings::Current().store_page;
  std::string url = OwnPageUrl(page);
  // Only a page given as a path takes the stars, and 0 means none were chosen. The "&" relies on
  // OwnPageUrl having begun the query already.
  if (page.starts_with('/') && stars > 0) url += fmt::format("&stars={}", stars);
  return url;
}

constexpr int kFiveStars = 5;
constexpr int kPlainReward = 1000;
// These three numbers serve both the payment and the text of the reward card, so the two agree.
constexpr int kRewardedNormalBoxes = 2;
constexpr int kRewardedLegendaryBoxes = 1;
constexpr int kRewardedTickets = 50;

// The reward card of a five names all three of its prizes, a line each.
const LocalizedText kRewardedPrizes = LocalizedText::All("{}\n{}\n{}");

// Only shows the card; the prizes themselves are added in ThankForFiveStars. The picture is the
// legendary box alone, so the text has to name the rest.
void ShowRewardedPrizes() {
  using namespace shop_product_texts;
  BattlePassService& art = *BattlePassService::instance;
  art.ShowRewardClaimedAnimation(
      art.BpReward_LegendaryLootBox, false, {}, false, {}, false,
      kRewardedPrizes.With(kBoxes.For(kRewardedNormalBoxes), kLegendaryBoxes.For(kRewardedLegendaryBoxes),
                           kTickets.For(kRewardedTickets)));
}

// The five stars of a rating, in order: each has its outline, which a tap on its button replaces by the filled star.
struct StarRow {
  // The two lists run in parallel: index i is the same star in both.
  std::vector<Node> outlines;
  std::vector<Node> filled;
};

// Fills the chosen stars one after the other.
Routine FillStars(StarRow stars, int chosen) {
  // A choice beyond the row is cut to its length.
  const size_t count = std::min(static_cast<size_t>(chosen), stars.outlines.size());
  // The row is first set to its end state except for the chosen stars, since an earlier choice may
  // have left more of them filled. Going from five to three hides all the filled stars and brings
  // back outlines 3 and 4; then stars 0 to 2 fill, 0.05 seconds apart.
  SetActive(stars.filled, false);
  for (size_t i = count; i < stars.outlines.size(); ++i) stars.outlines[i].SetActive(true);
  for (size_t i = 0; i < count; ++i) {
    stars.filled.at(i).SetActive(true);
    stars.outlines[i].SetActive(false);
    co_await Seconds(0.05f);
  }
  for (size_t i = count; i < stars.outlines.size(); ++i) stars.outlines[i].SetActive(true);
}

// What both ways of rating share: the chosen stars and their animation.
class StarRating : public View {
 protected:
  void ChooseStars(int stars) {
    CurrentRate = stars;
    // A fill still running from an earlier tap would go on switching stars against the new one.
    stars_.Stop();
    // FillStars takes the row by value, so the routine keeps its own copy after this temporary is
    // gone.
    stars_ = StartRoutine(FillStars({star_images_, filled_stars_}, stars));
  }
  void ClearStars() {
    CurrentRate = 0;
    // Stopped before the row is reset, or a running fill would light further stars afterwards.
    stars_.Stop();
    SetActive(filled_stars_, false);
    SetActive(star_images_, true);
  }

  int CurrentRate = 0;
  const std::vector<Node> star_images_ = Field("starsImages");
  const std::vector<Node> filled_stars_ = Field("filledStars");

 private:
  RoutineHandle stars_;
};

// The panel that the menu opens: five stars open the store page, and pay once, unless a rate-us reward was taken.
class RateUsView final : public StarRating,
                         public IAnyPlayerAlreadyRateUsListener,
                         public IAnyPlayerCollectedRateUsRewardListener,
                         public IAnyUserIpListener {
  void Create() override {
    Expose("OnStarsClicked", &RateUsView::OnStarsClicked);
    Expose("OnRateSubmitClicked", &RateUsView::OnRateSubmitClicked);
    Expose("RateAgain", &RateUsView::RateAgain);
    // The lambda reads CurrentRate at the tap, not when the handler is registered.
    Expose("OpenRatePage", [this] { OpenStorePage(CurrentRate); });
  }

  void Start() override {
    Core().Listen(*this);
    menu_notif_.SetActive(true);
    gief5_.SetActive(!Core().isPlayerCollectedRateUsReward());
    ShowPanel(rate_us_normal_panel_);
  }

  void OnStarsClicked(int stars) {
    ChooseStars(stars);
    // Stars count from 1 and the list from 0: three stars put the puff on index 2. A 0 would wrap
    // round and make at() throw.
    const Node& star = star_images_.at(static_cast<size_t>(stars - 1));
    poof_.SetWorldPosition(star.WorldPosition());
    poof_.SetActive(true);
    poof_animator_.Play("Poof");
  }

  void OnRateSubmitClicked() {
    if (CurrentRate == kFiveStars) {
      // This also switches the panel, through OnAnyPlayerAlreadyRateUs, and lets the rating be
      // stored.
      Core().ReplacePlayerAlreadyRateUs(kFiveStars);
      StartRoutine(PayReward());
      OpenStorePage(CurrentRate);
    } else {
      StartRoutine(RecordRating(CurrentRate));
    }
  }

  Routine PayReward() {
    co_await Seconds(0.5f);
    CoreContext& core = Core();
    // Tested after the wait, and with no further wait before the flag is raised below. Of two
    // quick submits, the first to wake pays and the second finds the flag up.
    if (core.isPlayerCollectedRateUsReward()) co_return;
    // The coins fly from the middle star of the five.
    CreditCoinsParent::instance->ShowCoins(star_images_.at(2));
    core.CreateEntity().AddIncreaseCredit(kPlainReward);
    // Raising the flag hides the promise of the reward and has the collected key stored for later
    // starts.
    core.isPlayerCollectedRateUsReward(true);
  }

  // A lesser rating seems to take a moment, as if it were sent.
  static Routine RecordRating(int stars) {
    Core().isGlobalLoading(true);
    co_await Seconds(1.5f);
    // The panel changes while the loading sign still covers it.
    Core().ReplacePlayerAlreadyRateUs(stars);
    Core().isGlobalLoading(false);
  }

  void RateAgain() {
    // Clears only the choice on screen; the rating in the context stays until the next submit.
    ClearStars();
    ShowPanel(rate_us_normal_panel_);
  }

  void OnAnyPlayerAlreadyRateUs(CoreEntity&, int stars) override {
    menu_notif_.SetActive(false);
    const bool five = stars == kFiveStars;
    gief5_.SetActive(!five && !Core().isPlayerCollectedRateUsReward());
    ShowPanel(five ? already_gave_5_star_panel_ : gave_less_than_5_star_panel_);
  }

  // A reward that was taken is promised no more.
  void OnAnyPlayerCollectedRateUsReward(CoreEntity&) override { gief5_.SetActive(false); }

  // The promise of the reward is made only in Iran.
  void OnAnyUserIp(CoreEntity&, const std::string&, const std::string& country, const std::string&) override {
    // The parent is hidden, not the promise itself, so this choice and the one about a collected
    // reward do not undo each other. Nothing here shows the parent again.
    if (country != "Iran") gief5_parent_.SetActive(false);
  }

  void ShowPanel(const Node& shown) const {
    for (const Node& panel : {rate_us_normal_panel_, already_gave_5_star_panel_, gave_less_than_5_star_panel_}) {
      // A node that is none of the three would leave them all hidden.
      panel.SetActive(panel == shown);
    }
  }

  const Node poof_ = Field("poof");
  const Animator poof_animator_ = Field("poofAnimator");
  const Node rate_us_normal_panel_ = Field("rateUsNormalPanel");
  const Node already_gave_5_star_panel_ = Field("alreadyGave5StarPanel");
  const Node gave_less_than_5_star_panel_ = Field("gaveLessThan5StarPanel");
  const Node gief5_ = Field("gief5");
  const Node gief5_parent_ = Field("gief5ParentForNoneIranianHide");
  const Node menu_notif_ = Field("menuNotif");
};
REGISTER_VIEW(RateUsView);

// The pop-up after two online wins in a row. Five stars pay two boxes, a legendary box and 50 tickets, once for each
// time it is shown, however often the player reconsiders.
class RewardedRateUsView final : public StarRating, public IAnyShowRewardedRateUsListener {
  void Create() override {
    Expose("OnStarsClicked", &RewardedRateUsView::ChooseStars);
    Expose("OnRateSubmitClicked", &RewardedRateUsView::OnRateSubmitClicked);
    Expose("OnReconsiderClicked", &RewardedRateUsView::OnReconsiderClicked);
    Expose("OpenRatePage", [this] { OpenStorePage(CurrentRate); });
  }

  void Start() override {
    Core().Listen(*this);
    thanks_5_star_.SetActive(false);
    thanks_no_5_star_.SetActive(false);
  }

  void OnAnyShowRewardedRateUs(CoreEntity&) override {
    if (GameController::instance->BazaarBuild) return;
    Log::Info("RewardedRateUsView");
    // Must come before OnReconsiderClicked, which reads it to show the prizes as still open.
    paid_ = false;
    OnReconsiderClicked();
    ClearStars();
    rate_us_popup_.Show();
    AnalyticsService::SendCustomEvent("PlayerAlreadyRewardedRateUs");
  }

  void OnRateSubmitClicked() {
    // Sent for every submit; the saving system keeps just the first rating.
    Core().ReplacePlayerAlreadyRewardedRateUs(CurrentRate);
    StartRoutine(CurrentRate == kFiveStars ? ThankForFiveStars() : ThankForRating());
    // Scaled away rather than switched off; OnReconsiderClicked brings it back with a scale of 1.
    submit_button_.SetScale(0);
    main_panel_.SetActive(false);
  }

  void OnReconsiderClicked() {
    // Either thanks may be on screen, depending on the rating just given, so both are hidden.
    thanks_5_star_.SetActive(false);
    thanks_no_5_star_.SetActive(false);
    submit_button_.SetScale(1);
    rate_us_popup_.Set("prizesOpen", !paid_);
    main_panel_.SetActive(true);
  }

  Routine ThankForFiveStars() {
    Log::Info("RewardedRateUsView33");
    co_await Seconds(1);
    // Reads the old value and marks the prize as paid in one step. Five stars, a reconsideration
    // and five stars again give true the first time and false the second, which then gets the
    // plain thanks.
    const bool pays = !std::exchange(paid_, true);
    CoreContext& core = Core();
    if (pays) {
      // The component is replaced as a whole, so the boxes already owned are read first; without
      // one they count as 0, and the player ends with 2 and 1.
      const int normal = core.hasNumberOfOwnedLootBoxes() ? core.numberOfOwnedLootBoxes().Value_Normal : 0;
      const int legendary = core.hasNumberOfOwnedLootBoxes() ? core.numberOfOwnedLootBoxes().Value_Legendary : 0;
      core.ReplaceNumberOfOwnedLootBoxes(normal + kRewardedNormalBoxes, legendary + kRewardedLegendaryBoxes);
      if (core.hasTicket()) core.ReplaceTicket(core.ticket().Value + kRewardedTickets);
    }
    Log::Info("RewardedRateUsView00");
    co_await Seconds(0.1f);
    thanks_no_5_star_.SetActive(false);
    prize_thanks_.SetActive(pays);
    plain_thanks_.SetActive(!pays);
    thanks_5_star_.SetActive(true);
    Log::Info("RewardedRateUsView11");
    if (pays && !core.isPlayerCollectedRateUsReward()) {
      Log::Info("RewardedRateUsView22");
      ShowRewardedPrizes();
    }
  }

  Routine ThankForRating() {
    // `paid_` is left alone here, so three stars followed by a reconsidered five still pay.
    thanks_no_5_star_.SetActive(true);
    thanks_5_star_.SetActive(false);
    Core().isGlobalLoading(true);
    Log::Info("RewardedRateUsView000");
    co_await Seconds(1.5f);
    Log::Info("RewardedRateUsView111");
    Core().isGlobalLoading(false);
  }

  bool paid_ = false;
  const Node submit_button_ = Field("submitButton");
  const Node main_panel_ = Field("mainPanel");
  const Node thanks_5_star_ = Field("thanksForYourVote_5Star");
  const Node thanks_no_5_star_ = Field("thanksForYourVote_No5Star");
  const Node prize_thanks_ = Field("prizeThanks");
  const Node plain_thanks_ = Field("plainThanks");
  const Panel rate_us_popup_ = Field("rateUsPopup");
};
REGISTER_VIEW(RewardedRateUsView);

// The note that the answer's callback leaves for the waiting routine.
struct ReviewRequest {
  bool done = false;
  int error = 0;
};

}  // namespace

void GoogleRateIntent::Create() { Expose("OpenRate", &GoogleRateIntent::OpenRate); }

void GoogleRateIntent::OpenRate() {
  // A second tap drops the earlier wait, so one routine at a time can open the page.
  review_.Stop();
  review_ = StartRoutine(Review());
}

Routine GoogleRateIntent::Review() {
  const std::string page = StorePageUrl(0);
  Log::Error("review intent 1");
  // Shared because OpenRate can stop this routine while the fetch is under way; the callback's own
  // pointer keeps the record alive until the answer is written.
  const auto request = std::make_shared<ReviewRequest>();
  Fetch({.url = page}, [request](const HttpResponse& answer) {
    request->error = answer.Succeeded() ? 0 : answer.status != 0 ? answer.status : 1;
    // Set after the error, as this is what ends the wait.
    request->done = true;
  });
  // The reference holds as long as the routine does, through `request` above.
  const ReviewRequest& asked = *request;
  co_await Until([&asked] { return asked.done; });
  Log::Error("review intent 2");
  if (request->error != 0) {
    Log::Error("review intent 3");
    // After a failed fetch the page is not opened, and the log ends at step 3.
    co_return;
  }
  Log::Error("review intent 4");
  Device::OpenUrl(page);
  Log::Error("review intent 5");
}

REGISTER_VIEW(GoogleRateIntent);

void OpenStorePage(int stars) { Device::OpenUrl(StorePageUrl(stars)); }

}  // namespace dicehaven
