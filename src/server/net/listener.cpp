#include "server/net/listener.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "base/log.h"

namespace dicehaven::server {

// The connections open from each address, shared by the port's thread and whoever lets a seat go.
class Listener::Occupancy {
 public:
  std::optional<Seat> Take(const std::shared_ptr<Occupancy>& self, const std::string& address, int most) {
    const std::lock_guard lock(mutex_);
    Count& count = counts_[address];
    if (count.open >= most) {
      // One line for each time an address reaches its share, not one for each refusal.
      if (!std::exchange(count.told, true)) Log::Warning("{} has {} connections; more are refused", address, most);
      return std::nullopt;
    }
    ++count.open;
    ++total_;
    return Seat(self, address);
  }

  size_t Total() {
    const std::lock_guard lock(mutex_);
    return total_;
  }

  void Leave(const std::string& address) {
    const std::lock_guard lock(mutex_);
    const auto count = counts_.find(address);
    --total_;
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
  size_t total_ = 0;
};

Listener::Seat::Seat(std::shared_ptr<Occupancy> occupancy, std::string address)
    : occupancy_(std::move(occupancy)), address_(std::move(address)) {}

Listener::Seat::~Seat() {
  if (occupancy_) occupancy_->Leave(address_);
}

Listener::Listener(const std::string& address, uint16_t port, Admission admission)
    : admission_(admission), occupancy_(std::make_shared<Occupancy>()) {
  try {
    const Tcp::endpoint endpoint = *Tcp::resolver(loop_).resolve(address, std::to_string(port)).begin();
    acceptor_ = Tcp::acceptor(loop_, endpoint, /*reuse_address=*/true);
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
  spare_descriptor_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  Accept();
  thread_ = std::thread([this] { Run(); });
}

void Listener::Stop() {
  loop_.stop();
  if (thread_.joinable()) thread_.join();
}

void Listener::Accept() {
  acceptor_.async_accept([this](error_code error, Tcp::socket socket) {
    if (error == asio::error::no_descriptors && ShedOneWaiting()) return Accept();
    if (error) {
      Log::Warning("Cannot accept a connection: {}", error.message());
      retry_.expires_after(std::chrono::milliseconds(500));
      retry_.async_wait([this](error_code) { Accept(); });
      return;
    }
    Accept();
    Admit(std::move(socket));
  });
}

void Listener::Admit(Tcp::socket socket) {
  error_code error;
  const Tcp::endpoint peer = socket.remote_endpoint(error);
  if (error) return;
  auto seat = occupancy_->Take(occupancy_, peer.address().to_string(), admission_.per_address);
  if (!seat || (IsFull() && !(make_room_ && make_room_()))) return;
  socket.set_option(Tcp::no_delay(true), error);
  on_connection_(std::move(socket), std::move(*seat));
}

// Counting the new connection, whose seat is taken already.
bool Listener::IsFull() const { return occupancy_->Total() > most_open_; }

// With no descriptor left, a waiting client would keep the accept failing, and everyone behind it waiting: an idle
// connection makes room for it, or else it is taken with the spare descriptor and closed at once. False when neither
// could be done.
bool Listener::ShedOneWaiting() {
  if (make_room_ && make_room_()) return true;
  if (spare_descriptor_ < 0) return false;
  ::close(spare_descriptor_);
  const int waiting = ::accept4(acceptor_.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
  if (waiting >= 0) ::close(waiting);
  spare_descriptor_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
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
