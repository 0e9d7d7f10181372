#pragma once

#include "server/backend/call.h"
#include "server/backend/database.h"
#include "server/backend/limits.h"
#include "server/settings.h"

namespace dicehaven::server {

// JSON objects under a collection, a key and an owner, with that owner's say on who reads and rewrites them.
class Storage {
 public:
  // The owner of what belongs to no player.
  static constexpr char kServer[] = "00000000-0000-0000-0000-000000000000";

  struct Address {
    std::string collection;
    std::string key;
    std::string owner;
  };

  Storage(Database& database, const Limits& limits) : database_(database), limits_(limits) {}

  // Where the operator's keys for a player lie: the player reads them, and only the server writes them.
  static Address OperatorRecordOf(std::string player);
  // Before the server refused them, a player could have written one of its own.
  void ForgetForgedOperatorRecords();

  Json Read(const Call& call);
  Json Write(const Call& call);
  Json List(const Call& call);

  // The operator's way in, past the permissions. A missing object reads as an empty one; a new one is public, but for
  // an operator record, which is rewritten as the player's to read whatever it was before.
  Json Load(const Address& address);
  void Save(const Address& address, const Json& value, int64_t now);

 private:
  enum Permission { kNobody, kOwner, kEveryone };

  struct Object {
    std::string value;
    std::string version;
    int64_t read = kOwner;
    int64_t write = kOwner;
    int64_t created = 0;
    int64_t updated = 0;
  };

  Json WriteOne(const Fields& request, const Call& call);
  std::optional<Object> Find(const Address& address);
  void Put(const Address& address, Object& object, std::string value, int64_t now);
  static Permission NeededToRead(const std::string& owner, const Call& call);
  static bool IsOperatorRecord(const Address& address);
  static Json ToJson(const Address& address, const Object& object);
  static std::optional<Object> PublicPartOf(const Object& record);

  void RequireRoomFor(const Address& address, const std::string& value, const std::optional<Object>& stored,
                      const Call& call);

  Database& database_;
  const Limits& limits_;
  MinuteCounts refused_players_;
};

}  // namespace dicehaven::server
