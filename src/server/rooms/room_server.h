#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/lifetime.h"
#include "rooms/room_host.h"
#include "server/net/transport.h"
#include "server/rooms/referee.h"
#include "server/settings.h"

namespace dicehaven::server {

// The rooms of online play. To what every room host does it adds what many players need: leaving and rejoining, the
// first turn between two people, and the result. It lives on the transport's thread.
class RoomServer final : public RoomHost {
 public:
  RoomServer(Transport& transport, RandomSource& random, const Settings& settings);
  ~RoomServer() override;

  bool IsRegistered(ConnectionId connection) const { return players_.contains(connection); }
  // The id is a proven one that no other connection holds. Registering again changes nothing.
  void Register(ConnectionId connection, const std::string& id, const std::string& game);
  // A registered connection's request; false for one that no sound client sends.
  [[nodiscard]] bool Serve(ConnectionId connection, QnmNetworkMessage request);
  void Unregister(ConnectionId connection);
  // A player asked another into a room of the asker's by its name, as a friend does into a hidden room. The latest
  // invitation of each player stands.
  void Invite(const std::string& inviter, const std::string& invitee, const std::string& room);

 private:
  // What is known of a room beyond its record.
  struct Match {
    explicit Match(Referee::Options options) : referee(std::move(options)) {}

    Referee referee;
    // Resetting any of these calls off its timer.
    std::unique_ptr<Lifetime> first_turn;
    std::unique_ptr<Lifetime> removal;
    std::unique_ptr<Lifetime> clock_look;
    std::optional<Clock::time_point> clock_look_at;
    // The players of the round who are away, each until it is too late to come back.
    std::unordered_map<std::string, std::unique_ptr<Lifetime>> absent;
    // When that is, for each: one whose rival ended the round meanwhile has won it, and comes back to hear so.
    std::unordered_map<std::string, Clock::time_point> window_ends;
    std::string last_to_leave;
    std::string creator;
  };
  struct Invitation {
    std::string invitee;
    std::string room;
  };

  void Deliver(const QnmPlayer_Server& receiver, const MessageView& event) override;
  void CreateRoom(QnmPlayer_Server& creator, RoomOptions options) override;
  bool Admits(const QnmRoom_Server& room, const QnmPlayer_Server& player) const override;
  bool IsInvited(const std::string& inviter, const std::string& invitee, const std::string& room) const;
  void Enter(QnmRoom_Server& room, QnmPlayer_Server& player) override;
  void Withdraw(QnmPlayer_Server& member) override;
  void UpdateRoomProperties(QnmPlayer_Server& writer, PropertyTable changes) override;
  bool MayPause(const QnmPlayer_Server& player) const override;
  void Relay(QnmPlayer_Server& sender, const std::string& content) override;

  void TellClock(const QnmRoom_Server& room, const QnmPlayer_Server& asker, std::string_view question);
  Writer WriterIn(const QnmRoom_Server& room, const QnmPlayer_Server& player) const;
  void Refuse(QnmRoom_Server& room, const QnmPlayer_Server& writer, const PropertyTable& changes,
              const std::string& reason);
  void LogRefusal(const QnmRoom_Server& room, const QnmPlayer_Server& writer, const std::string& reason) const;
  void WriteVerdict(QnmRoom_Server& room, const PropertyTable& verdict);
  void WatchClocks(QnmRoom_Server& room);
  void KeepSeatFor(QnmRoom_Server& room, const std::string& unique_id, Seat seat);
  void DrawFirstTurn(QnmRoom_Server& room);
  void KeepForRejoin(QnmRoom_Server& room, const std::string& last_to_leave);
  void CallOffRemoval(const QnmRoom_Server& room);
  void Remove(QnmRoom_Server& room);
  std::unique_ptr<Lifetime> Schedule(std::chrono::milliseconds delay, std::function<void()> task);

  Transport& transport_;
  RandomSource& random_;
  const Settings& settings_;
  const Referee::Options referee_options_;
  std::unordered_map<ConnectionId, QnmPlayer_Server> players_;
  std::unordered_map<const QnmRoom_Server*, Match> matches_;
  // The empty room that is kept on each player's account. One each, so nobody can fill the server with them.
  std::unordered_map<std::string, QnmRoom_Server*> kept_for_;
  // By inviter.
  std::unordered_map<std::string, Invitation> invitations_;
};

}  // namespace dicehaven::server
