#include "engine/net/ping.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/net/exchange.h"

namespace dicehaven {

using namespace net_internal;

namespace {

using Clock = std::chrono::steady_clock;

// How often a knock that waits looks whether it has been given up.
constexpr std::chrono::milliseconds kPatience{50};

struct Socket {
  explicit Socket(int descriptor) : descriptor(descriptor) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() {
    if (descriptor >= 0) ::close(descriptor);
  }
  const int descriptor;
};

// Whether one address answers: a connection or a refusal. Nothing when it says nothing at all.
template <class GivenUp>
bool Answers(const addrinfo& address, Clock::time_point deadline, const GivenUp& given_up) {
  const Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.descriptor < 0) return false;
  if (::connect(socket.descriptor, address.ai_addr, address.ai_addrlen) == 0) return true;
  if (errno == ECONNREFUSED) return true;
  if (errno != EINPROGRESS) return false;
  for (pollfd ready{.fd = socket.descriptor, .events = POLLOUT}; !given_up() && Clock::now() < deadline;) {
    const auto wait = std::min<Clock::duration>(kPatience, deadline - Clock::now());
    const int count = ::poll(&ready, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    if (count < 0 && errno != EINTR) return false;
    if (count <= 0) continue;
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(socket.descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0 || error == ECONNREFUSED;
  }
  return false;
}

template <class GivenUp>
bool Answers(const std::string& host, int port, WallDuration time_out, const GivenUp& given_up) {
  const Clock::time_point deadline = Clock::now() + time_out;
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
  for (const addrinfo* address = found; address; address = address->ai_next) {
    if (Answers(*address, deadline, given_up)) return true;
  }
  return false;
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
  bool replied = false;

  void Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
      asked.wait(lock, [this] { return ended || answered != knocks; });
      if (ended) return;
      const uint64_t knock = knocks;
      const std::string asked_host = host;
      const int asked_port = port;
      const WallDuration asked_time_out = time_out;
      lock.unlock();
      const bool reply = Answers(asked_host, asked_port, asked_time_out, [this, knock] {
        const std::lock_guard guard(mutex);
        return ended || knocks != knock;
      });
      lock.lock();
      answered = knock;
      replied = reply;
      if (frame_loop) frame_loop->wakeUp();
    }
  }
};

}  // namespace

class HostPing::Knocker final : public PendingWork {
 public:
  Knocker() : exchange_(&TheExchange()) { exchange_->pending.push_back(this); }
  ~Knocker() override {
    if (exchange_) std::erase(exchange_->pending, this);
    const std::lock_guard guard(errand_->mutex);
    errand_->ended = true;
    errand_->frame_loop = nullptr;
    errand_->asked.notify_one();
  }

  void Knock(const std::string& host, int port, WallDuration time_out) {
    if (!thread_started_) {
      std::thread([errand = errand_] { errand->Serve(); }).detach();
      thread_started_ = true;
    }
    const std::lock_guard guard(errand_->mutex);
    errand_->host = host;
    errand_->port = port;
    errand_->time_out = time_out;
    errand_->frame_loop = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    ++errand_->knocks;
    done_ = false;
    errand_->asked.notify_one();
  }

  bool isDone() const { return done_; }

  bool IsOwed() const override {
    const std::lock_guard guard(errand_->mutex);
    return errand_->answered != errand_->knocks;
  }

  void Deliver() override {
    const std::lock_guard guard(errand_->mutex);
    done_ = errand_->knocks > 0 && errand_->answered == errand_->knocks && errand_->replied;
  }

 private:
  QPointer<Exchange> exchange_;
  const std::shared_ptr<Errand> errand_ = std::make_shared<Errand>();
  bool thread_started_ = false;
  bool done_ = false;
};

HostPing::HostPing() : knocker_(std::make_unique<Knocker>()) {}

HostPing::HostPing(const std::string& host, int port, WallDuration time_out) : HostPing() {
  Knock(host, port, time_out);
}

HostPing::~HostPing() = default;

void HostPing::Knock(const std::string& host, int port, WallDuration time_out) {
  knocker_->Knock(host, port, time_out);
}

bool HostPing::isDone() const { return knocker_->isDone(); }

}  // namespace dicehaven
