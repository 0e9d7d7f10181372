#include "engine/net/network.h"

#include <gmock/gmock.h>

#include <QCryptographicHash>
#include <QSslKey>
#include <QSslServer>

#include <atomic>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>

#include "base/per_run.h"
#include "base/text.h"
#include "engine/net/held_sends.h"
#include "engine/net/http.h"
#include "engine/net/http_answer.h"
#include "engine/net/network_fixture.h"
#include "engine/net/ping.h"
#include "engine/net/scripted_peer.h"
#include "engine/net/tcp_connection.h"
#include "engine/net/web_socket.h"

namespace dicehaven {
namespace network_test {

using namespace std::chrono_literals;
using net_internal::HttpAnswerReader;
using testing::ElementsAre;

void StaySilent(ScriptedPeer::Caller& caller) {
  while (!caller.Read().empty()) {
  }
}

class NetworkTest : public NetworkFixture {
 protected:
  static HttpResponse Fetched(const HttpRequest& request) {
    std::optional<HttpResponse> answer;
    Fetch(request, [&](const HttpResponse& response) { answer = response; });
    Network::AwaitOwedAnswers();
    EXPECT_FALSE(answer) << "called back before the delivery";
    Network::Deliver();
    return answer.value();
  }

  std::vector<std::string> heard_;
};

TEST_F(NetworkTest, HttpCarriesRequestAndAnswerWhateverTheStatusOrProxy) {
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  for (const int status : {200, 400, 401, 500}) {
    const ScriptedHttpPeer peer([&](const auto& request) { return ScriptedHttpPeer::Answer{status, request.body}; });
    const auto response = Fetched({"PUT", peer.url() + "/a?b=" + UrlEncode("µ &"), {{"X-Key", "k"}}, "body"});
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body, "body");
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].target, "/a?b=%C2%B5%20%26");
    EXPECT_EQ(peer.requests()[0].headers["x-key"], "k");
  }
  unsetenv("http_proxy");
}

TEST_F(NetworkTest, AChallengeIsAnAnswerToo) {
  for (const std::string challenge : {"Auth token invalid", "Basic realm=\"game\""}) {
    const ScriptedPeer peer([&](auto& caller) {
      caller.Read();
      caller.Write("HTTP/1.1 401 Unauthorized\r\nWww-Authenticate: " + challenge + "\r\nContent-Length: 2\r\n\r\n{}");
    });
    EXPECT_EQ(Fetched({.url = peer.url()}).status, 401) << challenge;
  }
}

TEST_F(NetworkTest, HttpWithoutAWholeAnswerFails) {
  const ScriptedPeer silent(StaySilent);
  const ScriptedPeer cut_short([](auto& caller) {
    caller.Read();
    caller.Write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
  });
  const std::string dead = "http://127.0.0.1:" + std::to_string(DeadPort());
  for (const std::string& url : {silent.url(), cut_short.url(), dead, std::string("file:///etc/passwd")}) {
    const auto response = Fetched({.url = url, .time_out = 200ms});
    EXPECT_EQ(response.status, 0) << url;
    EXPECT_NE(response.failure, "") << url;
  }
}

// However an answer is framed, it is read no further than its bound, and the connection is dropped at once: the peer,
// which writes without end, finds its writes refused. The frames take their time, as a game's do, while the answer
// pours in.
TEST_F(NetworkTest, AnEndlessAnswerIsCutAtItsBoundAndHungUp) {
  const std::string piece(64 << 10, 'x');
  std::string header_lines;
  for (int i = 0; i < 64; ++i) header_lines += "X-Filler: " + std::string(1000, 'y') + "\r\n";
  const struct {
    const char* framing;
    std::string head;
    std::string repeated;
    const char* failure;
  } cases[] = {
      {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "10000\r\n" + piece + "\r\n",
       "The answer is too large"},
      {"the close", "HTTP/1.1 200 OK\r\n\r\n", piece, "The answer is too large"},
      {"header lines", "HTTP/1.1 200 OK\r\n", header_lines, "The answer's headers are too large"},
  };
  for (const auto& test : cases) {
    std::atomic<bool> hung_up = false;
    std::atomic<size_t> written = 0;
    const ScriptedPeer endless([&](auto& caller) {
      caller.Read();
      caller.Write(test.head);
      while (caller.Write(test.repeated)) written += test.repeated.size();
      hung_up = true;
    });
    // The frames of a game, each of which takes a while, and between them the network is served.
    std::optional<HttpResponse> response;
    Fetch({.url = endless.url(), .time_out = 5s}, [&](const HttpResponse& answer) { response = answer; });
    while (!response) {
      std::this_thread::sleep_for(100ms);
      Network::Pump();
      Network::Deliver();
    }
    EXPECT_EQ(response->status, 0) << test.framing;
    EXPECT_EQ(response->failure, test.failure) << test.framing;
    EXPECT_TRUE(RunUntil([&] { return hung_up.load(); })) << test.framing;
    // Beyond the bound, no more than the buffers of the two sockets can hold.
    EXPECT_LT(written, HttpAnswerReader::kLargestBody + (16 << 20)) << test.framing;
  }
}

