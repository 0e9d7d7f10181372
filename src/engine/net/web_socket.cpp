/*
 * Runs one WebSocket connection and turns what the Qt socket signals into calls of the owner's
 * handlers, posted through a Line rather than made on the spot. A lost connection, an error and a
 * connect that takes too long all end in Close, which silences the socket before it reports, so
 * the closed handler is told once and last. Destruction hangs up without a report.
 */
#include "engine/net/web_socket.h"

#include <QNetworkProxy>
#include <QWebSocket>

#include "engine/net/exchange.h"

namespace dicehaven {

using net_internal::Line;
using net_internal::Owned;
using net_internal::ProxyFor;
using net_internal::TheExchange;

namespace {

// 1 << 20 is 1,048,576 bytes, and it bounds a single frame as well as a message put together from
// several.
constexpr quint64 kLargestMessage = 1 << 20;

}  // namespace

class WebSocket::Socket final : public QObject {
 public:
  Socket(const QUrl& url, Handlers handlers, WallDuration connect_time_out)
      : handlers_(std::move(handlers)),
        socket_(new QWebSocket, TheExchange()),
        connecting_(connect_time_out, [this] { Close("Timed out"); }) {
    const auto on_lost = [this] { Close(socket_->errorString().toStdString()); };
    connect(socket_.get(), &QWebSocket::connected, this, [this] {
      connecting_.Settle();
      Report(handlers_.connected);
    });
    connect(socket_.get(), &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { Report(handlers_.received, text.toStdString()); });
    connect(socket_.get(), &QWebSocket::disconnected, this, on_lost);
    connect(socket_.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, on_lost);
    // A frame beyond the bound ends the connection at its head, before its bytes are held.
    socket_->setMaxAllowedIncomingFrameSize(kLargestMessage);
    socket_->setMaxAllowedIncomingMessageSize(kLargestMessage);
    socket_->setProxy(ProxyFor(url.host()));
    socket_->open(url);
  }
  ~Socket() override { HangUp(); }

 private:
  template <class Handler, class... Arguments>
  void Report(const Handler& handler, const Arguments&... arguments) {
    // The posted call holds its own copies of the handler and its arguments, so it does not depend
    // on references that end with this function.
    if (handler) line_.Post([=] { handler(arguments...); });
  }

  void Close(const std::string& reason) {
    HangUp();
    Report(handlers_.closed, reason);
  }

  void HangUp() {
    connecting_.Settle();
    if (!socket_) return;
    // Must come before abort, whose own disconnected signal would otherwise run Close again and
    // report a second end.
    socket_->disconnect(this);
    socket_->abort();
  }

  Handlers handlers_;
  Line line_;
  Owned<QWebSocket> socket_;
  OwedAnswer connecting_;
};

WebSocket::WebSocket(const std::string& url, Handlers handlers, WallDuration connect_time_out)
    : socket_(std::make_unique<Socket>(QUrl(QString::fromStdString(url)), std::move(handlers), connect_time_out)) {}

WebSocket::~WebSocket() = default;

}  // namespace dicehaven
