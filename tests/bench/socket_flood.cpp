// Floods both ports of a server of its own with idle sockets from one address, from two processes since one may hold
// only so many descriptors, and measures the logins of a player at another address meanwhile.
//
//   socket-flood [SOCKETS]
//
// The server runs with its usual limits: what a public server would meet.

#include <fmt/core.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "base/numbers.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFloodProcesses = 2;
constexpr int kLogins = 300;
// Of 127.0.0.0/8, as the flood is from 127.0.0.1.
constexpr char kPlayersAddress[] = "127.0.0.2";

// Opens its sockets without waiting for any of them, half to each port, and holds them until it is killed.
[[noreturn]] void Flood(std::array<uint16_t, 2> ports, int sockets, int tell_opened) {
  int opened = 0;
  for (; opened < sockets; ++opened) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) break;
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(ports[opened % 2]), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  std::ignore = ::write(tell_opened, &opened, sizeof opened);
  for (;;) ::pause();
}

class Floods {
 public:
  Floods(const TestServer& server, int sockets) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
    reader_ = pipe_ends[0];
    for (int i = 0; i < kFloodProcesses; ++i) {
      const pid_t child = ::fork();
      if (child == 0) Flood({server.room_port(), server.backend_port()}, sockets / kFloodProcesses, pipe_ends[1]);
      children_.push_back(child);
    }
    ::close(pipe_ends[1]);
  }
  ~Floods() {
    for (const pid_t child : children_) ::kill(child, SIGKILL);
    for (const pid_t child : children_) ::waitpid(child, nullptr, 0);
    ::close(reader_);
  }

  // How many sockets the floods have opened, once all are done.
  int AwaitOpened() {
    int total = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
      int opened = 0;
      if (::read(reader_, &opened, sizeof opened) != sizeof opened) throw std::runtime_error("a flood has died");
      total += opened;
    }
    return total;
  }

 private:
  std::vector<pid_t> children_;
  int reader_ = -1;
};

// The connections that the kernel has dropped since it started because a port's queue was full, on every port: the
// flood's and the logins' alike, which it tries again a second later.
long DroppedFromFullQueues() {
  std::ifstream netstat("/proc/net/netstat");
  std::string names;
  std::string values;
  while (std::getline(netstat, names) && std::getline(netstat, values)) {
    if (!names.starts_with("TcpExt:")) continue;
    std::istringstream name_words(names);
    std::istringstream value_words(values);
    for (std::string name, value; name_words >> name && value_words >> value;) {
      if (name == "ListenOverflows") return ParseInt(value).value_or(0);
    }
  }
  return 0;
}

// Each a connection of its own, as a player's first call is.
std::vector<double> TimeLogins(const TestServer& server) {
  std::vector<double> milliseconds;
  for (int i = 0; i < kLogins; ++i) {
    const Clock::time_point start = Clock::now();
    BareHttpClient(server.backend_port(), kPlayersAddress).LogIn("watcher");
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  return milliseconds;
}

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) try {
  using namespace dicehaven;
  const int sockets = std::clamp(argc > 1 ? ParseInt(argv[1]).value_or(21'000) : 21'000, 2, 40'000);
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);

  // With the usual share of an address, and with one raised beyond the server's descriptors, as behind a router.
  for (const TestServer::Words& options :
       {TestServer::Words{}, TestServer::Words{"--connections-per-address", "100000"}}) {
    const TestServer server(options);
    BareHttpClient(server.backend_port(), kPlayersAddress).LogIn("watcher");
    const long dropped_before = DroppedFromFullQueues();
    Floods floods(server, sockets);
    const int opened = floods.AwaitOpened();
    const std::vector<double> times = TimeLogins(server);
    fmt::print(
        "logins beside {} sockets from one address{}: median {:.1f} ms, 99th percentile {:.1f} ms, slowest {:.1f} ms; "
        "{} connections dropped from full queues\n",
        opened, options.empty() ? "" : " that may hold them all", times[times.size() / 2],
        times[times.size() * 99 / 100], times.back(), DroppedFromFullQueues() - dropped_before);
  }
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "socket-flood: {}\n", failure.what());
  return 1;
}