TEST_F(NetworkTest, ARequestOutOfTimeHangsUp) {
  std::atomic<bool> hung_up = false;
  const ScriptedPeer dribbling([&](auto& caller) {
    caller.Read();
    caller.Write("HTTP/1.1 200 OK\r\n");
    while (caller.Write("X-Slow: 1\r\n")) std::this_thread::sleep_for(10ms);
    hung_up = true;
  });
  EXPECT_EQ(Fetched({.url = dribbling.url(), .time_out = 200ms}).failure, "Timed out");
  EXPECT_TRUE(RunUntil([&] { return hung_up.load(); }));
}

// Each connection is answered by `answer`, given the request's first line.
ScriptedPeer AnsweringPeer(std::function<std::string(const std::string& first_line)> answer) {
  return ScriptedPeer([answer = std::move(answer)](auto& caller) {
    std::string heard;
    while (!Contains(heard, "\r\n\r\n")) {
      const std::string bytes = caller.Read();
      if (bytes.empty()) return;
      heard += bytes;
    }
    caller.Write(answer(heard.substr(0, heard.find("\r\n"))));
  });
}

std::string Answer(const std::string& status, const std::string& body, const std::string& location = "") {
  return "HTTP/1.1 " + status + "\r\n" + (location.empty() ? "" : "Location: " + location + "\r\n") +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A redirect is followed as a browser would, but a request's headers, which carry tokens, go to no other host.
TEST_F(NetworkTest, ARedirectIsFollowedWithinBounds) {
  const ScriptedPeer elsewhere = AnsweringPeer([](const std::string& line) { return Answer("200 OK", line); });
  const ScriptedPeer here = AnsweringPeer([&](const std::string& line) {
    if (Contains(line, "/away")) return Answer("302 Found", "", elsewhere.url() + "/there");
    if (Contains(line, "/see ")) return Answer("303 See Other", "", "/seen?x=1");
    if (Contains(line, "/loop")) return Answer("307 Temporary Redirect", "", "/loop");
    return Answer("200 OK", line);
  });
  const struct {
    HttpRequest request;
    int status;
    std::string body;
  } cases[] = {
      {{.url = here.url() + "/away"}, 200, "GET /there HTTP/1.1"},
      {{.url = here.url() + "/away", .headers = {{"X-Key", "k"}}}, 302, ""},
      {{"POST", here.url() + "/see", {{"X-Key", "k"}}, "body"}, 200, "GET /seen?x=1 HTTP/1.1"},
      {{.url = here.url() + "/loop"}, 0, ""},
  };
  for (const auto& test : cases) {
    const auto response = Fetched(test.request);
    EXPECT_EQ(response.status, test.status) << test.request.url << " " << response.failure;
    EXPECT_EQ(response.body, test.body) << test.request.url;
  }
  EXPECT_EQ(Fetched({.url = here.url() + "/loop"}).failure, "Too many redirects");
}

// A header's value comes from a server too, as a token does: one that would break the head is not sent.
TEST_F(NetworkTest, AHeaderWithALineBreakIsNotSent) {
  const ScriptedHttpPeer peer([](const auto&) { return ScriptedHttpPeer::Answer{200, "sent"}; });
  const auto response = Fetched({.url = peer.url(), .headers = {{"X-Token", "t\r\nX-Admin: 1"}}});
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.failure, "A header holds a line break");
  EXPECT_TRUE(peer.requests().empty());
}

