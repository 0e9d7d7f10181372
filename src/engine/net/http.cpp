/*
 * Speaks HTTP/1.1 over plain or TLS sockets, one connection for each leg of a request. `Fetch`
 * checks the request and, once the frame's sends may leave, creates a `Transfer`, which runs from
 * `Connect` through `Ask` and `Read` to `Answered`; a redirect leads back to `Connect`, anything
 * else to `Finish`. `Finish` posts the outcome and has the transfer delete itself. A non-null
 * `done_` marks a transfer that is still open, so the outcome is reported only once.
 */
#include "engine/net/http.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QUrl>
#include <algorithm>

#include "base/text.h"
#include "engine/net/exchange.h"
#include "engine/net/http_answer.h"

namespace dicehaven {

using net_internal::HttpAnswerReader;
using net_internal::IsLoopback;
using net_internal::Line;
using net_internal::Owned;
using net_internal::SendAfterTheFrame;
using net_internal::TheExchange;

namespace {

// Each leg of the way has its own connection; more than these and the request fails.
constexpr int kMostRedirects = 5;

bool IsWebAddress(const QUrl& url) { return url.isValid() && (url.scheme() == "http" || url.scheme() == "https"); }

// Other 3xx answers, such as 304, go to the caller as they are.
bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// A port left out counts as the scheme's default, so an https address with port 443 written out
// and one without a port match.
bool SameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(a.scheme() == "https" ? 443 : 80) == b.port(b.scheme() == "https" ? 443 : 80);
}

// The system's proxy, never for this machine itself. A plain request is handed to an HTTP proxy whole, and a secure
// one goes through it by CONNECT.
QNetworkProxy WebProxyFor(const QUrl& url) {
  if (IsLoopback(url.host())) return QNetworkProxy(QNetworkProxy::NoProxy);
  const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
  return proxies.empty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.front();
}

// One request under way, from its first connect to the last byte of its last redirect. It reads the answer as it
// comes, never more than the reader's bounds, and hangs up the moment it is done, failed or out of time.
class Transfer final : public QObject {
 public:
  // `owed_` reads `request_.time_out`, so `request_` must stay declared before it. The time-out is
  // set here and not renewed in `Connect`: all redirects share it.
  Transfer(HttpRequest request, QUrl url, std::function<void(const HttpResponse&)> done)
      : request_(std::move(request)),
        done_(std::move(done)),
        owed_(request_.time_out, [this] { Finish({.failure = "Timed out"}); }) {
    Connect(std::move(url));
  }

