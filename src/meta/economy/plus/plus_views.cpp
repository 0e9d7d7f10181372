/*
 * Turns changes on the core context into what the player sees of Plus, and taps into new entities
 * that ask for a perk. The views decide nothing about membership: a tap only raises a flag for a
 * system to answer, and the result comes back through a listener.
 */
#include "meta/economy/plus/plus_views.h"

#include <algorithm>
#include <cmath>

#include "app/game_clock.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "meta/economy/plus/plus_texts.h"

namespace dicehaven {

REGISTER_VIEW(PleaseBuyPlusView);

void PleaseBuyPlusView::OnAnyPleaseBuyPlusAccount(CoreEntity&) {
  ShowPopUp(plus_texts::kNeedsPlus, plus_texts::kPlusSeconds);
}

REGISTER_VIEW(PlusAccountView);

// The plain look is set first, so that a flag reaching the listener from here on is not painted
// over.
void PlusAccountView::Start() {
  ShowPlusLook(false);
  Core().Listen(*this);
}

void PlusAccountView::ShowPlusLook(bool plus) const {
  for (const Node& item : without_plus_) item.SetActive(!plus);
  for (const Node& item : with_plus_) item.SetActive(plus);
}

// Calendar days: the last day of a membership shows 0, whatever the hour it ends.
void PlusAccountView::ShowDaysLeft(const QnDateTime& expiry) const {
  // Both expiry events end here, so the figure follows whichever came last, and it does not move
  // on by itself as the clock runs. An expiry on the 12th, read on the 10th, gives 2.
  const int days = expiry.DaysBetween(PlayfabTimeService::GetCurrentTime());
  LanguageService::SetAllLanguagesString(days_text_, std::to_string(days));
  LanguageService::SetText(days_words_, plus_texts::kDaysLeft.For(days));
}

REGISTER_VIEW(PlusGiftConsumptionView);

void PlusGiftConsumptionView::Create() {
  Expose("OnGiftConsumptionClicked", [] { Core().CreateEntity().isOnPlusGiftConsumptionClicked(true); });
}

// With no gifts the whole node is hidden, so a 0 is never seen.
void PlusGiftConsumptionView::OnAnyMyCurrentGiftsStock(CoreEntity&, int gifts) {
  stock_.SetActive(gifts > 0);
  LanguageService::SetAllLanguagesString(stock_, std::to_string(gifts));
}

REGISTER_VIEW(GiftCodeFieldView);
REGISTER_VIEW(PlusTicketConsumptionView);

void PlusTicketConsumptionView::Create() {
  Expose("OnGiftConsumptionClicked", [] { Core().CreateEntity().isOnPlusDailyTicketClicked(true); });
  // The widget counts down while its panel is open.
  Expose("OnPlusPanel", [](const SceneValue& open) { Core().isOnPlusPanel(open.As<bool>()); });
}

void PlusTicketConsumptionView::Start() {
  Core().Listen(*this);
  ShowMenuSigns(false);
}

void PlusTicketConsumptionView::ShowMenuSigns(bool shown) const {
  menu_sign_.SetActive(shown);
  menu_sign1_.SetActive(shown);
}

// The old fade is stopped first, or two routines would pull at the same opacity when called twice
// within six seconds.
void PlusTicketConsumptionView::ShowText() {
  LanguageService::SetAllLanguagesString(amount_text_, "+" + std::to_string(Amount));
  fading_.Stop();
  fading_ = StartRoutine(FadeAmount());
}

Routine PlusTicketConsumptionView::FadeAmount() {
  amount_text_.SetOpacity(0);
  co_await amount_text_.FadeTo(1, 0.5f);
  co_await Seconds(4.5f);
  co_await amount_text_.FadeTo(0, 1);
}

// Other countdowns arrive through the same event, so only the ticket's own timer is let through.
// Fractions are cut off: 59.9 shows as 59 seconds.
void PlusTicketConsumptionView::OnAnyDecreasingTimerCore(CoreEntity& timer, float seconds) {
  if (!timer.isNextPlusDailyTicketIn()) return;
  // Past midnight it stays at nought: the bonus comes back with the next start, not with the clock.
  const auto whole = std::max(0, static_cast<int>(std::trunc(seconds)));
  LanguageService::SetAllLanguagesString(timer_text_,
                                         QnDateTime::ExtractTimeSpanFromSeconds(whole).ToQNShortTimeSpanString());
}

}  // namespace dicehaven
