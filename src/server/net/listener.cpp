#include "server/net/listener.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <cerrno>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "base/log.h"

namespace dicehaven::server {

// The connections open from each address, shared by the port's thread and whoever lets a seat go.
class Listener::Occupancy {
 public:
  explicit Occupancy(std::shared_ptr<std::atomic<size_t>> held) : held_(std::move(held)) {}

  std::optional<Seat> Take(const std::shared_ptr<Occupancy>& self, const std::string& address, int most) {
    const std::lock_guard lock(mutex_);
    Count& count = counts_[address];
    if (count.open >= most) {
      // One line for each time an address reaches its share, not one for each refusal.
      if (!std::exchange(count.told, true)) Log::Warning("{} has {} connections; more are refused", address, most);
      return std::nullopt;
    }
    ++count.open;
    ++*held_;
    return Seat(self, address);
  }

  // By every port that shares the count.
  size_t Held() const { return held_->load(); }

  void Leave(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto count = counts_.find(address);
    --*held_;
    count->second.told = false;
    if (--count->second.open == 0) counts_.erase(count);
  }

 private:
  struct Count {
    int open = 0;
    bool told = false;
  };

  std::mutex mutex_;
  std::unordered_map<std::string, Count> counts_;
  std::shared_ptr<std::atomic<size_t>> held_;
};

Listener::Seat::Seat(std::shared_ptr<Occupancy> occupancy, std::string address)
    : occupancy_(std::move(occupancy)), address_(std::move(address)) {}

Listener::Seat::~Seat() {
  if (occupancy_) occupancy_->Leave(address_);
}

namespace {

// The kernel shortens the queue to what the machine allows (net.core.somaxconn, 4,096 on Debian 12), so that an
// operator who raises that gets it: a client that finds the queue full tries again only a second later.
constexpr int kQueuedConnections = 65535;
// After an accept that failed for want of memory, or whose freed descriptor another thread took first.
constexpr auto kPauseAfterAFailedAccept = std::chrono::milliseconds(5);
constexpr size_t kLetInAtOnce = 32;

int OpenSpareDescriptor() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

}  // namespace

Listener::Listener(const std::string& address, uint16_t port, Admission admission)
    : admission_(admission),
      occupancy_(
          std::make_shared<Occupancy>(admission.held ? admission.held : std::make_shared<std::atomic<size_t>>(0))) {
  try {
    const Tcp::endpoint endpoint = *Tcp::resolver(loop_).resolve(address, std::to_string(port)).begin();
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(Tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(kQueuedConnections);
    acceptor_.non_blocking(true);
    protocol_ = endpoint.protocol();
  } catch (const boost::system::system_error& failure) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port, failure.code().message()));
  }
}

Listener::~Listener() {
  Stop();
  if (spare_descriptor_ >= 0) ::close(spare_descriptor_);
}

void Listener::Start(OnConnection on_connection, MakeRoom make_room) {
  on_connection_ = std::move(on_connection);
  make_room_ = std::move(make_room);
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  // A machine that allows few descriptors would otherwise leave the port none.
  const size_t reserve = std::min<size_t>(admission_.reserved_descriptors, files.rlim_cur / 4);
  most_open_ = files.rlim_cur - reserve;
  spare_descriptor_ = OpenSpareDescriptor();
  Accept();
  thread_ = std::thread([this] { Run(); });
}

void Listener::Stop() {
  loop_.stop();
  if (thread_.joinable()) thread_.join();
}

// A connection that comes readies the queue; then the queue is emptied, so that a client does not wait for the
// welcome of a crowd that came before it. The crowd is only counted and its seats taken, which is cheap, and the
// clients are let in by turns of their addresses: one of each, then a second of each, and so on.
void Listener::Accept() {
  acceptor_.async_accept([this](error_code error, Tcp::socket socket) {
    if (error == asio::error::no_descriptors && ShedOneWaiting()) return Accept();
    if (error) return Pause(error);
    Arrive(std::move(socket));
    TakeTheWaiting();
    Accept();
  });
}

// One line for a stall, however often it is tried again.
void Listener::Pause(error_code error) {
  if (!std::exchange(stalled_, true)) Log::Warning("Cannot accept a connection: {}", error.message());
  retry_.expires_after(kPauseAfterAFailedAccept);
  retry_.async_wait([this](error_code) {
    TakeTheWaiting();
    Accept();
  });
}

