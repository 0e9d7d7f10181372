/*
 * Serves players' reads, writes and listings of stored JSON objects, and gives the server its own
 * way in through Load and Save. Players' calls check addresses and permissions first, and a write
 * also checks the version and the room left. Both ways of writing end in Put, which sets the
 * version and the update time. The operator record is the special case: players cannot write it,
 * and others see only its badges.
 */
#include "server/backend/storage.h"

#include <fmt/core.h>

#include "base/log.h"
#include "server/crypto.h"
#include "values/operator_texts.h"

namespace dicehaven::server {
namespace {

constexpr char kUserData[] = "UserData";
constexpr size_t kMaxKeyBytes = 128;
constexpr size_t kMaxObjectsPerRead = 100;

// A missing collection or key becomes empty and fails the same check as an empty one. The owner is
// not checked here, so callers must pass one they have checked.
Storage::Address RequireAddress(const Fields& request, std::string owner) {
  Storage::Address address{request.Text("collection").value_or(""), request.Text("key").value_or(""), std::move(owner)};
  for (const size_t size : {address.collection.size(), address.key.size()}) {
    Require(size > 0 && size <= kMaxKeyBytes, "Invalid collection or key value supplied. They must be set.");
  }
  return address;
}

}  // namespace

Storage::Address Storage::OperatorRecordOf(std::string player) {
  return {kUserData, OperatorRecord::kKey, std::move(player)};
}

void Storage::ForgetForgedOperatorRecords() {
  // Save gives each operator record kNobody as its write permission, so the server's own records
  // survive this.
  database_.Run("DELETE FROM objects WHERE collection = ? AND key = ? AND write != ?", kUserData, OperatorRecord::kKey,
                kNobody);
}

Json Storage::Read(const Call& call) {
  const std::vector<Fields> requests = call.fields().List("object_ids");
  Require(requests.size() <= kMaxObjectsPerRead, "Too many objects were asked for.");
  Json objects = Json::array();
  for (const Fields& request : requests) {
    const std::string owner = request.Text("user_id").value_or("");
    Require(owner != kServer, "Invalid user ID - make sure user ID is a valid UUID.");
    // A request without an owner means the server's objects; naming the server's id outright is
    // refused above.
    const Address address = RequireAddress(request, owner.empty() ? kServer : RequireUserId(owner));
    const auto object = Find(address);
    if (!object) continue;
    // An object with read permission 1 passes for its owner, who needs 1, but not for others, who
    // need 2. With 0 even the owner is refused. Missing and hidden objects are left out without an
    // error, so the answer may be shorter than the request.
    if (object->read >= NeededToRead(address.owner, call)) {
      objects.push_back(ToJson(address, *object));
    } else if (const auto badges = IsOperatorRecord(address) ? PublicPartOf(*object) : std::nullopt) {
      objects.push_back(ToJson(address, *badges));
    }
  }
  return Sparse({{"objects", std::move(objects)}});
}

Json Storage::Write(const Call& call) {
  Json acks = Json::array();
  // A refused object throws, so the caller then gets no acks, not even for the objects before it.
  for (const Fields& request : call.fields().List("objects")) acks.push_back(WriteOne(request, call));
  return Sparse({{"acks", std::move(acks)}});
}

Json Storage::WriteOne(const Fields& request, const Call& call) {
  // The owner is the caller, whatever the request says, so nobody writes into another player's
  // objects here.
  const Address address = RequireAddress(request, call.user_id);
  std::string value = request.Text("value").value_or("");
  RequireJsonObject(value, "Value must be a JSON object.");

  const auto stored = Find(address);
  // A player who stores an object with write permission 0 cannot rewrite it afterwards through
  // this call.
  if (IsOperatorRecord(address) || (stored && stored->write != kOwner)) {
    throw ApiError(ErrorCode::PermissionDenied, "Storage write rejected - permission denied.");
  }
  const std::string expected = request.Text("version").value_or("");
  // No version overwrites whatever is there, "*" demands that nothing is stored yet, and anything
  // else must equal the stored version.
  Require(expected.empty() || expected == (stored ? stored->version : "*"),
          "Storage write rejected - version check failed.");
  RequireRoomFor(address, value, stored, call);

  Object object{.read = request.Number("permission_read").value_or(kOwner),
                .write = request.Number("permission_write").value_or(kOwner),
                .created = stored ? stored->created : call.now};
  Require(object.read >= kNobody && object.read <= kEveryone,
          "Invalid Read permission supplied. It must be either 0, 1 or 2.");
  Require(object.write >= kNobody && object.write <= kOwner,
          "Invalid Write permission supplied. It must be either 0 or 1.");
  Put(address, object, std::move(value), call.now);
  // Answered after Put, which has filled in the version and the update time.
  return {{"collection", address.collection},
          {"key", address.key},
          {"version", object.version},
          {"user_id", address.owner},
          {"create_time", TimeText(object.created)},
          {"update_time", TimeText(object.updated)}};
}

// The player's objects, with the one written counted as it will be.
void Storage::RequireRoomFor(const Address& address, const std::string& value, const std::optional<Object>& stored,
                             const Call& call) {
  // The cast makes length() count bytes, where text would count characters. A player without
  // objects has a NULL sum, hence the coalesce.
  Rows usage = database_.Query(
      "SELECT count(*), coalesce(sum(length(CAST(value AS BLOB))), 0) FROM objects WHERE owner = ?", address.owner);
  usage.Next();
  const int64_t objects = usage.Number(0) + (stored ? 0 : 1);
  // With 900 bytes stored, replacing a value of 200 bytes by one of 500 counts as 1200, and the
  // number of objects stays the same.
  const int64_t bytes = usage.Number(1) - (stored ? std::ssize(stored->value) : 0) + std::ssize(value);
  std::string refusal;
  if (std::ssize(value) > limits_.bytes_per_object) {
    refusal = fmt::format("An object may hold {} bytes.", limits_.bytes_per_object);
  } else if (objects > limits_.objects_per_player) {
    refusal = fmt::format("A player may keep {} objects.", limits_.objects_per_player);
  } else if (bytes > limits_.bytes_per_player) {
    refusal = fmt::format("A player may store {} bytes.", limits_.bytes_per_player);
  } else {
    return;
  }
  // The log may skip repeated refusals, but the caller is told of each one.
  if (refused_players_.IsFirstRefusal(call.user_id, call.now)) {
    Log::Warning("Player {} is refused a write to storage: {}", call.user_id, refusal);
  }
  throw ApiError(ErrorCode::ResourceExhausted, refusal);
}

// One's own objects, or another's public ones. Nakama would list everybody's public objects for a call without an
// owner; the game never asks that, and it would read the whole store, so it is refused, as the module refuses it there.
Json Storage::List(const Call& call) {
  const Page page = call.PageAsked(1, 100);
  const std::string owner = call.arguments.size() > 1 ? call.arguments[1] : call.target.Value("user_id");
  Require(!owner.empty(), "Listing needs the user_id of the objects' owner.");
  Address address{.collection = call.arguments[0], .owner = RequireUserId(owner)};
  // One key more than the page holds is asked for, only to learn whether another page follows. An
  // operator record as Save stores it is not public, so it is missing from another player's
  // listing; its badges come only through Read.
  Rows keys = database_.Query(
      "SELECT key FROM objects WHERE owner = ? AND collection = ? AND read >= ? ORDER BY key LIMIT ? OFFSET ?",
      address.owner, address.collection, NeededToRead(address.owner, call), page.limit + 1, page.offset);
  Json objects = Json::array();
  bool has_more = false;
  // The order matters: with a limit of 2 and three rows, the third Next succeeds while the page is
  // full and sets has_more. With two rows Next fails first, and it stays false.
  while (keys.Next() && !(has_more = std::ssize(objects) == page.limit)) {
    address.key = keys.Text(0);
    objects.push_back(ToJson(address, Find(address).value()));
  }
  return Sparse({{"objects", std::move(objects)}, {"cursor", page.CursorAfter(has_more)}});
}

Json Storage::Load(const Address& address) {
  const auto object = Find(address);
  // A stored value that does not parse throws here; read as empty, it could be saved back over
  // what was stored.
  return object ? ParseJson(object->value).value() : Json::object();
}

void Storage::Save(const Address& address, const Json& value, int64_t now) {
  const Permission write = address.owner == kServer ? kNobody : kOwner;
  // An existing object keeps its permissions and creation time; the defaults are for a new one.
  Object object = Find(address).value_or(Object{.read = kEveryone, .write = write, .created = now});
  if (IsOperatorRecord(address)) object.read = kOwner, object.write = kNobody;
  Put(address, object, ToText(value), now);
}

std::optional<Storage::Object> Storage::Find(const Address& address) {
  Rows row = database_.Query(
      "SELECT value, version, read, write, created, updated FROM objects WHERE owner = ? AND collection = ? AND key = "
      "?",
      address.owner, address.collection, address.key);
  if (!row.Next()) return std::nullopt;
  // The columns are selected in the order of Object's fields, so the two must change together.
  return Object{row.Text(0), row.Text(1), row.Number(2), row.Number(3), row.Number(4), row.Number(5)};
}

void Storage::Put(const Address& address, Object& object, std::string value, int64_t now) {
  object.value = std::move(value);
  // The version depends on the value alone: storing the same value again, even with other
  // permissions, leaves it unchanged.
  object.version = ToHex(Sha256(object.value).substr(0, 16));
  object.updated = now;
  // On a conflict `created` is not among the updated columns, so a row keeps its first creation
  // time.
  database_.Run(R"(
      INSERT INTO objects (owner, collection, key, value, version, read, write, created, updated)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
      ON CONFLICT DO UPDATE SET value = ?4, version = ?5, read = ?6, write = ?7, updated = ?9)",
                address.owner, address.collection, address.key, object.value, object.version, object.read, object.write,
                object.created, object.updated);
}

