#include "engine/net/exchange.h"

#include <QHostAddress>
#include <QNetworkProxy>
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
  if (!exchange.holding) return send();
  exchange.held_sends.push_back(std::move(send));
}

void HoldSends() { TheExchange().holding = true; }

void ReleaseSends() {
  Exchange& exchange = TheExchange();
  exchange.holding = false;
  for (const std::function<void()>& send : std::exchange(exchange.held_sends, {})) send();
}

bool IsLoopback(const QString& host) {
  return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QNetworkProxy ProxyFor(const QString& host) {
  return QNetworkProxy(IsLoopback(host) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
}

}  // namespace dicehaven::net_internal
