#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/room_message.h"

namespace dicehaven::server {

class Database;

// A gift waits this long for a player who is away. Such a player has accepted one request of a giver at most, and
// takes one gift for it, so one waits from each giver for each player, and another of the same giver is that one sent
// again. A giver has so many waiting in all, an address so many, a player so many, and the store so many, so that a
// few accounts or one address cannot take the room that the others' gifts need.
struct KeptGiftBounds {
  static constexpr int64_t kSeconds = 24 * 60 * 60;
  static constexpr size_t kPerGiver = 20;
  static constexpr size_t kPerAddress = 1000;
  static constexpr size_t kPerPlayer = 50;
  static constexpr size_t kInAll = 100'000;
  static constexpr size_t kAddresseeBytes = 128;
};

// What a new gift for a player who is away would add to.
struct KeptGiftCounts {
  size_t for_the_player = 0;
  size_t of_the_giver = 0;
  size_t from_the_address = 0;
  size_t in_all = 0;
};

// Why such a gift cannot be kept, if it cannot. One of a giver whose gift waits already is not asked about: it is that
// gift again.
const char* RefusalOfGift(std::string_view addressee, const KeptGiftCounts& counts);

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

  // A damaged file is set aside and begun anew. Throws DatabaseError when the file cannot be opened.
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
