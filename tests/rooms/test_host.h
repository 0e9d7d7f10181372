/*
 * Runs a room server inside a test, without a network. Request passes a message straight to the
 * base class's Handle, and events sent back through Deliver are copied into inboxes under the
 * receiver's id, in order of arrival. Inboxes are never emptied here, so a test clears them
 * itself.
 */
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/key_codes.h"
#include "rooms/room_host.h"

namespace dicehaven {

// The least a room server can be: players appear when first named, and their events pile up in inboxes.
class TestHost final : public RoomHost {
 public:
  TestHost() : RoomHost(Random()) {}
  ~TestHost() override {
    // Rooms go first: players_ is destroyed before the base class and its rooms_.
    rooms_.RemoveIf([](const QnmRoom_Server&) { return true; });
  }

  QnmPlayer_Server& Player(const std::string& id) {
    // A known id returns its player unchanged; a new one is numbered from 1.
    return players_.try_emplace(id, id, static_cast<int>(players_.size()) + 1, kGameName).first->second;
  }
  bool Request(const std::string& id, int key_code, std::string content = "", std::string content2 = "") {
    return Handle(Player(id), {.content = std::move(content), .content2 = std::move(content2), .keyCode = key_code});
  }

  std::map<std::string, std::vector<QnmNetworkMessage>> inboxes;
  // As the in-process server's, when set.
  std::optional<std::chrono::steady_clock::duration> lifetime;

 private:
  void Deliver(const QnmPlayer_Server& receiver, const MessageView& event) override {
    inboxes[receiver.uniqueId].push_back(event.Copy());
  }
  void Withdraw(QnmPlayer_Server& member) override {
    QnmRoom_Server& room = *member.room();
    room.RemovePlayer(member);
    rooms_.Refresh(room);
  }

  std::optional<std::chrono::steady_clock::duration> RoomLifetime() const override { return lifetime; }

  std::map<std::string, QnmPlayer_Server> players_;
};

}  // namespace dicehaven
