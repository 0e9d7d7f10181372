#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol/room_message.h"

namespace dicehaven::server {

class Database;

// The gifts that wait for players who are away, in a database of their own. Each change has reached the disk when its
// call returns, as the backend's records have when it answers, so that a server killed and started again still
// delivers what it was holding. Used on one thread.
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
  // Both throw DatabaseError, with nothing changed.
  void Keep(const Gift& gift);
  void Forget(const std::vector<int64_t>& numbers);

 private:
  std::unique_ptr<Database> database_;
};

}  // namespace dicehaven::server