Storage::Permission Storage::NeededToRead(const std::string& owner, const Call& call) {
  // The server's objects belong to no player, so a player reads them only if they are public.
  return owner == call.user_id ? kOwner : kEveryone;
}

// Of another player's operator record, the badges that everybody sees: enough to tell who moderates, and nothing of a
// mute, a ban or a message.
std::optional<Storage::Object> Storage::PublicPartOf(const Object& record) {
  const auto values = ParseJson(record.value);
  if (!values || !values->is_object()) return std::nullopt;
  Json badges = Json::object();
  for (const auto& [key, value] : values->items()) {
    if (OperatorRecord::IsPublic(key)) badges[key] = value;
  }
  // Without a badge there is nothing to show, and Read leaves the record out as if it did not
  // exist.
  if (badges.empty()) return std::nullopt;
  Object shown = record;
  shown.value = badges.dump();
  shown.read = kEveryone;
  return shown;
}

bool Storage::IsOperatorRecord(const Address& address) {
  return address.collection == kUserData && address.key == OperatorRecord::kKey;
}

// The value goes out as a string holding JSON, not as a nested object.
Json Storage::ToJson(const Address& address, const Object& object) {
  return Sparse({{"collection", address.collection},
                 {"key", address.key},
                 {"user_id", address.owner},
                 {"value", object.value},
                 {"version", object.version},
                 {"permission_read", object.read},
                 {"permission_write", object.write},
                 {"create_time", TimeText(object.created)},
                 {"update_time", TimeText(object.updated)}});
}

}  // namespace dicehaven::server
