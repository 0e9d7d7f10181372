// No order of connections, requests, losses and passing time harms the room and chat server, and no room outlasts its
// players. An input is one step a line: a player's letter, then "+" to connect, "-" to lose the connection, or a key
// code, a space and the content. A line "." lets every pending timer run out.

#include <map>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "fuzz/fuzz.h"
#include "net/protocol/key_codes.h"
#include "server/gateway.h"
#include "server/send.h"

namespace dicehaven::fuzz {
namespace {

using server::ConnectionId;

// One for all inputs, because it starts a thread.
server::ChatArchive& Archive() {
  static server::ChatArchive archive("/dev/null/never-written");
  return archive;
}

class Network final : public server::Transport {
 public:
  void Connect(const std::string& player) {
    const ConnectionId id = ++last_id_;
    open_[id] = player;
    gateway_.OnOpened(id, "nowhere");
    std::string credential;
    AppendFrame(credential, FrameKind::Credential, "nakama:" + player);
    gateway_.OnBytes(id, credential);
    Run(posted_);
    Request(player, QnmKeyCodes::UniqueId, kGameName);
  }

  void Request(const std::string& player, int key_code, std::string_view content) {
    for (const auto& [id, owner] : std::map(open_)) {
      if (owner == player) gateway_.OnBytes(id, server::Framed({content, content, player, "b", key_code}));
    }
    Run(posted_);
  }

  void Lose(const std::string& player) {
    for (const auto& [id, owner] : std::map(open_)) {
      if (owner == player) Close(id);
    }
    Run(posted_);
  }

  void LetTimePass() {
    Run(timers_);
    Run(posted_);
  }

  std::string Load() const { return gateway_.DescribeLoad(); }

 private:
  using Tasks = std::vector<std::function<void()>>;

  static void Run(Tasks& tasks) {
    for (const auto& task : std::exchange(tasks, {})) task();
  }

  void Send(ConnectionId, std::string_view bytes) override {
    FrameReader reader;
    reader.Feed(bytes);
    const auto frame = reader.Next();
    Require(frame.has_value(), "what is sent is a frame");
    Require(frame->message.content2.empty() || RoomText::Parse(frame->message.content2), "a room text can be read");
  }
  void Close(ConnectionId id) override {
    if (open_.erase(id)) Post([this, id] { gateway_.OnClosed(id); });
  }
  void After(std::chrono::milliseconds, std::function<void()> task) override { timers_.push_back(std::move(task)); }
  void Post(std::function<void()> task) override { posted_.push_back(std::move(task)); }

  std::map<ConnectionId, std::string> open_;
  ConnectionId last_id_ = 0;
  Tasks timers_;
  Tasks posted_;
  server::Settings settings_;
  server::Gateway gateway_{*this,
                           [](Credential shown, auto verdict) { verdict(server::ProvenPlayer{.player = shown.token}); },
                           Archive(), settings_};
};

}  // namespace

std::vector<std::string> Seeds() {
  const std::string create = "a1 NæTrueæTrueæ4æ1æMainGame*DicehavenæMainGame\n";
  const std::string start = "a7 Start¶3\na7 GameState¶NormalGame\n";
  return {
      "a+\nb+\n" + create + "b3 test¶test\n" + start +
          ".\nb-\nb+\nb2 N\na7 ManualDc¶a\nb7 GameState¶GameFinished\na6 \n.",
      "a+\n" + create + start + create + start + "a2 N\na2 N1\na+\n" + create + "a7 FakePlayerData¶2\n.\na-",
      "a+\nb+\na203 b,c\nb204 2\nb206 b\na206 b\na200 R%hi\na201 psst\nc+\nc206 b\n.\nb207 b\nb+\nb202 b\nb10 id*1\nb-",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Network network;
  for (const std::string& line : Split(AsText(data, size), "\n")) {
    if (line == ".") network.LetTimePass();
    if (line.size() < 2 || line[0] < 'a' || line[0] > 'd') continue;
    const std::string player = line.substr(0, 1);
    if (line[1] == '+') network.Connect(player);
    if (line[1] == '-') network.Lose(player);
    if (const size_t space = line.find(' '); space != line.npos) {
      network.Request(player, ParseInt(line.substr(1, space - 1)).value_or(0), line.substr(space + 1));
    }
  }
  for (const char* player : {"a", "b", "c", "d"}) network.Lose(player);
  network.LetTimePass();
  Require(network.Load() == "connections=0\nplayers=0\nrooms=0\n", "nothing is left once everybody has gone");
  return 0;
}

}  // namespace dicehaven::fuzz
