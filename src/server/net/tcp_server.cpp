/*
 * Serves byte streams on the listener's loop, keyed by connection id. Open stores the socket with
 * its seat, Read hands what has come to the service, and Send only appends to the connection's
 * output. Calls into the service go through Step, which afterwards writes the output queued
 * meanwhile; bytes sent outside a Step wait for the next one. The connections and the input buffer
 * have no lock, so what touches them must run on the loop's thread, and Post is the way there from
 * another.
 */
#include "server/net/tcp_server.h"

#include <algorithm>
#include <array>
#include <boost/asio/post.hpp>
#include <limits>
#include <unordered_map>
#include <vector>

#include "base/log.h"
#include "server/net/listener.h"

namespace dicehaven::server {

// Connections wait for readiness and then borrow one shared buffer, so that a quiet one holds no memory to speak of.
class TcpServer::Streams {
 public:
  Streams(const std::string& address, uint16_t port, Admission admission) : listener(address, port, admission) {}
  // The loop has to end before the members go: its handlers use the connections, which are
  // destroyed ahead of the listener.
  ~Streams() { listener.Stop(); }

  void Open(Tcp::socket socket, Listener::Seat seat) {
    error_code error;
    const Tcp::endpoint peer = socket.remote_endpoint(error);
    if (!error) socket.non_blocking(true, error);
    if (error) return;
    do {
      // Runs from 1 to the largest id and then starts at 1 again, since the largest modulo itself
      // is 0. This avoids overflow and the id 0, and the loop passes over ids still open.
      last_id_ = last_id_ % std::numeric_limits<ConnectionId>::max() + 1;
    } while (streams_.contains(last_id_));
    const ConnectionId id = last_id_;
    // The wait only registers a handler, which the loop runs later, so OnOpened still comes before
    // the first OnBytes.
    AwaitInput(id, streams_.emplace(id, Stream{std::move(socket), std::move(seat), Clock::now()}).first->second);
    Step([&] { service->OnOpened(id, peer.address().to_string()); });
  }

  void Send(ConnectionId id, std::string_view bytes) {
    Stream* stream = Find(id);
    if (!stream) return;
    if (stream->output.size() + bytes.size() > kMaxQueuedBytes) {
      Log::Warning("Connection {} is closed: it does not read", id);
      return Close(id);
    }
    if (stream->output.empty()) unsent_.push_back(id);
    stream->output += bytes;
  }

  void Close(ConnectionId id) {
    const auto found = streams_.find(id);
    if (found == streams_.end()) return;
    error_code ignored;
    // Step writes only after its action, so a reply sent just before Close in the same step is
    // still queued here. It gets this one attempt; what the socket does not take is dropped.
    if (Stream& stream = found->second; !stream.output.empty()) {
      stream.socket.write_some(asio::buffer(stream.output), ignored);
    }
    streams_.erase(found);
    // Posted rather than called, so that the service is not entered again from within its own call
    // to Close or Send.
    asio::post(listener.loop(), [this, id] { Step([&] { service->OnClosed(id); }); });
  }

  // The silent hundredth of all, so that the scan of all is made only once for that many new connections.
  bool CloseTheIdlest() {
    if (streams_.empty()) return false;
    std::vector<std::pair<Clock::time_point, ConnectionId>> silence;
    silence.reserve(streams_.size());
    for (const auto& [id, stream] : streams_) silence.emplace_back(stream.heard_at, id);
    // At least one is closed: 50 connections give 1, and 250 give 2. The partial sort then puts
    // those heard from longest ago before `end`, without ordering the rest.
    const auto end = silence.begin() + static_cast<std::ptrdiff_t>(std::max<size_t>(1, silence.size() / 100));
    std::ranges::nth_element(silence, end - 1);
    // One line for many, since a flood makes room again and again.
    if (made_room_ / 1000 != (made_room_ + (end - silence.begin())) / 1000 || made_room_ == 0) {
      Log::Warning("Connections are closed to make room for new ones, the longest silent first: {} so far",
                   made_room_ + (end - silence.begin()));
    }
    made_room_ += end - silence.begin();
    Step([&] {
      for (auto entry = silence.begin(); entry != end; ++entry) Close(entry->second);
    });
    return true;
  }

