#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/room_message.h"

namespace dicehaven::server {

class Database;

// The gifts that wait for players who are away, in a database of their own. Each change has reached the disk when its
// call returns, as the backend's records have when it answers, so that a server killed and started again still
// delivers what it was holding. Used on one thread.
//
//   gifts.Write({new_gift}, {number_of_an_old_one});  // one sync for both
class KeptGifts {
 public:
  struct Gift {
    // Counts up from 1, across restarts.
    int64_t number = 0;
    std::string addressee;
    QnmNetworkMessage text;
    // Unix seconds.
    int64_t time = 0;
  };

  // Throws DatabaseError when the file cannot be opened.
  explicit KeptGifts(const std::string& path);
  ~KeptGifts();

  // Every gift kept, oldest first.
  std::vector<Gift> All();
  // Keeps the one and forgets the other in one transaction, and so in one sync of the disk; a number among both is
  // forgotten. Throws DatabaseError, with nothing changed.
  void Write(const std::vector<Gift>& kept, const std::vector<int64_t>& forgotten);
  void Keep(const Gift& gift) { Write({gift}, {}); }
  void Forget(const std::vector<int64_t>& numbers) { Write({}, numbers); }

 private:
  std::unique_ptr<Database> database_;
};

}  // namespace dicehaven::server