 private:
  void Connect(QUrl url) {
    url_ = std::move(url);
    // Each leg needs a fresh reader, or the redirect's status and headers would mix with the next
    // answer. An answer to HEAD has no body even when its headers give a length.
    reader_ = HttpAnswerReader(request_.method == "HEAD");
    const bool secure = url_.scheme() == "https";
    auto* secure_socket = secure ? new QSslSocket : nullptr;
    QTcpSocket* socket = secure ? secure_socket : new QTcpSocket;
    socket_ = std::make_unique<Owned<QTcpSocket>>(socket, TheExchange());
    if (secure) {
      connect(secure_socket, &QSslSocket::encrypted, this, &Transfer::Ask);
    } else {
      connect(socket, &QTcpSocket::connected, this, &Transfer::Ask);
    }
    connect(socket, &QTcpSocket::readyRead, this, &Transfer::Read);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
      // The request asks for `Connection: close`, so the server's hanging up is a normal end, and
      // the reader decides whether the answer was whole.
      if (error == QAbstractSocket::RemoteHostClosedError) return Ended();
      Finish({.failure = (*socket_)->errorString().toStdString()});
    });
    const QNetworkProxy proxy = WebProxyFor(url_);
    const int port = url_.port(secure ? 443 : 80);
    through_proxy_ = !secure && proxy.type() == QNetworkProxy::HttpProxy;
    if (through_proxy_) {
      // The socket talks to the proxy as its plain peer; with the proxy set on it as well, Qt
      // would try to go through the proxy to reach the proxy.
      socket->setProxy(QNetworkProxy::NoProxy);
      socket->connectToHost(proxy.hostName(), proxy.port());
    } else if (secure) {
      socket->setProxy(proxy);
      secure_socket->connectToHostEncrypted(url_.host(), static_cast<quint16>(port));
    } else {
      socket->setProxy(proxy);
      socket->connectToHost(url_.host(), static_cast<quint16>(port));
    }
  }

  // For host `a`, port 8080 and path `/p`, the authority is encoded as `//a:8080`, and dropping
  // two characters leaves the `Host` value. The target is `/p` on a direct or tunnelled
  // connection, but the whole address for an HTTP proxy, which has to learn from it where to go.
  void Ask() {
    constexpr QUrl::FormattingOptions kAuthority =
        QUrl::RemoveScheme | QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment;
    const std::string host = url_.toEncoded(kAuthority).toStdString().substr(2);
    std::string target =
        url_.toEncoded(through_proxy_ ? QUrl::RemoveFragment
                                      : QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment)
            .toStdString();
    if (target.empty()) target = "/";
    std::string head = request_.method + " " + target + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : request_.headers) head += name + ": " + value + "\r\n";
    if (std::ranges::none_of(request_.headers,
                             [](const auto& header) { return ToLower(header.first) == "user-agent"; })) {
      head += "User-Agent: Dicehaven\r\n";
    }
    // A POST without a body still says `Content-Length: 0`, so that the server need not guess
    // whether one follows.
    if (!request_.body.empty() || request_.method != "GET") {
      head += "Content-Length: " + std::to_string(request_.body.size()) + "\r\n";
    }
    head += "\r\n";
    head += request_.body;
    (*socket_)->write(head.data(), static_cast<qint64>(head.size()));
  }

  void Read() {
    while ((*socket_)->bytesAvailable() > 0) {
      const QByteArray bytes = (*socket_)->read(kReadAtOnce);
      if (reader_.Take({bytes.constData(), static_cast<size_t>(bytes.size())}) != HttpAnswerReader::Progress::More) {
        // Must leave the loop: `Answered` may have dropped `socket_` or put the next leg's socket
        // in its place.
        return Answered();
      }
    }
  }

  void Ended() {
    Read();
    if (done_ && reader_.End() != HttpAnswerReader::Progress::More) Answered();
  }

  void Answered() {
    if (!done_) return;
    if (reader_.status() == 0 || !reader_.failure().empty()) return Finish({.failure = reader_.failure()});
    if (IsRedirect(reader_.status()) && FollowRedirect()) return;
    Finish({reader_.status(), reader_.TakeBody()});
  }

  // Goes on to where the answer points, as a browser would; false when the answer is to be taken as it is.
  bool FollowRedirect() {
    const auto location = reader_.headers().find("location");
    if (location == reader_.headers().end()) return false;
    // The location may be relative: `/b` found on a page `/a/x` leads to `/b` on the same host.
    const QUrl next = url_.resolved(QUrl(QString::fromStdString(location->second)));
    if (!IsWebAddress(next)) return false;
    // Headers carry tokens, which must not follow a redirect to another host; nor goes a secure request to a plain one.
    if ((!request_.headers.empty() && !SameOrigin(url_, next)) ||
        (url_.scheme() == "https" && next.scheme() == "http")) {
      return false;
    }
    // Five redirects are followed and the sixth fails. True here still means that the answer has
    // been dealt with.
    if (++redirects_ > kMostRedirects) {
      Finish({.failure = "Too many redirects"});
      return true;
    }
    const int status = reader_.status();
    // Statuses 307 and 308 repeat the method and body unchanged, as 301 and 302 do for methods
    // other than POST.
    if (status == 303 || ((status == 301 || status == 302) && request_.method == "POST")) {
      request_.method = "GET";
      request_.body.clear();
    }
    HangUp();
    Connect(next);
    return true;
  }

  // Signals are cut before `abort`, which could otherwise call back into this transfer. `Owned`
  // deletes the socket later, so this may run inside one of the socket's own signals.
  void HangUp() {
    if (!socket_) return;
    (*socket_)->disconnect(this);
    if (*socket_) (*socket_)->abort();
    socket_.reset();
  }

  void Finish(HttpResponse response) {
    if (!done_) return;
    HangUp();
    owed_.Settle();
    // Posted as lasting because `line_` dies with this transfer, and an ordinary `Post` would be
    // dropped with it.
    line_.PostLasting([done = std::move(done_), response = std::move(response)] { done(response); });
    // A moved-from `std::function` is not sure to be empty, and the checks of `done_` rely on
    // null.
    done_ = nullptr;
    deleteLater();
  }

  static constexpr qint64 kReadAtOnce = 64 << 10;

  HttpRequest request_;
  std::function<void(const HttpResponse&)> done_;
  Line line_;
  OwedAnswer owed_;
  QUrl url_;
  bool through_proxy_ = false;
  int redirects_ = 0;
  HttpAnswerReader reader_;
  std::unique_ptr<Owned<QTcpSocket>> socket_;
};

}  // namespace

void Fetch(const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
  QUrl url(QString::fromStdString(request.url));
  if (!IsWebAddress(url) || url.host().isEmpty()) {
    return Network::Post([done = std::move(done)] { done({.failure = "Not a web address"}); });
  }
  // A line break inside a name or value would end its header line early, and the rest would be
  // read as another header or as the body.
  const auto breaks_the_head = [](const auto& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
  };
  if (std::ranges::any_of(request.headers, breaks_the_head)) {
    return Network::Post([done = std::move(done)] { done({.failure = "A header holds a line break"}); });
  }
  // The lambda keeps its own copy of the request, since it may run long after the caller's is
  // gone. As a child of the exchange, an unfinished transfer is deleted with the run.
  SendAfterTheFrame([request, url = std::move(url), done = std::move(done)]() mutable {
    auto* transfer = new Transfer(std::move(request), std::move(url), std::move(done));
    transfer->setParent(&TheExchange());
  });
}

// Meant for one part of an address, not a whole one, because separators are encoded too: `a b/c`
// becomes `a%20b%2Fc`.
std::string UrlEncode(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}

}  // namespace dicehaven
