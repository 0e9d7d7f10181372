#pragma once

// The room and chat server as a fuzz target meets it: connections, requests and losses by players' letters, and
// timers that run out only when told to, so that an input always does the same.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz.h"
#include "protocol/key_codes.h"
#include "server/gateway.h"
#include "server/send.h"

namespace dicehaven::fuzz {

using server::ConnectionId;

// One for all inputs, because it starts a thread.
inline server::ChatArchive& Archive() {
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

  // Sees every message the server sends, after the checks that hold for all.
  std::function<void(const QnmNetworkMessage&)> heard;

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
    if (heard) heard(frame->message);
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
  // Each input starts with no gift kept.
  server::KeptGifts gifts_{":memory:"};
  server::Gateway gateway_{*this,
                           [](Credential shown, auto verdict) { verdict(server::ProvenPlayer{.player = shown.token}); },
                           Archive(), gifts_, settings_};
};

}  // namespace dicehaven::fuzz
