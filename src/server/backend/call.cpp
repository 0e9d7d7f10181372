/*
 * Reads the arguments of a call and writes the small formats of its answers. Fields and the
 * methods of Call turn members of the body and values of the query into checked types, and throw
 * an ApiError, which ends the call, when one does not fit. Sparse, Int64Text and TimeText shape
 * what goes back to the client.
 */
#include "server/backend/call.h"

#include <fmt/core.h>

#include <chrono>

#include "base/numbers.h"
#include "server/crypto.h"

namespace dicehaven::server {
namespace {

// Bounds the work that one call can ask for.
constexpr size_t kMaxListLength = 1000;

ApiError WrongType(const char* name) { return {ErrorCode::Invalid, fmt::format("Invalid value for field {}.", name)}; }

// An object is never blank, even without members, so Sparse keeps it.
bool IsBlank(const Json& value) {
  if (value.is_string()) return value.get_ref<const std::string&>().empty();
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number()) return value.get<int64_t>() == 0;
  return value.is_null() || (value.is_array() && value.empty());
}

}  // namespace

void Require(bool condition, const char* message) {
  if (!condition) throw ApiError(ErrorCode::Invalid, message);
}

// Only the address is kept, so the JSON must outlive the Fields and everything List makes from it.
Fields::Fields(const Json& object) : object_(&object) {
  Require(object.is_object() || object.is_null(), "A JSON object was expected.");
}

const Json* Fields::Find(const char* name) const {
  const auto member = object_->find(name);
  return member == object_->end() || member->is_null() ? nullptr : &*member;
}

std::optional<std::string> Fields::Text(const char* name) const {
  const Json* value = Find(name);
  if (!value) return std::nullopt;
  if (!value->is_string()) throw WrongType(name);
  return value->get<std::string>();
}

// Numbers go through their text too, so 12 and "12" take the same path and the same range check.
std::optional<int64_t> Fields::Number(const char* name) const {
  const Json* value = Find(name);
  if (!value) return std::nullopt;
  const auto number = ParseInt64(value->is_string() ? value->get<std::string>() : ToText(*value));
  if (!number) throw WrongType(name);
  return number;
}

// Each element passes through the constructor of Fields, so a list holding, say, a text is refused
// as a whole.
std::vector<Fields> Fields::List(const char* name) const {
  const Json* value = Find(name);
  if (!value) return {};
  if (!value->is_array() || value->size() > kMaxListLength) throw WrongType(name);
  return {value->begin(), value->end()};
}

Page Call::PageAsked(int usual_limit, int max_limit, const char* cursor_name) const {
  const std::string limit_text = target.Value("limit");
  // A limit that cannot be read becomes 0 and a cursor -1, values that the checks below refuse. A
  // cursor is just the next offset: after offset 20 with limit 10 it is "30".
  const int limit = limit_text.empty() ? usual_limit : ParseInt(limit_text).value_or(0);
  if (limit < 1 || limit > max_limit) {
    throw ApiError(ErrorCode::Invalid, fmt::format("Invalid limit - limit must be between 1 and {}.", max_limit));
  }
  const std::string cursor = target.Value(cursor_name);
  const int offset = cursor.empty() ? 0 : ParseInt(cursor).value_or(-1);
  Require(offset >= 0, "Malformed cursor was used.");
  return {offset, limit};
}

std::vector<std::string> Call::Ids(const char* name) const {
  std::vector<std::string> ids = target.Values(name);
  Require(ids.size() <= kMaxListLength, "Too many IDs.");
  // Each id is replaced by its stored form, and a single bad one refuses the call. Duplicates
  // stay.
  for (std::string& id : ids) id = RequireUserId(id);
  return ids;
}

std::string RequireUserId(const std::string& text) {
  auto id = ParseUuid(text);
  if (!id) throw ApiError(ErrorCode::Invalid, fmt::format("ID '{}' is not a valid system ID.", text));
  return std::move(*id);
}

void RequireJsonObject(const std::string& text, const char* message) {
  const auto value = ParseJson(text);
  Require(value && value->is_object(), message);
}

// Looks at the top level only: {"a": 0, "b": "x"} becomes {"b": "x"}. Erasing yields the next
// member, so the loop must not advance again.
Json Sparse(Json object) {
  for (auto member = object.begin(); member != object.end();) {
    member = IsBlank(*member) ? object.erase(member) : std::next(member);
  }
  return object;
}

std::string Int64Text(int64_t number) { return number == 0 ? "" : std::to_string(number); }

std::string TimeText(int64_t unix_seconds) {
  using namespace std::chrono;
  const sys_seconds time{seconds(unix_seconds)};
  const year_month_day date(floor<days>(time));
  // Rounding down rather than towards zero keeps times before 1970 right: -1 gives
  // 1969-12-31T23:59:59Z.
  const hh_mm_ss clock(time - floor<days>(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace dicehaven::server