// A certificate for "localhost" and its key, made for this test alone.
constexpr const char* kPeerCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBljCCATugAwIBAgIUYCvP7Q/tMj5hqsCbF6E2ogW2rukwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJbG9jYWxob3N0MCAXDTI3MDEwMTExNTUwOVoYDzIxMjYxMjA4
MTE1NTA5WjAUMRIwEAYDVQQDDAlsb2NhbGhvc3QwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQwEpag6eMJt96BYpFaDhnK574Imfa/9NGWiPskYW2Vi6XNWRlBwBSS
Fnca8gMt0nKPiLX3iAStR9iOWcoh+xLJo2kwZzAdBgNVHQ4EFgQUwO/0ERoEHrs/
B7E51VJ1CZk9e/AwHwYDVR0jBBgwFoAUwO/0ERoEHrs/B7E51VJ1CZk9e/AwDwYD
VR0TAQH/BAUwAwEB/zAUBgNVHREEDTALgglsb2NhbGhvc3QwCgYIKoZIzj0EAwID
SQAwRgIhAOWcAZqmgt8KQ7Lypc3N/Akgouzhe3j7G9eJD3F/HO0+AiEAiY54wP1t
UUZKA83qLR6LTLGGPVPySAicULZfmw/MHK8=
-----END CERTIFICATE-----)";
constexpr const char* kPeerKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg6dXUep+1hLQCd6Yw
ANLExV41uMZdVQBFtU2kiZk5oWmhRANCAAQwEpag6eMJt96BYpFaDhnK574Imfa/
9NGWiPskYW2Vi6XNWRlBwBSSFnca8gMt0nKPiLX3iAStR9iOWcoh+xLJ
-----END PRIVATE KEY-----)";

TEST_F(NetworkTest, HttpsIsAnsweredByATrustedPeerAlone) {
  const QSslCertificate certificate{QByteArray(kPeerCertificate)};
  QSslServer server;
  QSslConfiguration own = QSslConfiguration::defaultConfiguration();
  own.setLocalCertificate(certificate);
  own.setPrivateKey(QSslKey{QByteArray(kPeerKey), QSsl::Ec});
  server.setSslConfiguration(own);
  QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&server] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      auto heard = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, [socket, heard] {
        *heard += socket->readAll();
        if (heard->contains("\r\n\r\n")) socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecret");
      });
    }
  });
  ASSERT_TRUE(server.listen(QHostAddress::Any));
  const std::string url = "https://localhost:" + std::to_string(server.serverPort()) + "/a";

  const auto untrusted = Fetched({.url = url, .time_out = 5s});
  EXPECT_EQ(untrusted.status, 0);
  EXPECT_NE(untrusted.failure, "");

  const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
  QSslConfiguration trusting = before;
  trusting.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
  const auto trusted = Fetched({.url = url, .time_out = 5s});
  QSslConfiguration::setDefaultConfiguration(before);
  EXPECT_EQ(trusted.status, 200) << trusted.failure;
  EXPECT_EQ(trusted.body, "secret");
}

TEST_F(NetworkTest, AnswersOfOneFrameComeInTheOrderOfTheirRequests) {
  const ScriptedPeer silent(StaySilent);
  Fetch({.url = silent.url(), .time_out = 50ms}, [&](const auto&) { heard_.push_back("slow"); });
  Network::Post([&] {
    heard_.push_back("quick");
    Network::Post([&] { heard_.push_back("next frame"); });
  });
  Frame();
  EXPECT_THAT(heard_, ElementsAre("slow", "quick"));
}

// A frame's requests and bytes wait for its end, where the frame has stored its settings; they leave in their order.
TEST_F(NetworkTest, WhatAFrameSendsLeavesAtItsEnd) {
  const ScriptedHttpPeer web([](const auto& request) { return ScriptedHttpPeer::Answer{200, request.body}; });
  std::promise<std::string> bytes;
  std::future<std::string> read = bytes.get_future();
  const ScriptedPeer peer([&](auto& caller) { bytes.set_value(caller.Read()); });
  TcpConnection connection("127.0.0.1", peer.port(), {});
  std::optional<HttpResponse> answer;
  net_internal::HoldSends();
  Fetch({"PUT", web.url(), {}, "kept"}, [&](const HttpResponse& response) { answer = response; });
  connection.Send("first ");
  connection.Send("second");
  Network::AwaitOwedAnswers();
  EXPECT_TRUE(web.requests().empty());
  EXPECT_EQ(read.wait_for(50ms), std::future_status::timeout);

  net_internal::ReleaseSends();
  Network::AwaitOwedAnswers();
  Network::Deliver();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "kept");
  ASSERT_TRUE(RunUntil([&] { return read.wait_for(0ms) == std::future_status::ready; }));
  EXPECT_EQ(read.get(), "first second");
}

