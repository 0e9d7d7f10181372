#include "server/net/http_server.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <list>
#include <optional>

#include "server/net/listener.h"

namespace dicehaven::server {
namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;

using Message = http::request<http::string_body>;

// Enough for a query that names a whole page of users.
constexpr uint32_t kMaxHeaderBytes = 64 * 1024;
constexpr auto kIdleLife = 150s;
constexpr size_t kMaxSocketTextBytes = 4096;
constexpr size_t kMaxQueuedSocketTexts = 256;
// Of the connections that wait longest, before none is closed to make room.
constexpr size_t kLooksForTheIdle = 16;
// A quiet peer is pinged after half of this time and dropped after all of it.
constexpr auto kSocketSilence = 30s;

class SocketSession : public std::enable_shared_from_this<SocketSession> {
 public:
  SocketSession(Tcp::socket socket, Listener::Seat seat, std::shared_ptr<SocketListener> listener)
      : stream_(std::move(socket)), seat_(std::move(seat)), listener_(std::move(listener)) {}

  void Open(const Message& upgrade, std::chrono::seconds patience) {
    stream_.set_option(websocket::stream_base::timeout{patience, kSocketSilence, /*keep_alive_pings=*/true});
    stream_.read_message_max(kMaxSocketTextBytes);
    listener_->OnOpen([weak = weak_from_this(), executor = stream_.get_executor()](std::string text) {
      asio::post(executor, [weak, text = std::move(text)]() mutable {
        if (const auto self = weak.lock()) self->Queue(std::move(text));
      });
    });
    stream_.async_accept(upgrade, [self = shared_from_this()](error_code error) {
      if (error) return;
      self->Read();
      self->WriteNext();
    });
  }

 private:
  void Read() {
    stream_.async_read(input_, [self = shared_from_this()](error_code error, size_t size) {
      if (error) return self->Close();
      self->listener_->OnText({static_cast<const char*>(self->input_.data().data()), size});
      self->input_.clear();
      self->Read();
    });
  }

  void Queue(std::string text) {
    if (output_.size() >= kMaxQueuedSocketTexts) return Close();
    output_.push_back(std::move(text));
    if (may_write_) WriteNext();
  }

  void WriteNext() {
    may_write_ = output_.empty();
    if (output_.empty()) return;
    stream_.async_write(asio::buffer(output_.front()), [self = shared_from_this()](error_code error, size_t) {
      if (error) return self->Close();
      self->output_.pop_front();
      self->WriteNext();
    });
  }

  void Close() {
    error_code ignored;
    stream_.next_layer().close(ignored);
  }

  websocket::stream<Tcp::socket, /*deflateSupported=*/false> stream_;
  Listener::Seat seat_;
  std::shared_ptr<SocketListener> listener_;
  beast::flat_buffer input_;
  std::deque<std::string> output_;
  bool may_write_ = false;
};

std::string SerializeResponse(const HttpResponse& response, bool keep_alive) {
  std::string text = "HTTP/1.1 " + std::to_string(response.status) + ' ';
  text += std::string_view(http::obsolete_reason(http::int_to_status(response.status)));
  text += "\r\nContent-Type: " + response.content_type;
  text += "\r\nContent-Length: " + std::to_string(response.body.size());
  text += keep_alive ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
  return text += response.body;
}

// What to tell a client whose request could not be read; nothing when it has gone.
std::optional<HttpResponse> Complaint(error_code error) {
  if (error == http::error::body_limit) return HttpResponse{413, R"({"code":8,"message":"Request body too large."})"};
  if (error == http::error::header_limit)
    return HttpResponse{431, R"({"code":3,"message":"Request header too large."})"};
  if (error == http::error::end_of_stream || error.category() != make_error_code(http::error::bad_method).category()) {
    return std::nullopt;
  }
  return HttpResponse{400, R"({"code":3,"message":"Malformed request."})"};
}

class HttpSession;

}  // namespace

// The sessions that wait for a request, the longest waiting first. Only the port's thread uses it.
class HttpServer::Waiting {
 public:
  using Place = std::list<HttpSession*>::iterator;

  Place Add(HttpSession* session) { return sessions_.insert(sessions_.end(), session); }
  void Remove(Place place) { sessions_.erase(place); }
  Place None() { return sessions_.end(); }

  // Closes the one that has waited longest; false when none waits.
  bool CloseTheLongestWaiting();

 private:
  std::list<HttpSession*> sessions_;
};

namespace {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(Tcp::socket socket, Listener::Seat seat, HttpService& service, std::chrono::seconds patience,
              HttpServer::Waiting& waiting)
      : socket_(std::move(socket)),
        seat_(std::move(seat)),
        deadline_(socket_.get_executor()),
        service_(service),
        patience_(patience),
        waiting_(waiting),
        place_(waiting.None()) {
    error_code ignored;
    peer_ = socket_.remote_endpoint(ignored).address().to_string();
  }
  ~HttpSession() { StopWaiting(); }

  bool HasInput() {
    error_code error;
    return socket_.available(error) > 0 || input_.size() > 0;
  }

  // To make room for a new connection: the descriptor and the seat are let go at once, the rest once the reads on
  // their way have failed.
  void CloseForRoom() {
    StopWaiting();
    error_code ignored;
    socket_.close(ignored);
    const Listener::Seat freed = std::move(seat_);
  }

