#pragma once

#include <optional>
#include <string_view>

#include "match/rules/place.h"
#include "net/rooms/room_records.h"

namespace dicehaven::server {

// Removes from a player's write what only the server, or only somebody else, may say.
void StrikeForbiddenKeys(PropertyTable& changes, std::string_view writer_id);

// Follows the rounds of one room through its members' writes, and declares each round's result once. The moves
// themselves are the clients' business.
class Referee {
 public:
  // Called before a member's write is stored.
  void OpenRoundIfDue(QnmRoom_Server& room, const PropertyTable& changes);
  // Called after it is stored. Returns what the server must write in turn, which is usually nothing.
  PropertyTable Judge(const QnmRoom_Server& room, const QnmPlayer_Server& writer, const PropertyTable& changes);

  bool RoundIsOpen() const { return open_; }
  // The seat that gave up the latest round or ran out of time in it, if one did.
  std::optional<Seat> Forfeiter() const { return forfeiter_; }

  static bool BeginsPlay(const PropertyTable& changes);

 private:
  Seat Loser(const QnmRoom_Server& room, const QnmPlayer_Server& writer) const;

  bool open_ = false;
  std::optional<Seat> forfeiter_;
};

}  // namespace dicehaven::server
