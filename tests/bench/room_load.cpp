// Plays many matches against a server of its own on loopback, and reports what a move and a join cost.
//
//   room-load [MATCHES [SECONDS [MOVES_PER_SECOND_IN_EACH]]]
//
// Beside each move the same bytes go to a bare echo, so that the two can be compared under the same load.

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "match/rules/board.h"
#include "server/send.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

using Clock = std::chrono::steady_clock;
using Keys = QnmKeyCodes;
using namespace std::chrono_literals;

constexpr int kFewRooms = 50;
constexpr int kEchoConnections = 1000;

class Timings {
 public:
  void Add(Clock::duration time) { micros_.push_back(std::chrono::duration<double, std::micro>(time).count()); }
  double Percentile(int percent) {
    std::ranges::sort(micros_);
    return micros_.empty() ? 0 : micros_[micros_.size() * percent / 100];
  }
  std::string Summary() {
    return fmt::format("median {:.0f} us, 99th percentile {:.0f} us", Percentile(50), Percentile(99));
  }

 private:
  std::vector<double> micros_;
};

class Poller {
 public:
  ~Poller() { ::close(poller_); }

  void Watch(int descriptor, int tag) {
    epoll_event event{.events = EPOLLIN, .data = {.fd = tag}};
    ::epoll_ctl(poller_, EPOLL_CTL_ADD, descriptor, &event);
  }
  template <class OnReadable>
  void Poll(int milliseconds, OnReadable on_readable) {
    epoll_event events[64];
    const int count = ::epoll_wait(poller_, events, std::size(events), milliseconds);
    for (int i = 0; i < count; ++i) on_readable(events[i].data.fd);
  }

 private:
  int poller_ = ::epoll_create1(0);
};

// The least that any server could do.
class EchoServer {
 public:
  EchoServer() {
    const int yes = 1;
    ::setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    if (::bind(listener_, address, size) || ::listen(listener_, SOMAXCONN) ||
        ::getsockname(listener_, address, &size)) {
      throw std::runtime_error("the echo cannot listen");
    }
    poller_.Watch(listener_, listener_);
    thread_ = std::jthread([this](std::stop_token stop) {
      while (!stop.stop_requested()) poller_.Poll(100, [this](int socket) { Serve(socket); });
    });
  }

  uint16_t port() const { return ntohs(address_.sin_port); }

 private:
  void Serve(int socket) {
    if (socket == listener_) {
      socket = ::accept(listener_, nullptr, nullptr);
      return poller_.Watch(socket, socket);
    }
    char bytes[4096];
    const ssize_t size = ::read(socket, bytes, sizeof bytes);
    if (size <= 0 || ::write(socket, bytes, size) != size) ::close(socket);
  }

  int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  Poller poller_;
  std::jthread thread_;
};

class Load {
 public:
  explicit Load(int matches) : matches_(matches) {}

  // Every match's first player opens a room; the cost of joining is taken among few of them and among all.
  void OpenRooms() {
    BareRoomClient& prober = Connect(probers_);
    for (int match = 1; match <= matches_; ++match) {
      RoomOptions options = RoomOptions::WithRandomName();
      options.MaxPlayer = 4;
      options.CustomRoomProperties = wanted_;
      options.CustomRoomProperties.Merge({{"SRD_StartingTime", "2026-01-05 00:00:00"}, {"SRD_TableId", "1"}});
      options.CustomPropertiesForLobby = {"GameVariant", "MainGame", "Joinable", "SRD_StartingTime", "SRD_TableId"};
      BareRoomClient& host = Connect(players_);
      host.Request(Keys::CreateRoom, options.GetRawString());
      host.Await(Keys::OnMasterClientSwitched);
      if (match != kFewRooms && match != matches_) continue;
      Timings joins;
      for (int i = 0; i < 500; ++i) joins.Add(Search(prober));
      prober.Request(Keys::LeaveRoom);
      prober.Drain();
      fmt::print("Join among {} rooms: {}\n", match, joins.Summary());
    }
  }

  void StartMatches() {
    for (int match = 0; match < matches_; ++match) {
      BareRoomClient& guest = Connect(players_);
      Search(guest);
      guest.Write({{"Start", "3"}, {"Joinable", "0"}, {"LastPlayedRound", "1"}, {"GameState", "NormalGame"}});
      guest.AwaitWrite();
    }
    players_.back().AwaitWrite();  // The last first turn.
    for (BareRoomClient& player : players_) player.Drain();
  }

