/*
 * Shows the offer's button when an offer is set, and on a tap asks the backend for the time before
 * opening the panel. The remaining time lives on the offer's entity, not in this view: the routine
 * rewrites it each second, and the listener for that change draws the digits. Closing the panel
 * removes the time and stops the routine, so each opening starts from a fresh answer.
 */
#include "meta/shop/special_offer_view.h"

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "base/number_text.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "meta/collection/item_services.h"
#include "meta/counted_words.h"
#include "meta/shop/markets_service.h"
#include "meta/shop/special_offer_product.h"
#include "meta/shop/special_offer_texts.h"

namespace dicehaven {
namespace {

using special_offer::TimeLeft;

// After the countdown of a developer's fake weekend runs out, it starts again from this.
constexpr TimeLeft kFakeWeekendRestart{0, 59, 59};

bool FakeWeekend() { return GameController::instance && GameController::instance->FakeWeekend; }

void ShowTimeOver() { ShowNotice(special_offer_texts::kTimeOver, special_offer_texts::kSeconds); }

void ShowLoadingFailed() {
  // The cover comes down before the message. A failed request has raised it; a tap without a login
  // has not.
  Core().isGlobalLoading(false);
  ShowPopUp(special_offer_texts::kDataLoadingFailed, special_offer_texts::kSeconds);
}

// The offer's entity and its remaining time, once the panel has set one.
std::optional<TimeLeft> RemainingTime() {
  // Two things can be missing, the offer itself or only its time, and both give nothing.
  // `CountDown` has to tell them apart.
  const CoreEntityRef offer = Core().specialOfferEntity();
  if (!offer || !offer->hasSpecialOfferRemainingTime()) return std::nullopt;
  const auto& left = offer->specialOfferRemainingTime();
  return TimeLeft{left.Hours, left.Minutes, left.Seconds};
}

}  // namespace

void SpecialOfferView::Create() {
  // The tap only creates a marked entity; `OnAnyOnSpecialOfferClicked` does the work when it hears
  // of it.
  Expose("OnSpecialOfferClicked", [] { Core().CreateEntity().isOnSpecialOfferClicked(true); });
}

void SpecialOfferView::Start() {
  Core().Listen(*this);
  // The button stays hidden until `OnAnySpecialOffer` shows it.
  menu_button_.SetActive(false);
}

void SpecialOfferView::SetTexts(const SpecialOfferProduct& card) const {
  // When the dice set is not found, the two pictures stay as they were and only the texts change.
  if (const DiceSetView* dice = DiceSetService::instance ? DiceSetService::instance->Find(card.DiceSetId) : nullptr) {
    dice_picture_.SetSprite(dice->SpecialSprite);
    // Takes the last sprite of the set, so `MySprites` must not be empty.
    dice_face_.SetSprite(dice->MySprites.back());
  }
  LanguageService::SetText(plus_text_, counted_words::kDays.For(card.PlusToGiveInDays));
  LanguageService::SetAllLanguagesString(coins_text_, Grouped(card.CreditToGive));
  LanguageService::SetAllLanguagesString(tickets_text_, std::to_string(card.TicketToGive));
  LanguageService::SetAllLanguagesString(boxes_text_, std::to_string(card.BoxesToGive));
  LanguageService::SetText(name_text_, card.Name);
}

// The offer is not sold, so it does not pop up by itself: its button shows, and the panel waits for a tap on it.
void SpecialOfferView::OnAnySpecialOffer(CoreEntity&, int package_id) {
  AudioService::instance->PlaySound(Clips::Special_Offer);
  // An id without a card shows the first card's contents. With no cards at all the texts stay
  // unchanged, yet the button still appears.
  if (const SpecialOfferProduct* card = SpecialOfferCardFor(*MarketsService::instance, package_id)) SetTexts(*card);
  menu_button_.SetActive(true);
}

// Without a login the backend would never answer, and the cover would stay.
void SpecialOfferView::OnAnyOnSpecialOfferClicked(CoreEntity&) {
  CoreContext& core = Core();
  if (!IsBackendLoggedIn(core)) return ShowLoadingFailed();
  core.isGlobalLoading(true);
  // The answer comes later, and both outcomes lower the cover: `Reopen` does so first, the failure
  // through `ShowLoadingFailed`.
  BackendService::GetTime({}, WhileAlive([this](const GetTimeResult& time) { Reopen(time.Time); }),
                          WhileAlive([](const PlayFabError&) { ShowLoadingFailed(); }));
}

// A developer's fake weekend is a Thursday every day.
void SpecialOfferView::Reopen(const QnDateTime& backend_time) {
  using special_offer::WeekDay;
  CoreContext& core = Core();
  core.isGlobalLoading(false);
  const WeekDay day = FakeWeekend() ? WeekDay::Thursday : special_offer::DayOfWeek(backend_time);
  const std::optional<int> base = special_offer::BaseHours(day);
  // On a day without an offer, a tap ends the offer, and its removal hides the button through
  // `OnAnySpecialOfferRemoved`.
  if (!base) {
    ShowTimeOver();
    return core.RemoveSpecialOffer();
  }
  // The day is right but no offer is set, so there is no entity to hold a countdown. On Friday the
  // button goes away; on Thursday it stays.
  if (!core.hasSpecialOffer()) {
    if (day == WeekDay::Friday) menu_button_.SetActive(false);
    return;
  }
  // The time is set before the panel is shown, so the countdown has a value to start from.
  StartCountdown(special_offer::TimeLeftAt(*base, backend_time));
  panel_.Show();
}

void SpecialOfferView::StartCountdown(const TimeLeft& left) {
  Core().specialOfferEntity()->ReplaceSpecialOfferRemainingTime(left.hours, left.minutes, left.seconds);
  // An earlier routine must stop first, or two would each take a second off the same time and the
  // clock would run double.
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown());
}

