// Plays many matches against a server of its own on loopback, and reports what a move and a join cost.
//
//   room-load [MATCHES [SECONDS [MOVES_PER_SECOND_IN_EACH]]]
//
// In each match the seat on turn rolls, then moves a checker and takes it back, over and over: every write is one that
// the server must check by the rules. Beside each move the same bytes go to a bare echo, so that the two can be
// compared under the same load.

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <thread>
#include <unordered_map>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "rules/board.h"
#include "rules/moves.h"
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
  // Sorts in place at every call, so times may still be added afterwards. Of 200 times, 99 picks
  // index 198; `percent` must stay below 100. With no times the answer is 0.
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

// Owns the epoll descriptor but not those it watches, which their owners close.
class Poller {
 public:
  ~Poller() { ::close(poller_); }

  // The tag is handed back in place of the descriptor: the echo uses the socket itself, Load the
  // index of a line.
  void Watch(int descriptor, int tag) {
    epoll_event event{.events = EPOLLIN, .data = {.fd = tag}};
    ::epoll_ctl(poller_, EPOLL_CTL_ADD, descriptor, &event);
  }
  template <class OnReadable>
  void Poll(int milliseconds, OnReadable on_readable) {
    epoll_event events[64];
    // At most 64 events come at a time; the rest stay ready for the next call. A failed wait gives
    // -1, and the loop does not run.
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
    // Set on the listener because, on Linux, accepted sockets inherit it; small echoes then go out
    // without waiting to be merged.
    const int yes = 1;
    ::setsockopt(listener_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    // The port is left at 0, so bind picks a free one, and getsockname writes it into address_ for
    // port() to read.
    if (::bind(listener_, address, size) || ::listen(listener_, SOMAXCONN) ||
        ::getsockname(listener_, address, &size)) {
      throw std::runtime_error("the echo cannot listen");
    }
    poller_.Watch(listener_, listener_);
    // Started last, when everything that Serve uses is ready. The wait of 100 ms bounds how long a
    // request to stop goes unseen.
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
    // Anything beyond 4096 bytes stays readable and is echoed in the next round.
    const ssize_t size = ::read(socket, bytes, sizeof bytes);
    if (size <= 0 || ::write(socket, bytes, size) != size) ::close(socket);
  }

  int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  Poller poller_;
  // Declared last so that it is destroyed first: its destructor stops and joins the thread while
  // the poller still exists.
  std::jthread thread_;
};

// The calls must come in the order OpenRooms, StartMatches, Play: each relies on the players,
// movers and writes that the one before it left behind.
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
      // With 5000 matches the joins are timed at 50 rooms and at 5000; with 20 matches, once, at
      // 20.
      if (match != kFewRooms && match != matches_) continue;
      Timings joins;
      for (int i = 0; i < 500; ++i) joins.Add(Search(prober));
      prober.Request(Keys::LeaveRoom);
      // Clears what the searches left unread, so that the next round of them does not take an old
      // event for its answer.
      prober.Drain();
      fmt::print("Join among {} rooms: {}\n", match, joins.Summary());
    }
  }

  // Each match begins, and once the server has drawn the first turns, each seat on turn rolls.
  void StartMatches() {
    std::vector<std::pair<BareRoomClient*, BareRoomClient*>> matches;
    for (int match = 0; match < matches_; ++match) {
      BareRoomClient& guest = Connect(players_);
      guest.Send({RoomOptions().GetRawString(), kRoomProperties.ToText(wanted_), "", "Global", Keys::JoinRandomRoom});
      BareRoomClient& host = MasterOf(guest.Await(Keys::OnMasterClientSwitched));
      // Clearing Joinable takes the room out of what `wanted_` asks for, so the next guest's
      // search looks for another.
      host.Write({{"Start", "3"}, {"Joinable", "0"}, {"LastPlayedRound", "1"}});
      host.Write({{"BoardData", Board::Opening().ToString()}, {"GameState", "NormalGame"}});
      matches.emplace_back(&host, &guest);
    }
    // A second pass, so that the server can draw the turns of all matches while the first is
    // awaited.
    for (auto [host_of_match, guest_of_match] : matches) {
      BareRoomClient& host = *host_of_match;
      BareRoomClient& guest = *guest_of_match;
      PropertyTable changes;
      while (!changes.Has("Turn")) changes = guest.AwaitWrite();
      const Seat seat = changes.Get("Turn") == "1" ? Seat::One : Seat::Two;
      BareRoomClient& mover = seat == Seat::One ? host : guest;
      // Older writes must be gone, or the AwaitWrite below would return one of them instead of the
      // roll.
      mover.Drain();
      mover.Write(
          {{"Dice1", "3_True_True"}, {"Dice2", "5_True_True"}, {"Dice3", "0_False_True"}, {"Dice4", "0_False_True"}});
      writes_.push_back(MoveAndTakeBack(seat, mover.AwaitWrite()));
      movers_.push_back(&mover);
    }
    // Whatever is left from the start would otherwise be counted as deliveries in Play.
    for (BareRoomClient& player : players_) player.Drain();
  }

  // Returns whether every move reached both players of its match.
  bool Play(int seconds, int moves_per_second) {
    const EchoServer echo;
    std::deque<Loopback> echoes;
    // The order of these calls fixes the indices in `lines_`: first the movers, one for each
    // match, then the other players, then the echoes. The sends below rely on it.
    for (int match = 0; match < matches_; ++match) Watch(movers_[match]->connection(), moves_, writes_[match]);
    for (BareRoomClient& player : players_) {
      // The player not on turn sends nothing, and is watched so that its deliveries are counted.
      if (std::ranges::find(movers_, &player) == movers_.end()) Watch(player.connection(), moves_, {});
    }
    for (int i = 0; i < kEchoConnections; ++i) Watch(echoes.emplace_back(echo.port()), echoes_, {move_, move_});

    const int64_t total = int64_t{matches_} * seconds * moves_per_second;
    // Each move is followed by an echo, hence the 2: 5000 matches at one move a second leave 100
    // us between sends.
    const Clock::duration spacing = Clock::duration(1s) / (2 * matches_ * moves_per_second);
    Clock::time_point due = Clock::now();
    for (int64_t move = 0; move < total; ++move) {
      // `due` advances from itself and not from the clock, so a late send is caught up and the
      // overall rate holds.
      ListenUntil(due += spacing);
      Send(lines_[move % matches_]);
      ListenUntil(due += spacing);
      Send(lines_[players_.size() + move % kEchoConnections]);
    }
    // Each move should be heard by both players. Stragglers get up to 100 waits of 100 ms, ten
    // seconds in all, cut short once everything has arrived.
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
    // What it sends, in turn.
    std::array<std::string, 2> writes;
    int next = 0;
    FrameReader reader;
    // The times of sends not yet answered, oldest first; each answer takes the front one.
    std::deque<Clock::time_point> sent;
  };

  // A move of the highest die from the hindmost place that can use it, and the write that takes it back.
  static std::array<std::string, 2> MoveAndTakeBack(Seat seat, const PropertyTable& rolled) {
    Roll roll;
    for (int id = 1; id <= kDiceCount; ++id) roll[id] = Die::Parse(rolled.Get("Dice" + std::to_string(id))).value();
    const Board opening = Board::Opening();
    const Place from = Sources(opening, seat, roll).front();
    const Steps steps = StepWithHighestDie(opening, seat, from, roll);
    const std::string die = "Dice" + std::to_string(steps.front().diceId);
    const int number = roll[steps.front().diceId].number;
    // The writes are framed in advance, so that Play spends no time on building them.
    const auto framed = [](const PropertyTable& changes) {
      return server::Framed(
          {kRoomProperties.ToText(changes), "Request", "", "Global", QnmKeyCodes::UpdateRoomProperties});
    };
    // The first write moves the checker and spends the die, the second restores both, so the pair
    // can be repeated without end.
    return {framed({{"BoardData", AfterSteps(opening, from, steps).ToString()}, {die, Die{number}.ToString()}}),
            framed({{"BoardData", opening.ToString()}, {die, Die{number, true, false}.ToString()}})};
  }

  BareRoomClient& Connect(std::deque<BareRoomClient>& group) {
    // Counting both groups gives every connection a name of its own: the first prober is "0", the
    // first host "1".
    const BarePlayer player = http_.LogIn(std::to_string(players_.size() + probers_.size()));
    BareRoomClient& client = group.emplace_back(server_.room_port(), player);
    client.Request(Keys::UpdatePlayerProperties,
                   "Avatar*12|CheckerSet*3|Title*4|DiceSet*1|Level*17|RankMode*Silver|RankDivision*2|SeasonalMMR*1240|"
                   "GoldenData*1-0-0|Name*Shahrzad|Flag*ir|Type*Player|Badge*|UniqueId*" +
                       player.id);
    client.Await(Keys::OnPlayerPropertiesUpdated);
    by_id_[player.id] = &client;
    return client;
  }

  // A guest joins whichever room the server picks, so its host has to be found from the room's
  // text by the master's id.
  BareRoomClient& MasterOf(const QnmNetworkMessage& event) {
    const RoomText room = RoomText::Parse(event.content2).value();
    for (const PlayerText& member : room.members) {
      if (member.isMaster) return *by_id_.at(member.uniqueId);
    }
    throw std::runtime_error("a room without a master");
  }

  Clock::duration Search(BareRoomClient& client) {
    const Clock::time_point start = Clock::now();
    client.Send({RoomOptions().GetRawString(), kRoomProperties.ToText(wanted_), "", "Global", Keys::JoinRandomRoom});
    client.Await(Keys::OnMasterClientSwitched);
    return Clock::now() - start;
  }

  void Watch(Loopback& connection, Timings& timings, std::array<std::string, 2> writes) {
    // The tag is the index that the line gets just below, so this must come before the push.
    poller_.Watch(connection.descriptor(), lines_.size());
    lines_.push_back({connection, timings, std::move(writes)});
  }

  void Send(Line& line) {
    line.sent.push_back(Clock::now());
    // `next` flips between 0 and 1, so a move and its taking back alternate.
    line.connection.Send(line.writes[std::exchange(line.next, 1 - line.next)]);
  }

  void ListenUntil(Clock::time_point end) {
    // Polls without sleeping, so that waking up adds nothing to the times, and at least once even
    // when `end` has passed, so that a late sender still reads.
    do {
      poller_.Poll(0, [this](int index) { Receive(lines_[index]); });
    } while (Clock::now() < end);
  }

  void Receive(Line& line) {
    const std::string bytes = line.connection.Receive();
    // Taken before the frames are parsed, so that parsing does not lengthen the times; all frames
    // of one read share it.
    const Clock::time_point now = Clock::now();
    if (bytes.empty()) throw std::runtime_error("a connection was lost");
    line.reader.Feed(bytes);
    while (const auto frame = line.reader.Next()) {
      // An echo comes back with the key code it was sent with, UpdateRoomProperties, and so is
      // timed but not counted here.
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
  // Deques, because pointers and references to their elements are kept elsewhere, and appending to
  // a deque leaves those valid.
  std::deque<BareRoomClient> probers_;
  std::deque<BareRoomClient> players_;
  std::unordered_map<std::string, BareRoomClient*> by_id_;
  std::vector<BareRoomClient*> movers_;
  std::vector<std::array<std::string, 2>> writes_;
  std::deque<Line> lines_;
  Poller poller_;
  Timings moves_;
  Timings echoes_;
  int64_t heard_ = 0;
};

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) try {
  // A missing or unreadable argument gives the usual value, and one out of range the nearest
  // bound: 0 matches become 1, and 20000 become 10000.
  const auto argument = [&](int index, int usual, int most) {
    return std::clamp(index < argc ? dicehaven::ParseInt(argv[index]).value_or(usual) : usual, 1, most);
  };
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  // The usual 5000 matches need 10,000 player connections, and the echo 1000 more with both ends
  // in this process, so the limit is raised before Load opens any.
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);

  dicehaven::Load load(argument(1, 5000, 10'000));
  load.OpenRooms();
  load.StartMatches();
  // The exit code is 0 when every delivery was heard, and 1 after a loss or an exception.
  return load.Play(argument(2, 10, 120), argument(3, 1, 4)) ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "room-load: {}\n", failure.what());
  return 1;
}
