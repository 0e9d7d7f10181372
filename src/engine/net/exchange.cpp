/*
 * Keeps a run's callbacks and outgoing sends in order. `HoldSends` and `ReleaseSends` bracket a
 * frame: its sends are collected, then sent or queued behind a gate until `OpenGate` lets them go.
 * Gates in the queue rise strictly from front to back.
 */
#include "engine/net/exchange.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <algorithm>
#include <iterator>
#include <utility>

#include "base/per_run.h"
#include "engine/net/held_sends.h"

namespace dicehaven::net_internal {

Line::Line() : exchange_(&TheExchange()), number_(exchange_->lines_opened++) {}

void Line::PostLasting(std::function<void()> callback) const {
  if (exchange_) exchange_->letters.push_back({number_, std::move(callback)});
}

Exchange& TheExchange() { return PerRun<Exchange>(); }

void SendAfterTheFrame(std::function<void()> send) {
  Exchange& exchange = TheExchange();
  if (exchange.holding) return exchange.held_sends.push_back(std::move(send));
  // Between frames a send goes at once only when nothing waits; otherwise it joins the newest
  // batch, so that it cannot overtake older ones.
  if (exchange.behind_the_gate.empty()) return send();
  exchange.behind_the_gate.back().sends.push_back(std::move(send));
}

void HoldSends() { TheExchange().holding = true; }

void ReleaseSends(int64_t gate) {
  Exchange& exchange = TheExchange();
  exchange.holding = false;
  std::deque<Exchange::Held>& queue = exchange.behind_the_gate;
  // A frame's sends never leave before those of the frames before it. What waits, waits for a gate not yet open.
  if (!queue.empty()) gate = std::max(gate, queue.back().gate);
  // Taken out before it runs, so the loop below does not walk a list that a send could add to.
  std::vector<std::function<void()>> sends = std::exchange(exchange.held_sends, {});
  // With gate 3 still queued, a frame released with 0 is raised to 3 and joins that batch; one
  // released with 5 gets its own.
  if (gate <= exchange.open_up_to) {
    for (const std::function<void()>& send : sends) send();
  } else if (!queue.empty() && queue.back().gate == gate) {
    std::ranges::move(sends, std::back_inserter(queue.back().sends));
  } else {
    // Even with nothing to send: what is sent before the next frame waits for this one's settings too.
    queue.push_back({gate, std::move(sends)});
  }
}

void OpenGate(int64_t gate) {
  Exchange& exchange = TheExchange();
  exchange.open_up_to = std::max(exchange.open_up_to, gate);
  std::deque<Exchange::Held>& queue = exchange.behind_the_gate;
  while (!queue.empty() && queue.front().gate <= exchange.open_up_to) {
    // Moved out and popped first, because a send may call `SendAfterTheFrame` and look at the
    // queue while this loop runs.
    const std::vector<std::function<void()>> sends = std::move(queue.front().sends);
    queue.pop_front();
    for (const std::function<void()>& send : sends) send();
  }
}

bool IsLoopback(const QString& host) {
  return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QNetworkProxy ProxyFor(const QString& host) {
  return QNetworkProxy(IsLoopback(host) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
}

}  // namespace dicehaven::net_internal
