/*
 * Finds out whether a host answers on a TCP port, without ever blocking the frame's thread.
 * `Knock` writes the question into a shared `Errand` and raises `knocks`; a detached thread in
 * `Serve` looks up the name, tries its addresses and records the reply along with the number of
 * the knock it belongs to. `Deliver` then copies the result into flags that the frame's thread
 * reads without a lock. The reply to the last knock is in when `answered` equals `knocks`.
 */
#include "engine/net/ping.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/exchange.h"

namespace dicehaven {

using net_internal::Exchange;
using net_internal::PendingWork;
using net_internal::TheExchange;

namespace {

using Clock = std::chrono::steady_clock;

// How often a knock that waits looks whether it has been given up.
constexpr std::chrono::milliseconds kPatience{50};

// Closes the descriptor on each way out of `AnswerOf`. A copy would close it twice, perhaps after
// the number had been reused.
struct Socket {
  explicit Socket(int descriptor) : descriptor(descriptor) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (descriptor >= 0) ::close(descriptor);
  }
  const int descriptor;
};

// The order matters: `std::max` below ranks a connection above a refusal, and a refusal above
// silence.
enum class Answer { None, Refusal, Connection };

// Whether one address answers, and how.
template <class GivenUp>
Answer AnswerOf(const addrinfo& address, Clock::time_point deadline, const GivenUp& given_up) {
  const Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.descriptor < 0) return Answer::None;
  if (::connect(socket.descriptor, address.ai_addr, address.ai_addrlen) == 0) return Answer::Connection;
  if (errno == ECONNREFUSED) return Answer::Refusal;
  if (errno != EINPROGRESS) return Answer::None;
  for (pollfd ready{.fd = socket.descriptor, .events = POLLOUT}; !given_up() && Clock::now() < deadline;) {
    // The wait is cut into slices so that `given_up` is looked at in between: 120 ms without a
    // reply are waited as about 50, 50 and 20. Rounding up turns a rest of 0.4 ms into 1 ms; a
    // wait of 0 would spin.
    const auto wait = std::min<Clock::duration>(kPatience, deadline - Clock::now());
    const int count = ::poll(&ready, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    if (count < 0 && errno != EINTR) return Answer::None;
    if (count <= 0) continue;
    // Being writable only says that the attempt is over; the socket's pending error tells how it
    // ended.
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(socket.descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0 ? Answer::Connection : error == ECONNREFUSED ? Answer::Refusal : Answer::None;
  }
  return Answer::None;
}

// A name may stand for several addresses, of which one may refuse where another listens.
template <class GivenUp>
Answer AnswerOf(const std::string& host, int port, WallDuration time_out, const GivenUp& given_up) {
  // Set before the name lookup, so the lookup uses up part of the time, and all the addresses
  // share what is left. The lookup itself cannot be interrupted.
  const Clock::time_point deadline = Clock::now() + time_out;
  // Without a socket type the lookup could list the same address once for each type.
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return Answer::None;
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
  Answer heard = Answer::None;
  for (const addrinfo* address = found; address && heard != Answer::Connection; address = address->ai_next) {
    heard = std::max(heard, AnswerOf(*address, deadline, given_up));
  }
  return heard;
}

// What the frame's thread and the knocking thread share. The thread may be busy with a slow name lookup when the
// ping is destroyed, so it is left to finish alone and touches nothing but this.
struct Errand {
  std::mutex mutex;
  std::condition_variable asked;
  // Written by the frame's thread.
  std::string host;
  int port = 0;
  WallDuration time_out{};
  uint64_t knocks = 0;
  bool ended = false;
  // Woken when an answer comes, since a virtual clock may be waiting for it.
  QAbstractEventDispatcher* frame_loop = nullptr;
  // Written by the knocking thread.
  uint64_t answered = 0;
  Answer answer = Answer::None;

  void Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
      asked.wait(lock, [this] { return ended || answered != knocks; });
      if (ended) return;
      // The question is copied under the lock because `Knock` may overwrite it during the attempt.
      // The lock must be free by then: the `given_up` callback takes the same mutex, and the
      // frame's thread must not wait for the network.
      const uint64_t knock = knocks;
      const std::string asked_host = host;
      const int asked_port = port;
      const WallDuration asked_time_out = time_out;
      lock.unlock();
      const Answer reply = AnswerOf(asked_host, asked_port, asked_time_out, [this, knock] {
        const std::lock_guard guard(mutex);
        return ended || knocks != knock;
      });
      lock.lock();
      // Records the knock that was served, not the latest. If knock 4 came while 3 was under way,
      // `answered` becomes 3, still differs from `knocks`, and the loop goes on to 4 without
      // sleeping.
      answered = knock;
      answer = reply;
      // Called under the mutex, under which the destructor clears the pointer, so no wake-up is
      // sent for a ping that has gone.
      if (frame_loop) frame_loop->wakeUp();
    }
  }
};

}  // namespace

class HostPing::Knocker final : public PendingWork {
 public:
  Knocker() : exchange_(&TheExchange()) { exchange_->pending.push_back(this); }
  // Does not join the thread, which may be stuck in a name lookup; the thread's own share keeps
  // the errand alive until it sees `ended`.
  ~Knocker() override {
    if (exchange_) std::erase(exchange_->pending, this);
    const std::lock_guard guard(errand_->mutex);
    errand_->ended = true;
    errand_->frame_loop = nullptr;
    errand_->asked.notify_one();
  }

  void Knock(const std::string& host, int port, WallDuration time_out) {
    // Started by the first knock, so a ping that never asks costs no thread. The lambda holds the
    // errand and not `this`.
    if (!thread_started_) {
      std::thread([errand = errand_] { errand->Serve(); }).detach();
      thread_started_ = true;
    }
    const std::lock_guard guard(errand_->mutex);
    errand_->host = host;
    errand_->port = port;
    errand_->time_out = time_out;
    // Needs a living `QCoreApplication`, whose thread is the one to be woken.
    errand_->frame_loop = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    ++errand_->knocks;
    done_ = listening_ = false;
    errand_->asked.notify_one();
  }

  bool isDone() const { return done_; }
  bool isListening() const { return listening_; }

  bool IsOwed() const override {
    const std::lock_guard guard(errand_->mutex);
    return errand_->answered != errand_->knocks;
  }

  // Silence and a failed lookup both leave `done_` false, though the knock is no longer owed. A
  // refusal sets `done_` alone.
  void Deliver() override {
    const std::lock_guard guard(errand_->mutex);
    done_ = errand_->knocks > 0 && errand_->answered == errand_->knocks && errand_->answer != Answer::None;
    listening_ = done_ && errand_->answer == Answer::Connection;
  }

 private:
  QPointer<Exchange> exchange_;
  const std::shared_ptr<Errand> errand_ = std::make_shared<Errand>();
  bool thread_started_ = false;
  bool done_ = false;
  bool listening_ = false;
};

HostPing::HostPing() : knocker_(std::make_unique<Knocker>()) {}

HostPing::HostPing(const std::string& host, int port, WallDuration time_out) : HostPing() {
  Knock(host, port, time_out);
}

// Defined here because `Knocker` is incomplete in the header, where `unique_ptr` could not delete
// it.
HostPing::~HostPing() = default;

void HostPing::Knock(const std::string& host, int port, WallDuration time_out) {
  knocker_->Knock(host, port, time_out);
}

bool HostPing::isDone() const { return knocker_->isDone(); }
bool HostPing::isListening() const { return knocker_->isListening(); }

}  // namespace dicehaven