  // Lets the service act, then writes what it has sent.
  template <class Action>
  void Step(const Action& action) {
    action();
    // Write may close a connection, but OnClosed is only posted, so nothing adds to the list while
    // it is walked.
    for (const ConnectionId id : unsent_) Write(id);
    unsent_.clear();
  }

  Listener listener;
  StreamService* service = nullptr;

 private:
  using Clock = std::chrono::steady_clock;

  struct Stream {
    Tcp::socket socket;
    Listener::Seat seat;
    Clock::time_point heard_at;
    std::string output;
  };

  Stream* Find(ConnectionId id) {
    const auto found = streams_.find(id);
    return found == streams_.end() ? nullptr : &found->second;
  }

  void AwaitInput(ConnectionId id, Stream& stream) {
    // Closing a connection aborts its wait, and the handler still runs; Read then finds no such id
    // and returns. That is why the handlers carry the id and not a reference to the stream.
    stream.socket.async_wait(Tcp::socket::wait_read, [this, id](error_code) { Read(id); });
  }

  void Read(ConnectionId id) {
    Stream* stream = Find(id);
    if (!stream) return;
    error_code error;
    const size_t size = stream->socket.read_some(asio::buffer(input_), error);
    if (error && error != asio::error::would_block) return Close(id);
    stream->heard_at = Clock::now();
    try {
      if (size > 0) Step([&] { service->OnBytes(id, {input_.data(), size}); });
    } catch (const std::exception& failure) {
      Log::Error("Connection {} is closed: {}", id, failure.what());
      // The exception skipped the writes of the step that failed. This new step also sends what
      // that one had queued for other connections.
      Step([&] { Close(id); });
    }
    // Looked up again because the service may have closed the connection, which leaves the old
    // pointer dangling.
    if ((stream = Find(id))) AwaitInput(id, *stream);
  }

  void Write(ConnectionId id) {
    Stream* stream = Find(id);
    if (!stream) return;
    error_code error;
    const size_t written = stream->socket.write_some(asio::buffer(stream->output), error);
    if (error && error != asio::error::would_block) return Close(id);
    // The swap releases the string's memory, which clear() would usually keep. An empty output
    // also tells Send to list the connection again; while a rest remains, the wait below sends it
    // instead.
    if (written == stream->output.size()) return std::string().swap(stream->output);
    stream->output.erase(0, written);
    stream->socket.async_wait(Tcp::socket::wait_write, [this, id](error_code) { Write(id); });
  }

  std::unordered_map<ConnectionId, Stream> streams_;
  std::vector<ConnectionId> unsent_;
  ConnectionId last_id_ = 0;
  int64_t made_room_ = 0;
  // Small enough that one eager sender cannot keep the others waiting.
  std::array<char, 4096> input_;
};

TcpServer::TcpServer(const std::string& address, uint16_t port, Admission admission)
    : streams_(std::make_unique<Streams>(address, port, admission)) {}

TcpServer::~TcpServer() = default;

uint16_t TcpServer::port() const { return streams_->listener.port(); }

void TcpServer::Start(StreamService& service) {
  streams_->service = &service;
  streams_->listener.Start(
      [this](Tcp::socket socket, Listener::Seat seat) { streams_->Open(std::move(socket), std::move(seat)); },
      [this] { return streams_->CloseTheIdlest(); });
}

void TcpServer::Stop() { streams_->listener.Stop(); }

void TcpServer::Send(ConnectionId id, std::string_view bytes) { streams_->Send(id, bytes); }

void TcpServer::Close(ConnectionId id) { streams_->Close(id); }

void TcpServer::After(std::chrono::milliseconds delay, std::function<void()> task) {
  // The handler holds the timer, since destroying it at the end of this function would cancel the
  // wait.
  const auto timer = std::make_shared<asio::steady_timer>(streams_->listener.loop(), delay);
  timer->async_wait([this, timer, task = std::move(task)](error_code) { streams_->Step(task); });
}

void TcpServer::Post(std::function<void()> task) {
  asio::post(streams_->listener.loop(), [this, task = std::move(task)] { streams_->Step(task); });
}

}  // namespace dicehaven::server
