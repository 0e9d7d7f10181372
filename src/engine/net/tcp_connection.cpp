/*
 * Carries a byte stream over a Qt socket and turns its signals into handler calls. `arrived` and
 * `ended` run at once, while `connected`, `received` and `closed` go through `line` and wait for
 * delivery. Outgoing bytes gather in `held_` until the frame is over. An error, a connect time-out
 * and a call from outside all end in `Close`, which reports the end only once.
 */
#include "engine/net/tcp_connection.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>

#include "base/guard.h"
#include "engine/net/exchange.h"

namespace dicehaven {

using net_internal::Line;
using net_internal::Owned;
using net_internal::ProxyFor;
using net_internal::SendAfterTheFrame;
using net_internal::TheExchange;

class TcpConnection::Socket final : public QObject {
 public:
  Socket(const QString& host, int port, Handlers handlers, WallDuration connect_time_out)
      : handlers_(std::make_shared<const Handlers>(std::move(handlers))),
        socket_(new QTcpSocket, TheExchange()),
        connecting_(connect_time_out, [this] { Close("Timed out"); }) {
    // The signals are connected before the connection starts, so none is missed. A close by the
    // peer also comes as `errorOccurred`.
    connect(socket_.get(), &QTcpSocket::connected, this, &Socket::OnConnected);
    connect(socket_.get(), &QTcpSocket::readyRead, this, &Socket::OnReadable);
    connect(socket_.get(), &QTcpSocket::errorOccurred, this, [this] { Close(socket_->errorString().toStdString()); });
    socket_->setProxy(ProxyFor(host));
    socket_->connectToHost(host, static_cast<quint16>(port));
  }
  // Hangs up without a report: neither `ended` nor `closed` is called.
  ~Socket() override { HangUp(); }

  bool IsOpen() const { return socket_ && socket_->state() == QAbstractSocket::ConnectedState && !closed_; }

  // The bytes of a frame go together, once it has stored its settings; a close sends what is held first.
  void Send(std::string_view bytes) {
    if (!socket_ || closed_) return;
    // Only a send that finds nothing held schedules the write, so three sends in a frame leave in
    // one.
    const bool first = held_.empty();
    held_.append(bytes);
    if (first) {
      SendAfterTheFrame([self = QPointer<Socket>(this)] {
        if (self) self->WriteHeld();
      });
    }
  }

  void Close(const std::string& reason) {
    if (closed_) return;
    HangUp();
    const auto handlers = handlers_;
    if (handlers->ended) Guarded("a TCP transport", [&] { handlers->ended(); });
    if (handlers->closed) line.Post([handlers, reason] { handlers->closed(reason); });
  }

  Line line;

 private:
  void OnConnected() {
    connecting_.Settle();
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (handlers_->connected) line.Post([handlers = handlers_] { handlers->connected(); });
  }

  void OnReadable() {
    const std::string bytes = socket_->readAll().toStdString();
    const auto handlers = handlers_;
    // Queued before `arrived` runs, so messages that `arrived` posts come after these bytes. It
    // also leaves `this` untouched once `arrived` has run.
    if (handlers->received) line.Post([handlers, bytes] { handlers->received(bytes); });
    if (handlers->arrived) Guarded("a TCP transport", [&] { handlers->arrived(bytes); });
  }

  void WriteHeld() {
    if (held_.empty() || !socket_ || closed_) return held_.clear();
    socket_->write(held_.data(), static_cast<qint64>(held_.size()));
    held_.clear();
    // Matters most before a close, because `abort` discards what Qt still buffers.
    if (IsOpen()) socket_->flush();
  }

  void HangUp() {
    // Must come before `closed_` is set, since `WriteHeld` drops the bytes of a closed connection.
    WriteHeld();
    closed_ = true;
    connecting_.Settle();
    if (!socket_) return;
    // Cut off before `abort`, whose signals would otherwise call back into this object.
    socket_->disconnect(this);
    socket_->abort();
  }

  // Shared, because a handler may destroy the connection while it runs.
  std::shared_ptr<const Handlers> handlers_;
  Owned<QTcpSocket> socket_;
  OwedAnswer connecting_;
  bool closed_ = false;
  std::string held_;
};

TcpConnection::TcpConnection(const std::string& host, int port, Handlers handlers, WallDuration connect_time_out)
    : socket_(std::make_unique<Socket>(QString::fromStdString(host), port, std::move(handlers), connect_time_out)) {}

TcpConnection::~TcpConnection() = default;

bool TcpConnection::IsOpen() const { return socket_->IsOpen(); }
void TcpConnection::Send(std::string_view bytes) { socket_->Send(bytes); }
void TcpConnection::Close(const std::string& reason) { socket_->Close(reason); }
void TcpConnection::Post(std::function<void()> callback) { socket_->line.Post(std::move(callback)); }

}  // namespace dicehaven
