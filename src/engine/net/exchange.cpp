#include "engine/net/exchange.h"

#include <QHostAddress>
#include <QNetworkProxy>

#include "base/per_run.h"

namespace dicehaven::net_internal {

Line::Line() : exchange_(&TheExchange()), number_(exchange_->lines_opened++) {}

void Line::PostLasting(std::function<void()> callback) const {
  if (exchange_) exchange_->letters.push_back({number_, std::move(callback)});
}

Exchange& TheExchange() { return PerRun<Exchange>(); }

bool IsLoopback(const QString& host) {
  return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QNetworkProxy ProxyFor(const QString& host) {
  return QNetworkProxy(IsLoopback(host) ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
}

}  // namespace dicehaven::net_internal