void Listener::TakeTheWaiting() {
  for (;;) {
    const int waiting = ::accept4(acceptor_.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (waiting >= 0) {
      error_code error;
      Tcp::socket socket(loop_);
      socket.assign(protocol_, waiting, error);
      if (error) ::close(waiting);
      if (!error) Arrive(std::move(socket));
      continue;
    }
    if (errno == EINTR || errno == ECONNABORTED) continue;
    if ((errno == EMFILE || errno == ENFILE) && ShedOneWaiting()) continue;
    // A queue left waiting wakes nobody by itself.
    if (errno != EAGAIN && errno != EWOULDBLOCK) TryAgainSoon();
    break;
  }
  LetIn();
}

void Listener::TryAgainSoon() {
  if (std::exchange(trying_again_, true)) return;
  again_.expires_after(kPauseAfterAFailedAccept);
  again_.async_wait([this](error_code) {
    trying_again_ = false;
    TakeTheWaiting();
  });
}

// Counts the new connection, or turns it away at once.
void Listener::Arrive(Tcp::socket socket) {
  error_code error;
  const Tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) return;
  std::string address = peer.address().to_string();
  auto seat = occupancy_->Take(occupancy_, address, admission_.per_address);
  if (!seat) return;
  // A crowd taken from the queue in one go may not be handed on yet, so that no open connection can make room.
  if (IsFull() && !(make_room_ && make_room_()) && !TurnAwayTheLongestWaiting()) return;
  stalled_ = false;
  const auto [line, is_new] = lines_.try_emplace(address);
  line->second.push_back({std::move(socket), std::move(*seat), ++arrivals_});
  if (is_new) turns_.push_back(std::move(address));
}

// A few at a time, and then the queue is looked at again, so that a client who comes while a crowd is being let in
// waits for one of the crowd, not for all of it.
void Listener::LetIn() {
  if (letting_in_) return;
  std::vector<Arrival> some;
  while (!turns_.empty() && some.size() < kLetInAtOnce) {
    const auto line = lines_.find(turns_.front());
    if (!line->second.empty()) {
      some.push_back(std::move(line->second.front()));
      line->second.pop_front();
    }
    if (line->second.empty()) {
      lines_.erase(line);
    } else {
      turns_.push_back(std::move(turns_.front()));
    }
    turns_.pop_front();
  }
  if (!turns_.empty()) {
    letting_in_ = true;
    asio::post(loop_, [this] {
      letting_in_ = false;
      TakeTheWaiting();
    });
  }
  // Whatever a handler throws, the rest of these are closed and give up their seats.
  for (Arrival& arrival : some) {
    error_code error;
    arrival.socket.set_option(Tcp::no_delay(true), error);
    on_connection_(std::move(arrival.socket), std::move(arrival.seat));
  }
}

// Counting the new connection, whose seat is taken already, and those of the ports that share the count.
bool Listener::IsFull() const { return occupancy_->Held() > most_open_; }

// Of those not handed on yet, the one that came first: each line's front came before the rest of its line.
bool Listener::TurnAwayTheLongestWaiting() {
  const auto first = std::ranges::min_element(
      lines_, {}, [](const auto& line) { return line.second.empty() ? UINT64_MAX : line.second.front().number; });
  if (first == lines_.end() || first->second.empty()) return false;
  if (turned_away_++ % 1000 == 0) {
    Log::Warning("Waiting connections are closed to make room for new ones, the first come first: {} so far",
                 turned_away_);
  }
  first->second.pop_front();
  if (first->second.empty()) {
    std::erase(turns_, first->first);
    lines_.erase(first);
  }
  return true;
}

// With no descriptor left, a waiting client would keep the accept failing, and everyone behind it waiting: an idle
// connection or the first of those not handed on yet makes room for it, or else it is taken with the spare descriptor
// and closed at once. False when none of these could be done.
bool Listener::ShedOneWaiting() {
  if ((make_room_ && make_room_()) || TurnAwayTheLongestWaiting()) return true;
  // Another thread may have taken the descriptor that the spare gave up last time.
  if (spare_descriptor_ < 0) spare_descriptor_ = OpenSpareDescriptor();
  if (spare_descriptor_ < 0) return false;
  ::close(spare_descriptor_);
  const int waiting = ::accept4(acceptor_.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
  if (waiting >= 0) ::close(waiting);
  spare_descriptor_ = OpenSpareDescriptor();
  return waiting >= 0;
}

// A fault in one connection's handler must not end the others.
void Listener::Run() {
  while (!loop_.stopped()) {
    try {
      loop_.run();
    } catch (const std::exception& failure) {
      Log::Error("A connection failed: {}", failure.what());
    }
  }
}

}  // namespace dicehaven::server