// A frame that changed the stored settings ends before they are written; its sends wait for the write, and whatever
// is sent after them, between frames or in a later frame that wrote nothing, waits behind them.
TEST_F(NetworkTest, SendsWaitForTheirFramesWriteInTheirOrder) {
  std::vector<std::string> sent;
  const auto send = [&](std::string what) { net_internal::SendAfterTheFrame([&, what] { sent.push_back(what); }); };
  const auto frame = [&](std::vector<std::string> sends, int64_t write) {
    net_internal::HoldSends();
    for (std::string& what : sends) send(std::move(what));
    net_internal::ReleaseSends(write);
  };
  frame({"kept 3"}, 3);
  send("between");
  frame({"after"}, 0);
  frame({}, 5);
  send("before 5 is kept");
  frame({"kept 6"}, 6);
  EXPECT_THAT(sent, ElementsAre());

  net_internal::OpenGate(2);
  EXPECT_THAT(sent, ElementsAre());
  net_internal::OpenGate(3);
  EXPECT_THAT(sent, ElementsAre("kept 3", "between", "after"));
  // One write may be told for another that it replaced before its turn.
  net_internal::OpenGate(6);
  EXPECT_THAT(sent, ElementsAre("kept 3", "between", "after", "before 5 is kept", "kept 6"));

  sent.clear();
  frame({"kept already"}, 6);
  send("at once");
  EXPECT_THAT(sent, ElementsAre("kept already", "at once"));
}

TEST_F(NetworkTest, ATransportAnswersAndSettlesBeforeAnythingIsDelivered) {
  const ScriptedPeer peer([](auto& caller) {
    caller.Write(caller.Read() + "?");
    caller.Write(caller.Read() + "!");
  });
  OwedAnswer reply(30s);
  std::optional<TcpConnection> connection;
  connection.emplace("127.0.0.1", peer.port(),
                     TcpConnection::Handlers{
                         .connected = [&] { heard_.push_back("connected"); },
                         .received = [&](std::string_view bytes) { heard_.emplace_back(bytes); },
                         .closed = [&](const std::string&) { connection.reset(); },
                         .arrived = [&](auto bytes) { bytes == "ping?" ? connection->Send("pong") : reply.Settle(); },
                     });
  connection->Send("ping");
  Network::AwaitOwedAnswers();
  EXPECT_TRUE(heard_.empty());
  EXPECT_TRUE(RunUntil([&] { return !connection; }));
  EXPECT_THAT(heard_, ElementsAre("connected", "ping?", "pong!"));
}

// A server's frame that claims more than a message may hold ends the WebSocket at its head, not once it is all in.
TEST_F(NetworkTest, AWebSocketFrameBeyondItsBoundEndsTheConnection) {
  std::atomic<size_t> written = 0;
  const ScriptedPeer pushing([&](auto& caller) {
    std::string heard;
    while (!Contains(heard, "\r\n\r\n")) {
      const std::string bytes = caller.Read();
      if (bytes.empty()) return;
      heard += bytes;
    }
    const size_t key_at = heard.find("Sec-WebSocket-Key: ") + 19;
    const QByteArray key = QByteArray::fromStdString(heard.substr(key_at, heard.find("\r\n", key_at) - key_at));
    const QByteArray accept =
        QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
    caller.Write(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: " +
        accept.toStdString() + "\r\n\r\n");
    // A text frame of 1 GB, which never ends.
    caller.Write(std::string("\x81\x7f\x00\x00\x00\x00\x40\x00\x00\x00", 10));
    const std::string piece(64 << 10, 'x');
    while (caller.Write(piece)) written += piece.size();
  });
  std::optional<std::string> closed;
  const WebSocket socket("ws://127.0.0.1:" + std::to_string(pushing.port()),
                         {.closed = [&](const std::string& why) { closed = why; }}, 5s);
  EXPECT_TRUE(RunUntil([&] { return closed.has_value(); }));
  EXPECT_LT(written, size_t{16} << 20);
}

TEST_F(NetworkTest, AFailedConnectIsOneCloseUnlessItsOwnerIsGone) {
  const auto closed = [&](std::string name) { return [=, this](const std::string&) { heard_.push_back(name); }; };
  const ScriptedPeer silent(StaySilent);
  const ScriptedHttpPeer refusing([](const auto&) { return ScriptedHttpPeer::Answer{401}; });
  const TcpConnection tcp("127.0.0.1", DeadPort(), {.closed = closed("tcp")});
  const WebSocket unanswered("ws://127.0.0.1:" + std::to_string(silent.port()), {.closed = closed("silent")}, 50ms);
  const WebSocket refused("ws://127.0.0.1:" + std::to_string(refusing.port()), {.closed = closed("refused")}, 30s);
  {
    const TcpConnection dropped("127.0.0.1", DeadPort(), {.closed = closed("dropped")});
    Network::AwaitOwedAnswers();
  }
  Frame();
  EXPECT_THAT(heard_, ElementsAre("tcp", "silent", "refused"));
}

