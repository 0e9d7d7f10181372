#include "engine/net/ping.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include "engine/net/exchange.h"

namespace dicehaven {

using namespace net_internal;

class HostPing::Knock final : public QObject {
 public:
  Knock(const QString& host, int port, WallDuration time_out, bool& done)
      : done_(done), socket_(new QTcpSocket, TheExchange()), owed_(time_out, [this] { End(false); }) {
    connect(socket_.get(), &QTcpSocket::connected, this, [this] { End(true); });
    connect(socket_.get(), &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { End(error == QAbstractSocket::ConnectionRefusedError); });
    socket_->setProxy(ProxyFor(host));
    socket_->connectToHost(host, static_cast<quint16>(port));
  }

 private:
  void End(bool replied) {
    owed_.Settle();
    socket_->disconnect(this);
    socket_->abort();
    if (replied) line_.Post([this] { done_ = true; });
  }

  bool& done_;
  Line line_;
  Owned<QTcpSocket> socket_;
  OwedAnswer owed_;
};

HostPing::HostPing(const std::string& host, int port, WallDuration time_out)
    : knock_(std::make_unique<Knock>(QString::fromStdString(host), port, time_out, done_)) {}

HostPing::~HostPing() = default;

}  // namespace dicehaven
