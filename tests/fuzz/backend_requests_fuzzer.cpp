// Whatever a logged-in player asks of the backend, the answer is JSON and never an unforeseen fault. An input is a
// method, a target and a body, a line each; "@" stands for the player's id.

#include <future>

#include "base/base64.h"
#include "base/text.h"
#include "fuzz/fuzz.h"
#include "server/backend/backend.h"
#include "server/json.h"

namespace dicehaven::fuzz {
namespace {

class Client {
 public:
  // The order matters: the rpc call at the end carries the token that the first login returns. The
  // second player, sara, and the leaderboard give the seeds that name them something to find.
  Client() {
    const auto session =
        server::ParseJson(Ask("POST", "/v2/account/authenticate/device", R"({"id":"0123456789"})").body);
    token_ = server::TextAt(session.value(), "/token");
    id = backend_.PlayerOf(token_).value();
    Ask("POST", "/v2/account/authenticate/device?username=sara", R"({"id":"9876543210"})");
    Ask("POST", "/v2/rpc/create_weekly_leaderboard", R"("{\"leaderboard_id\":\"Dicehaven_XP\"}")");
  }

  server::HttpResponse Ask(const std::string& method, const std::string& target, const std::string& body) {
    // The trailing slash decides: "/v2/account/session/refresh" goes out with the server key,
    // while "/v2/account" itself carries the player's token. The "key" here must match server_key
    // below.
    const std::string authorization =
        target.starts_with("/v2/account/") ? "Basic " + ToBase64("key:") : "Bearer " + token_;
    // The shared pointer keeps the callback copyable, which a promise held by value would not. The
    // callback must run exactly once: with no call get() waits forever, and a second set_value
    // throws.
    const auto answer = std::make_shared<std::promise<server::HttpResponse>>();
    backend_.Serve({method, target, authorization, body}, [answer](auto response) { answer->set_value(response); });
    return answer->get_future().get();
  }

  std::string id;

 private:
  // The long token life keeps the one login good through a long run.
  server::Backend backend_{":memory:", "secret", {.server_key = "key", .token_life = std::chrono::hours(1000)}};
  std::string token_;
};

}  // namespace

std::vector<std::string> Seeds() {
  return {
      "POST\n/v2/account/authenticate/device?create=true&username=a%C3%A6b\n{\"id\":\"another-device\"}",
      "POST\n/v2/account/session/refresh\n{\"token\":\"a.b.c\"}",
      "PUT\n/v2/account\n{\"display_name\":\"\\u0622\",\"avatar_url\":\"12|3\",\"username\":\"ali\"}",
      "GET\n/v2/user?ids=@&usernames=sara\n",
      "PUT\n/v2/storage\n"
      R"({"objects":[{"collection":"c","key":"k","value":"{\"a\":[1]}","permission_read":2,"version":"*"}]})",
      "POST\n/v2/storage\n"
      R"({"object_ids":[{"collection":"c","key":"k","user_id":"@"}]})",
      "GET\n/v2/storage/c/@?limit=100&cursor=0\n",
      "POST\n/v2/leaderboard/Dicehaven_XP\n"
      R"({"score":"9223372036854775807","subscore":1,"metadata":"{}","operator":3})",
      "GET\n/v2/leaderboard/Dicehaven_XP?limit=10&owner_ids=@&cursor=1\n",
      "GET\n/v2/leaderboard/Dicehaven_XP/owner/@?limit=3\n",
      "POST\n/v2/friend?usernames=sara\n",
      "DELETE\n/v2/friend?usernames=sara\n",
      "GET\n/v2/friend?limit=100&state=1\n",
      "GET\n/v2/notification?limit=100&cacheable_cursor=1\n",
      "POST\n/v2/rpc/create_leaderboard\n"
      R"("{\"leaderboard_id\":\"Dicehaven_A\",\"sort_order\":\"asc\",\"_operator\":\"best\",\"reset\":\"0 0 * * 1\"}")",
      "GET\n/ws?token=a.b.c&status=true\n",
      // Nested far deeper than any reader may follow, as a body and as a stored value.
      "PUT\n/v2/account\n{\"display_name\":" + std::string(100'000, '['),
      "PUT\n/v2/storage\n"
      R"({"objects":[{"collection":"c","key":"k","value":")" +
          std::string(100'000, '[') + R"("}]})",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One client serves the whole run, so what earlier inputs stored is still there, and an answer
  // can depend on them.
  static Client client;
  std::vector<std::string> lines = Split(ReplaceAll(AsText(data, size), "@", client.id), "\n");
  // Missing lines become empty strings, so the indexing below is always in range; anything after a
  // third line break is dropped, so a body is a single line.
  lines.resize(3);
  const auto answer = client.Ask(lines[0], lines[1], lines[2]);
  Require(server::ParseJson(answer.body).has_value(), "an answer is JSON");
  // A status of 500 passes only with this text in its body; any other 500 stops the run.
  Require(answer.status != 500 || Contains(answer.body, "Error writing score"), "nothing unforeseen is thrown");
  return 0;
}

}  // namespace dicehaven::fuzz
