#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "protocol/room_message.h"
#include "server/console.h"
#include "server/json.h"
#include "server/workers.h"

namespace dicehaven::server {

// What the chat keeps across restarts, in one file: the latest texts of the channels, with their senders, and the ids
// that are banned. Safe on any thread.
class ChatArchive {
 public:
  static constexpr size_t kKeptMessages = 100;

  struct Entry {
    // Counts up from 1 in the order of arrival.
    int64_t number = 0;
    QnmNetworkMessage message;
  };

  // A file that cannot be read is set aside beside itself, and what could be read of it is kept.
  explicit ChatArchive(std::string path);

  // Returns at once; the file follows shortly.
  void Keep(QnmNetworkMessage message);
  int64_t LatestNumber() const;
  // The first text of the channel after the numbered one.
  std::optional<Entry> FirstAfter(int64_t number, const std::string& channel) const;

  bool IsBanned(const std::string& id) const;

  void AddCommands(Console& console);
  void Save();

 private:
  void Load();
  void Load(const Json& values);
  void AddOrRemoveBan(const std::string& id, bool is_ban);
  void DeleteAllMessagesFromThisUser(const std::string& id);

  std::string path_;
  mutable std::mutex mutex_;
  std::deque<Entry> messages_;
  int64_t latest_number_ = 0;
  std::vector<std::string> bans_;
  // Held for a whole save, so that an older state never overwrites a newer one.
  std::mutex file_mutex_;
  // One waiting save covers every change made before it runs.
  Workers saver_{1, 1};
};

}  // namespace dicehaven::server
