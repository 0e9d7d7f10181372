#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/json.h"
#include "server/net/url.h"

// What all calls of the backend share: their arguments, their refusals and the wire's way of writing answers.
namespace dicehaven::server {

enum class ErrorCode {
  Invalid = 3,
  NotFound = 5,
  AlreadyExists = 6,
  PermissionDenied = 7,
  ResourceExhausted = 8,
  FailedPrecondition = 9,
  Unimplemented = 12,
  Internal = 13,
  Unavailable = 14,
  Unauthenticated = 16,
};

// A refused call. Its message goes to the client. The HTTP status follows from the code unless one is given, since
// one code can stand for several statuses.
struct ApiError : std::runtime_error {
  ApiError(ErrorCode code, const std::string& message, int status = 0)
      : runtime_error(message), code(code), status(status) {}
  ErrorCode code;
  int status;
};

// Refuses the call as invalid unless the condition holds.
void Require(bool condition, const char* message);

// The members of a request's JSON object. One that is absent or null gives nothing; one of another type refuses the
// call.
class Fields {
 public:
  explicit Fields(const Json& object);

  std::optional<std::string> Text(const char* name) const;
  // Sent as a number or as its decimal text.
  std::optional<int64_t> Number(const char* name) const;
  std::vector<Fields> List(const char* name) const;

 private:
  const Json* Find(const char* name) const;

  const Json* object_;
};

// A stretch of a list, as the `limit` and `cursor` of a query ask for it.
struct Page {
  // The cursor of what follows, or the empty text.
  std::string CursorAfter(bool has_more) const { return has_more ? std::to_string(offset + limit) : ""; }

  int64_t offset = 0;
  int64_t limit = 0;
};

struct Call {
  Fields fields() const { return Fields(body); }
  Page PageAsked(int usual_limit, int max_limit, const char* cursor_name = "cursor") const;
  // The query's list of UUIDs of that name.
  std::vector<std::string> Ids(const char* name) const;

  // The caller; empty in the calls that log in.
  std::string user_id;
  // The parts of the path that its route leaves open.
  std::vector<std::string> arguments;
  Target target;
  Json body;
  int64_t now = 0;
  // Where the call came from.
  std::string address;
  // What the call's route worked out before the database's thread took the call.
  Json prepared;
};

// The id of a user, in its stored form.
std::string RequireUserId(const std::string& text);
// Refuses a text that is not a JSON object.
void RequireJsonObject(const std::string& text, const char* message);

// An answer leaves out zero, false, the empty text and the empty list.
Json Sparse(Json object);
// A 64-bit number travels as text, or not at all when it is 0.
std::string Int64Text(int64_t number);
std::string TimeText(int64_t unix_seconds);

}  // namespace dicehaven::server
