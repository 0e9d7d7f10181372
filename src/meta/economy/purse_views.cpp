#include "meta/economy/purse_views.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/ad_networks/ad_player.h"
#include "base/number_text.h"
#include "meta/economy/videos/daily_video.h"

namespace dicehaven {
namespace {

constexpr float kFlightSeconds = 2.5f;
constexpr int kCountingSteps = 25;

class PurseCountersView final : public View {
  void Create() override {
    CreditView::instance->counters.Add({node(), "coinFigure"}, Field("coinIcon"));
    TicketView::instance->counters.Add({node(), "ticketFigure"}, Field("ticketIcon"));
  }
};
REGISTER_VIEW(PurseCountersView);

// For the buttons of a test panel.
class CreditTestView final : public View {
  void Create() override { Expose("IncreaseCredit", &CreditTestView::IncreaseCredit); }
  void IncreaseCredit(int amount) { Core().CreateEntity().AddIncreaseCredit(amount); }
};
REGISTER_VIEW(CreditTestView);

// The day's first win against the computer earns no bonus, so there is nothing to show and no scene has this.
class FirstOfflineWinOfTheGameOccuredView final : public View, public IAnyFirstOfflineWinOfTheDayOccuredListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyFirstOfflineWinOfTheDayOccured(CoreEntity&) override {}
};
REGISTER_VIEW(FirstOfflineWinOfTheGameOccuredView);

}  // namespace

REGISTER_VIEW(CreditView);
REGISTER_VIEW(TicketView);

void Counters::Show(int amount) const {
  const std::string figure = Grouped(amount);
  for (const Counter& counter : counters_) counter.figure.Set(figure);
}

// Only where it is seen: a pulse out of sight would cost frames for nothing.
void Counters::Pulse() const {
  for (const Counter& counter : counters_) {
    if (!counter.icon.IsShown()) continue;
    counter.icon.KillTweens();
    counter.icon.SetScale(1);
    counter.icon.PunchScale(0.35f, 0.5f, 5);
  }
}

Node Counters::Destination() const {
  const auto in_sight =
      std::find_if(counters_.rbegin(), counters_.rend(), [](const Counter& one) { return one.icon.IsShown(); });
  return in_sight != counters_.rend() ? in_sight->icon : counters_.front().icon;
}

void CreditView::Create() {
  Expose("TestIncreaseCredit",
         [](const SceneValue& amount) { Core().CreateEntity().AddIncreaseCredit(amount.As<int>()); });
}

void CreditView::OnAnyCredit(CoreEntity&, int balance) {
  StopAllRoutines();
  // A balance that was loaded, or came from the backend, has no request behind it.
  if (!Core().hasCreditBeforeChange()) return counters.Show(balance);
  StartRoutine(CreditCr(Core().creditBeforeChange().Value, balance));
}

void CreditView::OnAnyNotEnoughCredit(CoreEntity&) {
  constexpr int kLastSlot = 4;
  if (Core().hasNumberOfDailyVideoClaimed() && Core().numberOfDailyVideoClaimed().value <= kLastSlot) {
    return DailyVideoService::ShowDailyVideoFromPanel("NotEnoughCredit");
  }
  not_enough_popup_.Show();
}

// A gain counts up as its coins land: they fly once no ad covers the game, as a video's coins do when its ad closes.
Routine CreditView::CreditCr(int from, int to) {
  if (from < to) {
    co_await Until([] { return !AnAdCoversTheGame(); });
    co_await Seconds(kFlightSeconds);
    counters.Pulse();
  }
  const int64_t distance = std::abs(int64_t{to} - from);
  const int64_t step = std::max<int64_t>(distance / kCountingSteps, 1);
  for (int64_t counted = step; counted < distance; counted += step) {
    co_await NextFrame();
    counters.Show(static_cast<int>(from < to ? from + counted : from - counted));
  }
  co_await NextFrame();
  counters.Show(to);
}

}  // namespace dicehaven
