/*
 * Runs the shared queue between the sockets and the frame loop, and keeps count of the answers
 * still owed. Qt events, served by `Pump` or `AwaitOwedAnswers`, fill the queue of `TheExchange`;
 * `Deliver` later empties it on the caller's stack. An `OwedAnswer` raises the shared count until
 * it is settled or its alarm rings, and `AwaitOwedAnswers` serves events until that count is zero
 * and no pending work is owed anything.
 */
#include "engine/net/network.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "base/guard.h"
#include "engine/net/exchange.h"

namespace dicehaven {

using net_internal::Exchange;
using net_internal::IsLoopback;
using net_internal::Line;
using net_internal::Owned;
using net_internal::PendingWork;
using net_internal::TheExchange;

namespace {

// Calls back on the wall clock until it is destroyed, which the callback itself may do.
class Alarm {
 public:
  Alarm(WallDuration interval, bool repeats, std::function<void()> ring) : timer_(new QTimer, TheExchange()) {
    timer_->setSingleShot(!repeats);
    timer_->callOnTimeout([ring = std::move(ring)] { Guarded("a network timer", ring); });
    timer_->start(interval);
  }
  ~Alarm() {
    if (timer_) timer_->stop();
  }

 private:
  Owned<QTimer> timer_;
};

void ProcessEvents(QEventLoop::ProcessEventsFlags flags) {
  QCoreApplication::processEvents(flags);
  // Outside its own event loop Qt never gets round to these.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool IsOuterLink(const QNetworkInterface& link) {
  const auto flags = link.flags();
  return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack) &&
         !link.addressEntries().empty();
}

}  // namespace

void Network::Deliver() {
  // This walks the live list, so a `Deliver` called here must not add or remove pending work.
  for (PendingWork* work : TheExchange().pending) work->Deliver();
  auto& waiting = TheExchange().letters;
  if (waiting.empty()) return;
  auto letters = std::exchange(waiting, {});
  std::ranges::stable_sort(letters, {}, &Exchange::Letter::line);
  for (const auto& letter : letters) Guarded("a network callback", letter.callback);
}

void Network::Post(std::function<void()> callback) { Line().PostLasting(std::move(callback)); }

void Network::Pump(WallDuration patience) {
  if (patience <= WallDuration::zero()) return ProcessEvents(QEventLoop::AllEvents);
  // Without this timer the wait below could last until some unrelated event came.
  QTimer wake_up;
  wake_up.start(patience);
  ProcessEvents(QEventLoop::WaitForMoreEvents);
}

void Network::AwaitOwedAnswers() {
  // Every debt has its alarm, so the wait always wakes.
  const Exchange& exchange = TheExchange();
  const auto owed = [&] { return std::ranges::any_of(exchange.pending, &PendingWork::IsOwed); };
  while (exchange.owed_answers > 0 || owed()) ProcessEvents(QEventLoop::WaitForMoreEvents);
}

bool Network::IsReachable(const std::string& host) {
  Exchange& exchange = TheExchange();
  if (exchange.known_host != host) {
    exchange.known_host = host;
    exchange.known_host_is_loopback = IsLoopback(QString::fromStdString(host));
  }
  // Only the loopback test is remembered, for the last host asked; the links are looked up afresh,
  // since they can come and go.
  return exchange.known_host_is_loopback || std::ranges::any_of(QNetworkInterface::allInterfaces(), IsOuterLink);
}

struct OwedAnswer::Debt {
  Debt(WallDuration time_out, std::function<void()> on_time_out)
      : creditor(&TheExchange()), alarm(time_out, false, [this, on_time_out = std::move(on_time_out)] {
          // Written off first, so the answer no longer counts as owed while the callback runs. The
          // callback may destroy this debt, so nothing here touches it afterwards.
          WriteOff();
          if (on_time_out) on_time_out();
        }) {
    ++creditor->owed_answers;
  }
  ~Debt() { WriteOff(); }

  // Runs on time-out and again on destruction; clearing `creditor` makes sure the count drops only
  // once. The pointer is also null when the exchange itself has gone.
  void WriteOff() {
    if (creditor) --creditor->owed_answers;
    creditor.clear();
  }

  QPointer<Exchange> creditor;
  Alarm alarm;
};

// The alarm holds a pointer to the debt, which therefore lives on the heap and stays put when the
// `OwedAnswer` is moved.
OwedAnswer::OwedAnswer(WallDuration time_out, std::function<void()> on_time_out)
    : debt_(std::make_shared<Debt>(time_out, std::move(on_time_out))) {}

bool OwedAnswer::IsOwed() const { return debt_ && debt_->creditor; }

WallTimer::WallTimer(WallDuration interval, std::function<void()> tick)
    : timer_(std::make_shared<Alarm>(interval, true, std::move(tick))) {}

}  // namespace dicehaven
