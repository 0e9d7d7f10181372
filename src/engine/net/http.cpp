#include "engine/net/http.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "base/per_run.h"
#include "engine/net/exchange.h"

namespace dicehaven {

using net_internal::IsLoopback;
using net_internal::Line;
using net_internal::SendAfterTheFrame;

namespace {

constexpr qint64 kLargestAnswer = 16 << 20;

class ProxyChooser final : public QNetworkProxyFactory {
  QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
    if (IsLoopback(query.peerHostName())) return {QNetworkProxy(QNetworkProxy::NoProxy)};
    return systemProxyForQuery(query);
  }
};

struct WebAccess : QNetworkAccessManager {
  WebAccess() { setProxyFactory(new ProxyChooser); }
};

QNetworkRequest ToQt(const HttpRequest& request, const QUrl& url) {
  QNetworkRequest converted(url);
  for (const auto& [name, value] : request.headers) {
    converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
  }
  // Headers carry tokens, which must not follow a redirect to another host.
  if (!request.headers.empty()) {
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
  }
  return converted;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Qt calls a status of 400 or more an error too, but that is an answer.
  if (reply.error() == QNetworkReply::NoError || status >= 400) return {status, reply.readAll().toStdString()};
  return {.failure = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error())};
}

// One request under way. It is a child of its reply, and goes with it.
class Transfer final : public QObject {
 public:
  Transfer(QNetworkReply& reply, WallDuration time_out, std::function<void(const HttpResponse&)> done)
      : QObject(&reply), reply_(reply), done_(std::move(done)), owed_(time_out, [this] { Fail("Timed out"); }) {
    connect(&reply, &QNetworkReply::finished, this, [this] { Finish(ResponseOf(reply_)); });
    connect(&reply, &QNetworkReply::readyRead, this, [this] {
      if (reply_.bytesAvailable() > kLargestAnswer) Fail("The answer is too large");
    });
  }

 private:
  void Fail(std::string why) {
    Finish({.failure = std::move(why)});
    reply_.abort();
  }
  void Finish(HttpResponse response) {
    reply_.disconnect(this);
    reply_.deleteLater();
    owed_.Settle();
    line_.PostLasting([done = std::move(done_), response = std::move(response)] { done(response); });
  }

  QNetworkReply& reply_;
  std::function<void(const HttpResponse&)> done_;
  Line line_;
  OwedAnswer owed_;
};

}  // namespace

void Fetch(const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
  const QUrl url(QString::fromStdString(request.url));
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
    return Network::Post([done = std::move(done)] { done({.failure = "Not a web address"}); });
  }
  SendAfterTheFrame([request, url, done = std::move(done)]() mutable {
    auto& web = PerRun<WebAccess>();
    QNetworkReply* reply = request.method == "GET"
                               ? web.get(ToQt(request, url))
                               : web.sendCustomRequest(ToQt(request, url), QByteArray::fromStdString(request.method),
                                                       QByteArray::fromStdString(request.body));
    new Transfer(*reply, request.time_out, std::move(done));
  });
}

std::string UrlEncode(std::string_view text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding().toStdString();
}

}  // namespace dicehaven