  void ReadRequest() {
    StartWaiting();
    CloseAfter(patience_);
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    // The limit of the body depends on where it goes, so the header comes first. The parser would weigh a declared
    // length against the limit while it reads the header, so that is done here.
    parser_->body_limit(boost::none);
    http::async_read_header(socket_, input_, *parser_, [self = shared_from_this()](error_code error, size_t) {
      if (error) return self->Refuse(error);
      const size_t limit = self->service_.BodyLimit(self->parser_->get().target());
      if (self->parser_->content_length().value_or(0) > limit) return self->Refuse(http::error::body_limit);
      self->parser_->body_limit(limit);
      http::async_read(self->socket_, self->input_, *self->parser_, [self](error_code error, size_t) {
        if (!error) return self->Serve();
        self->Refuse(error);
      });
    });
  }

 private:
  void Refuse(error_code error) {
    if (const auto complaint = Complaint(error)) Write(*complaint, /*keep_alive=*/false);
  }

  void Serve() {
    StopWaiting();
    deadline_.cancel();
    Message& message = parser_->get();
    HttpRequest request{.method = std::string(message.method_string()),
                        .target = std::string(message.target()),
                        .authorization = std::string(message[http::field::authorization]),
                        .body = std::move(message.body()),
                        .peer = peer_,
                        .wants_socket = websocket::is_upgrade(message)};
    service_.Serve(std::move(request), [self = shared_from_this(),
                                        executor = socket_.get_executor()](HttpResponse response) mutable {
      asio::post(executor, [self = std::move(self), response = std::move(response)] { self->Respond(response); });
    });
  }

  void Respond(const HttpResponse& response) {
    const Message& request = parser_->get();
    if (!response.socket) return Write(response, request.keep_alive() && request.method() != http::verb::head);
    std::make_shared<SocketSession>(std::move(socket_), std::move(seat_), response.socket)->Open(request, patience_);
  }

  void Write(const HttpResponse& response, bool keep_alive) {
    CloseAfter(patience_);
    output_ = SerializeResponse(response, keep_alive);
    asio::async_write(socket_, asio::buffer(output_),
                      [self = shared_from_this(), keep_alive](error_code error, size_t) {
                        if (error) return;
                        if (keep_alive) return self->AwaitRequest();
                        self->socket_.shutdown(Tcp::socket::shutdown_send, error);
                        self->Drain();
                      });
  }

  // A connection may rest between requests far longer than it may take over one.
  void AwaitRequest() {
    if (input_.size() > 0) return ReadRequest();
    StartWaiting();
    CloseAfter(kIdleLife);
    socket_.async_read_some(input_.prepare(1024), [self = shared_from_this()](error_code error, size_t size) {
      self->input_.commit(size);
      if (!error) self->ReadRequest();
    });
  }

  // Closing with unread input would reset the connection, and the client might never see the answer.
  void Drain() {
    input_.clear();
    socket_.async_read_some(input_.prepare(16 * 1024), [self = shared_from_this()](error_code error, size_t) {
      if (!error) self->Drain();
    });
  }

  void CloseAfter(std::chrono::seconds time) {
    deadline_.expires_after(time);
    deadline_.async_wait([weak = weak_from_this()](error_code error) {
      if (const auto self = weak.lock(); self && !error) self->socket_.close(error);
    });
  }

  // At the back of the line, as the one that has waited least.
  void StartWaiting() {
    StopWaiting();
    place_ = waiting_.Add(this);
  }
  void StopWaiting() {
    if (place_ != waiting_.None()) waiting_.Remove(std::exchange(place_, waiting_.None()));
  }

  Tcp::socket socket_;
  Listener::Seat seat_;
  asio::steady_timer deadline_;
  HttpService& service_;
  std::chrono::seconds patience_;
  HttpServer::Waiting& waiting_;
  HttpServer::Waiting::Place place_;
  std::string peer_;
  beast::flat_buffer input_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::string output_;
};

}  // namespace

bool HttpServer::Waiting::CloseTheLongestWaiting() {
  // One whose request has arrived but is not read yet is not idle: it goes to the back.
  for (size_t looked = 0; looked < std::min<size_t>(sessions_.size(), kLooksForTheIdle); ++looked) {
    HttpSession& session = *sessions_.front();
    if (!session.HasInput()) {
      session.CloseForRoom();
      return true;
    }
    sessions_.splice(sessions_.end(), sessions_, sessions_.begin());
  }
  return false;
}

HttpServer::HttpServer(const std::string& address, uint16_t port, std::chrono::seconds patience, Admission admission)
    : waiting_(std::make_unique<Waiting>()),
      listener_(std::make_unique<Listener>(address, port, admission)),
      patience_(patience) {}

HttpServer::~HttpServer() = default;

uint16_t HttpServer::port() const { return listener_->port(); }

void HttpServer::Start(HttpService& service) {
  listener_->Start(
      [&service, patience = patience_, &waiting = *waiting_](Tcp::socket socket, Listener::Seat seat) {
        std::make_shared<HttpSession>(std::move(socket), std::move(seat), service, patience, waiting)->ReadRequest();
      },
      [&waiting = *waiting_] { return waiting.CloseTheLongestWaiting(); });
}

void HttpServer::Stop() { listener_->Stop(); }

}  // namespace dicehaven::server