  // Returns whether every move reached both players of its match.
  bool Play(int seconds, int moves_per_second) {
    const EchoServer echo;
    std::deque<Loopback> echoes;
    for (BareRoomClient& player : players_) Watch(player.connection(), moves_);
    for (int i = 0; i < kEchoConnections; ++i) Watch(echoes.emplace_back(echo.port()), echoes_);

    const int64_t total = int64_t{matches_} * seconds * moves_per_second;
    const Clock::duration spacing = Clock::duration(1s) / (2 * matches_ * moves_per_second);
    Clock::time_point due = Clock::now();
    for (int64_t move = 0; move < total; ++move) {
      ListenUntil(due += spacing);
      Send(lines_[move % players_.size()]);
      ListenUntil(due += spacing);
      Send(lines_[players_.size() + move % kEchoConnections]);
    }
    for (int i = 0; i < 100 && heard_ < 2 * total; ++i) ListenUntil(Clock::now() + 100ms);

    fmt::print("{} connections, {} moves, {} deliveries lost\n", players_.size(), total, 2 * total - heard_);
    fmt::print("Move echo: {}\nBare echo: {}\n", moves_.Summary(), echoes_.Summary());
    fmt::print("Ratio of the medians: {:.2f}\n", moves_.Percentile(50) / echoes_.Percentile(50));
    for (const std::string& line : Split(ReadFile(fmt::format("/proc/{}/status", server_.process())).value(), "\n")) {
      if (line.starts_with("VmHWM:")) fmt::print("Server's peak memory: {}\n", Trim(line.substr(6)));
    }
    return heard_ == 2 * total;
  }

 private:
  struct Line {
    Loopback& connection;
    Timings& timings;
    FrameReader reader;
    std::deque<Clock::time_point> sent;
  };

  BareRoomClient& Connect(std::deque<BareRoomClient>& group) {
    const BarePlayer player = http_.LogIn(std::to_string(players_.size() + probers_.size()));
    BareRoomClient& client = group.emplace_back(server_.room_port(), player);
    client.Request(Keys::UpdatePlayerProperties,
                   "Avatar*12|CheckerSet*3|Title*4|DiceSet*1|Level*17|RankMode*Silver|RankDivision*2|SeasonalMMR*1240|"
                   "GoldenData*1-0-0|Name*Shahrzad|Flag*ir|Type*Player|Badge*|UniqueId*" +
                       player.id);
    client.Await(Keys::OnPlayerPropertiesUpdated);
    return client;
  }

  Clock::duration Search(BareRoomClient& client) {
    const Clock::time_point start = Clock::now();
    client.Send({RoomOptions().GetRawString(), kRoomProperties.ToText(wanted_), "", "Global", Keys::JoinRandomRoom});
    client.Await(Keys::OnMasterClientSwitched);
    return Clock::now() - start;
  }

  void Watch(Loopback& connection, Timings& timings) {
    poller_.Watch(connection.descriptor(), lines_.size());
    lines_.push_back({connection, timings});
  }

  void Send(Line& line) {
    line.sent.push_back(Clock::now());
    line.connection.Send(move_);
  }

  void ListenUntil(Clock::time_point end) {
    do {
      poller_.Poll(0, [this](int index) { Receive(lines_[index]); });
    } while (Clock::now() < end);
  }

  void Receive(Line& line) {
    const std::string bytes = line.connection.Receive();
    const Clock::time_point now = Clock::now();
    if (bytes.empty()) throw std::runtime_error("a connection was lost");
    line.reader.Feed(bytes);
    while (const auto frame = line.reader.Next()) {
      heard_ += frame->message.keyCode == Keys::OnRoomPropertiesUpdate;
      if (line.sent.empty()) continue;
      line.timings.Add(now - line.sent.front());
      line.sent.pop_front();
    }
  }

  const int matches_;
  const PropertyTable wanted_ = {{"GameVariant", "A+1"}, {"Joinable", "1"}, {"MainGame", kGameName}};
  const std::string move_ =
      server::Framed({kRoomProperties.ToText({{"BoardData", Board::Opening().ToString()}, {"Dice1", "3_False_False"}}),
                      "Request", "", "Global", Keys::UpdateRoomProperties});
  const TestServer server_{TestServer::WithLoopbackLimits({"--patience", "600"})};
  BareHttpClient http_{server_.backend_port()};
  std::deque<BareRoomClient> probers_;
  std::deque<BareRoomClient> players_;
  std::deque<Line> lines_;
  Poller poller_;
  Timings moves_;
  Timings echoes_;
  int64_t heard_ = 0;
};

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) try {
  const auto argument = [&](int index, int usual, int most) {
    return std::clamp(index < argc ? dicehaven::ParseInt(argv[index]).value_or(usual) : usual, 1, most);
  };
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);

  dicehaven::Load load(argument(1, 5000, 10'000));
  load.OpenRooms();
  load.StartMatches();
  return load.Play(argument(2, 10, 120), argument(3, 1, 4)) ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "room-load: {}\n", failure.what());
  return 1;
}