// A second at a time while the panel shows the time; the offer ends when it runs out.
Routine SpecialOfferView::CountDown() {
  while (true) {
    // Waiting comes first, so the starting time stays up for its full second.
    co_await Seconds(1);
    // An offer without a time keeps the routine waiting here. It goes on when a time is set or the
    // offer disappears, and the check below ends it in the second case.
    co_await Until([] { return !Core().hasSpecialOffer() || RemainingTime().has_value(); });
    const std::optional<TimeLeft> left = RemainingTime();
    if (!left) co_return;
    std::optional<TimeLeft> next = special_offer::OneSecondLess(*left);
    // Zero is shown for a second of its own: from 00:00:01 the next step writes 00:00:00, and only
    // the one after that ends the offer.
    if (!next) {
      ShowTimeOver();
      if (!FakeWeekend()) {
        Core().RemoveSpecialOffer();
        co_return;
      }
      // A fake weekend keeps its offer and counts on from 59:59, with the notice shown at each
      // restart.
      next = kFakeWeekendRestart;
    }
    Core().specialOfferEntity()->ReplaceSpecialOfferRemainingTime(next->hours, next->minutes, next->seconds);
  }
}

void SpecialOfferView::OnAnySpecialOfferRemainingTime(CoreEntity&, int hours, int minutes, int seconds) {
  const auto digits = special_offer::Digits({hours, minutes, seconds});
  const std::vector<Sprite> sprites = TimeSprites();
  // Stops at the shorter of the two lists, so a panel with fewer than six digit pictures fills the
  // leading places only.
  for (size_t place = 0; place < digits_.size() && place < digits.size(); ++place) {
    const auto digit = static_cast<size_t>(digits[place]);
    // A digit without a sprite leaves the previous picture in place.
    if (digit < sprites.size()) digits_[place].SetSprite(sprites[digit]);
  }
}

void SpecialOfferView::OnAnyOnSpecialOfferPanelRemoved(CoreEntity&) {
  // The offer may have ended while the panel was open, so both it and its time are checked before
  // the removal.
  if (const CoreEntityRef offer = Core().specialOfferEntity(); offer && offer->hasSpecialOfferRemainingTime()) {
    offer->RemoveSpecialOfferRemainingTime();
  }
  // With the time gone, a routine left running would wait in `CountDown` and wake at the next
  // opening.
  countdown_.Stop();
}

REGISTER_VIEW(SpecialOfferView);
// Its `OnDisable` clears the panel's flag, which is what leads to
// `OnAnyOnSpecialOfferPanelRemoved` above.
REGISTER_VIEW(SpecialOfferMonoHandler);

}  // namespace dicehaven