// A peer that hangs up on every connection before its first answer is whole: the WebSocket's greeting, or the HTTP
// answer. However long the answer would be awaited, the wait between frames ends with the connection, and the frame
// after it hears of the end. A knock, whose answer is the connection itself, hears a listener.
TEST_F(NetworkTest, AConnectionThatEndsIsNotWaitedFor) {
  // Long enough to tell waiting out from not waiting.
  constexpr auto kPatience = 20s;
  const auto read_head = [](ScriptedPeer::Caller& caller) {
    for (std::string head; !Contains(head, "\r\n\r\n");) {
      const std::string bytes = caller.Read();
      if (bytes.empty()) return;
      head += bytes;
    }
  };
  const auto answer_part = [&](std::string part) {
    return [=](ScriptedPeer::Caller& caller) {
      read_head(caller);
      caller.Write(part);
    };
  };
  struct HangUp {
    std::string when;
    std::function<void(ScriptedPeer::Caller&)> script;
    // Whether a WebSocket is opened too: to it, a half answer that is no greeting is a refusal, not an end.
    bool greets = true;
  };
  const std::vector<HangUp> hang_ups = {
      {"unheard", [](auto&) {}},
      {"before the answer", read_head},
      {"in its head", answer_part("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n")},
      {"in its body", answer_part("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf"), false},
  };
  for (const HangUp& hang_up : hang_ups) {
    SCOPED_TRACE(hang_up.when);
    const ScriptedPeer peer(hang_up.script);
    const std::string address = "127.0.0.1:" + std::to_string(peer.port());
    std::optional<std::string> socket_closed;
    std::optional<HttpResponse> answer;
    std::optional<WebSocket> socket;
    if (hang_up.greets) {
      socket.emplace("ws://" + address, WebSocket::Handlers{.closed = [&](const auto& why) { socket_closed = why; }},
                     kPatience);
    }
    Fetch({.url = "http://" + address, .time_out = kPatience},
          [&](const HttpResponse& response) { answer = response; });
    const HostPing knock("127.0.0.1", peer.port(), kPatience);

    const auto start = std::chrono::steady_clock::now();
    Network::AwaitOwedAnswers();
    const auto waited = std::chrono::steady_clock::now() - start;
    Network::Deliver();
    EXPECT_LT(waited, 2s) << "the wait lasted until it gave up";
    EXPECT_EQ(socket_closed.has_value(), hang_up.greets);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_NE(answer->failure, "");
    EXPECT_TRUE(knock.isDone() && knock.isListening());
  }
}

TEST_F(NetworkTest, AMachineAnswersAPingWithOrWithoutAListener) {
  const ScriptedPeer peer(StaySilent);
  const HostPing heard("127.0.0.1", peer.port()), refused("127.0.0.1", DeadPort());
  EXPECT_FALSE(heard.isDone());
  Frame();
  EXPECT_TRUE(heard.isDone());
  EXPECT_TRUE(heard.isListening());
  EXPECT_TRUE(refused.isDone());
  EXPECT_FALSE(refused.isListening());
}

TEST_F(NetworkTest, AKnockAgainForgetsTheEarlierAnswerUntilItsOwnComes) {
  const ScriptedPeer peer(StaySilent);
  HostPing ping("127.0.0.1", peer.port());
  Frame();
  ASSERT_TRUE(ping.isDone());
  for (const int port : {DeadPort(), peer.port()}) {
    ping.Knock("localhost", port);
    EXPECT_FALSE(ping.isDone());
    EXPECT_FALSE(ping.isListening());
    Frame();
    EXPECT_TRUE(ping.isDone()) << port;
    EXPECT_EQ(ping.isListening(), port == peer.port());
  }
  // Given up while on its way: nothing is owed any longer once the ping is gone.
  HostPing(std::string("127.0.0.1"), peer.port());
  Frame();
}

TEST_F(NetworkTest, NothingOfAnEndedRunIsOwedOrDelivered) {
  const ScriptedPeer silent(StaySilent);
  Fetch({.url = silent.url(), .time_out = 1h}, [&](const auto&) { heard_.push_back("http"); });
  TcpConnection outliving("127.0.0.1", silent.port(), {.connected = [&] { heard_.push_back("tcp"); }});
  const OwedAnswer owed(1h);
  EndRun();
  outliving.Send("late");
  Frame();
  EXPECT_TRUE(heard_.empty());
}

}  // namespace network_test
}  // namespace dicehaven
