/*
 * Drives the game's backend through its HTTP port and websocket, and checks status codes, JSON
 * bodies, log lines and what is still there after a stop or a kill. Most tests share a fixture
 * that runs a real server process and logs two players in; their calls go through one request
 * helper, with thin wrappers that insist on 200 or unpack the JSON text nested inside an answer.
 * Tests that need their own clock, an old store or a full disk build the backend inside this
 * process instead and wait on a promise for its answer. Stores on disk are opened or damaged only
 * while no backend runs on them, so the scopes around backends and the stops before file changes
 * matter.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <random>
#include <set>
#include <thread>

#include "base/base64.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "server/backend/backend.h"
#include "server/backend/store.h"
#include "server/crypto.h"
#include "server/json.h"
#include "support/bare_clients.h"
#include "support/loopback.h"
#include "support/small_disk.h"
#include "support/test_server.h"

namespace dicehaven {
namespace backend_test {

using server::Json;
using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// The path already carries a query, so a case that needs another parameter appends it with "&".
constexpr char kLogin[] = "/v2/account/authenticate/device?create=true";

// One object of a storage write. Its value travels as JSON text inside the JSON, hence the dump.
// The three members set here win over members of the same name in `more`, which is meant for the
// others: permissions, a version or a user id.
Json Object(std::string key, Json value, Json more = Json::object()) {
  more.update({{"collection", "UserData"}, {"key", key}, {"value", value.dump()}});
  return more;
}

// The values of one member in a list, joined by spaces.
std::string Column(const Json& list, const char* path) {
  // A member that an entry lacks still takes its place as an empty text, so the separators show
  // it: two users of whom only the first has an avatar give "12|3 " with a space at the end.
  std::vector<std::string> values;
  for (const Json& entry : list) values.push_back(server::TextAt(entry, path));
  return Join(values, " ");
}

// A running server with two accounts on it. A test that needs other limits or settings starts a
// second server beside this one.
class BackendTest : public testing::Test {
 protected:
  // Each request opens a connection of its own, so no state of a connection carries over between
  // calls. A null body is sent as no body at all. A text given as the body is dumped with its
  // quotes, which is the form the procedures take their payload in.
  BareHttpClient::Answer Ask(const BarePlayer& player, const char* method, const std::string& target, Json body = {}) {
    return BareHttpClient(server.backend_port())
        .Ask(method, "/v2/" + target, "Bearer " + player.token, body.is_null() ? "" : body.dump());
  }
  // A status other than 200 fails the test but does not end it: the body is still parsed, and the
  // parse throws if it is not JSON. Use Ask where a refusal is expected.
  Json Call(const BarePlayer& player, const char* method, const std::string& target, Json body = {}) {
    const auto answer = Ask(player, method, target, body);
    EXPECT_EQ(answer.status, 200) << target << ": " << answer.body;
    return Json::parse(answer.body);
  }
  // The device id is made from the name, as "device-of-ann" for "ann", so a second login by the
  // same name must reach the same account.
  BarePlayer LogIn(std::string_view name) { return BareHttpClient(server.backend_port()).LogIn(name); }

  // All the objects go in one request, so that a test can see whether a refused object takes the
  // others down with it.
  int Write(const BarePlayer& player, std::vector<Json> objects) {
    return Ask(player, "PUT", "storage", {{"objects", objects}}).status;
  }
  // Null when the reader does not get the object.
  Json Read(const BarePlayer& reader, const char* collection, const std::string& key, Json owner) {
    // The owner is a Json and not a string because the title data is asked for with a null owner
    // as well as with a text.
    const Json id = {{"collection", collection}, {"key", key}, {"user_id", owner}};
    const Json answer = Call(reader, "POST", "storage", {{"object_ids", Json::array({id})}});
    return answer.empty() ? Json() : Json::parse(server::TextAt(answer, "/objects/0/value"));
  }
  // JSON is nested both ways here: the payload goes out as a JSON string, and the answer's payload
  // is again a text that has to be parsed a second time.
  Json Procedure(const std::string& id, const std::string& payload) {
    return Json::parse(Call(ann, "POST", "rpc/" + id, payload).at("payload").get<std::string>());
  }

  // Many writes of one player survive a kill.
  TestServer server{TestServer::WithLoopbackLimits({"--token-life", "600"})};
  // The players must stay declared below the server: members are initialised in the order of their
  // declaration, and these logins need its port.
  BarePlayer ann = LogIn("ann");
  BarePlayer bob = LogIn("bob");
};

// Covers the whole life of a device's account: made at the first login, found at the second, and
// still there after a restart.
TEST_F(BackendTest, ADeviceKeepsItsAccountAndItsIdIsNotStored) {
  BareHttpClient http(server.backend_port());
  // Called twice with the same device: the first answer says that the account was created, the
  // second leaves the member out altogether.
  const auto log_in = [&] {
    return http.Ask("POST", kLogin, http.ServerKeyAuthorization(), R"({"id":"device-of-eve"})");
  };
  EXPECT_THAT(log_in().body, HasSubstr(R"("created":true)"));
  EXPECT_THAT(log_in().body, Not(HasSubstr("created")));
  EXPECT_THAT(ann.username, MatchesRegex("[a-zA-Z]{10}"));

  // Only ann gets a display name and an avatar, so that the listing below shows both a filled
  // account and a bare one. The null user name has to be accepted too.
  Call(ann, "PUT", "account", {{"display_name", "آنا"}, {"avatar_url", "12|3"}, {"username", nullptr}});
  server.Restart();
  EXPECT_EQ(LogIn("ann").id, ann.id);
  // The "&" at the end leaves an empty parameter, which must not spoil the query.
  const Json users = Call(bob, "GET", "user?ids=" + ann.id + "&ids=" + bob.id + "&").at("users");
  EXPECT_EQ(Column(users, "/avatar_url"), "12|3 ");
  EXPECT_EQ(users[0].at("display_name"), "آنا");
  EXPECT_FALSE(users[1].contains("display_name"));

  using std::filesystem::perms;
  // Goes over whatever lies in the data folder, not just the database, so that an id in a log or a
  // side file is found as well. The prefix is common to the ids of all devices used here, so one
  // search covers them. No file may give the group or others any permission.
  for (const auto& file : std::filesystem::directory_iterator(server.data_folder())) {
    EXPECT_FALSE(Contains(ReadFile(file.path()).value(), "device-of-")) << file;
    EXPECT_EQ(file.status().permissions() & (perms::group_all | perms::others_all), perms::none) << file;
  }
}

// The database no longer keeps a device to one account, so the logins of one batch must see each other's.
TEST_F(BackendTest, ANewDeviceOnManyConnectionsAtOnceMakesOneAccount) {
  // The 32 logins run on threads and connections of their own, so that several can arrive before
  // the first has been stored.
  std::vector<std::future<BarePlayer>> logins;
  for (int i = 0; i < 32; ++i) {
    logins.push_back(std::async(std::launch::async, [this] { return LogIn("zed"); }));
  }
  std::set<std::string> ids;
  for (auto& login : logins) ids.insert(login.get().id);
  EXPECT_EQ(ids.size(), 1U);
  // The restart shows that the one id handed out is also the one that was stored, and not only the
  // one in memory.
  server.Restart();
  EXPECT_EQ(LogIn("zed").id, *ids.begin());
}

// A backend of this process, which answers on the database's thread. The clock is the test's.
class OwnBackend {
 public:
  // Static, so that it outlives each backend and is shared by the tests that use one. Nothing sets
  // it back: a test must reckon from the time it finds and not from the starting value. Atomic,
  // because the backend may read it on another thread while a test moves it.
  static inline std::atomic<int64_t> now = 1'800'000'000;

  // The default settings and LogIn below agree on the server key "key"; a test that passes
  // settings of its own has to keep that key.
  explicit OwnBackend(const std::string& path, server::Settings settings = {.server_key = "key"})
      : backend_(path, "secret", settings, [] { return now.load(); }) {}

  // Turns the callback into a plain return value. The callback holds the promise by reference,
  // which works because get() keeps this frame alive until the answer has been set. If the backend
  // never answered, this would wait for ever.
  server::HttpResponse Ask(const char* method, std::string target, std::string authorization, std::string body = "") {
    std::promise<server::HttpResponse> answer;
    backend_.Serve({method, std::move(target), std::move(authorization), std::move(body)},
                   [&answer](server::HttpResponse response) { answer.set_value(std::move(response)); });
    return answer.get_future().get();
  }
  // Returns the body as it is, whatever the status: the callers look for "token" and "created" in
  // it.
  Json LogIn(const std::string& device) {
    return Json::parse(Ask("POST", kLogin, "Basic " + ToBase64("key:"), Json{{"id", device}}.dump()).body);
  }

 private:
  server::Backend backend_;
};

// With a token life of 60 seconds the clock goes to 60 and then to 3660 seconds after the login.
// The session token is refused at exactly 60, while the refresh token still works there and is
// refused at 3660.
TEST(OwnBackendTest, AnExpiredTokenIsRefusedAndARefreshGivesANewOne) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("expiry-" + std::to_string(::getpid()));
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  std::filesystem::create_directory(folder);
  {
    // The inner scope ends the backend, and with it its hold on the database, before the folder is
    // removed.
    OwnBackend backend(folder / "backend.sqlite", {.server_key = "key", .token_life = std::chrono::seconds(60)});
    const Json session = backend.LogIn("device-of-ann");
    const auto account = [&](const Json& session) {
      return backend.Ask("GET", "/v2/account", "Bearer " + session.at("token").get<std::string>());
    };
    EXPECT_EQ(account(session).status, 200);
    OwnBackend::now += 60;
    EXPECT_EQ(account(session).status, 401);
    const auto fresh = backend.Ask("POST", "/v2/account/session/refresh", "Basic " + ToBase64("key:"),
                                   Json{{"token", session.at("refresh_token")}}.dump());
    // The refresh token has bought a new session token, whose 60 seconds count from the moved
    // clock.
    EXPECT_EQ(account(Json::parse(fresh.body)).status, 200);
    OwnBackend::now += 3600;
    EXPECT_EQ(backend
                  .Ask("POST", "/v2/account/session/refresh", "Basic " + ToBase64("key:"),
                       Json{{"token", session.at("refresh_token")}}.dump())
                  .status,
              401);
  }
  std::filesystem::remove_all(folder);
}

// Laid out and filled as the code did before the players were numbered, with the rows in another order than the ids.
void LayUnnumberedStore(const std::string& path, const std::vector<std::string>& ids) {
  // Needs at least two ids, since the second is deleted again. The table names no integer key, so
  // the rows have only SQLite's implicit numbers.
  server::Database database(path);
  database.Script(R"(
      CREATE TABLE users (
        id TEXT NOT NULL UNIQUE, username TEXT NOT NULL UNIQUE, device_hash TEXT NOT NULL UNIQUE,
        display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', created INTEGER, updated INTEGER);)");
  for (const std::string& id : ids) {
    // The hash is made as the login makes it, from the device id "device-of-" and the id, so that
    // a later login by that device can find the row. ?1 is bound once and used three times.
    database.Run(
        "INSERT INTO users (id, username, device_hash, display_name, created, updated) "
        "VALUES (?1, 'name-' || ?1, ?2, 'Player ' || ?1, 7, 7)",
        id, ToBase64Url(server::Sha256("device-of-" + id)));
  }
  // Leaves a hole in the numbering: "c", "gone", "a", "b" become rows 1 to 4, and 1, 3 and 4
  // remain.
  database.Run("DELETE FROM users WHERE id = ?", ids[1]);
}

// Opens the old store twice. The first start has to upgrade it, the second has to take the
// upgraded store as it is; both must find the three players by their devices.
TEST(OwnBackendTest, AStoreFromBeforeIsUpgradedInPlaceAndKeepsEveryPlayer) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("unnumbered-" + std::to_string(::getpid()));
  std::filesystem::create_directory(folder);
  const std::string path = folder / "backend.sqlite";
  LayUnnumberedStore(path, {"c", "gone", "a", "b"});
  for (int start = 0; start < 2; ++start) {
    OwnBackend backend(path);
    for (const std::string id : {"a", "b", "c"}) {
      const Json session = backend.LogIn("device-of-" + id);
      // A login that answers "created" would mean that the upgrade lost the player and a new
      // account took the place.
      EXPECT_FALSE(session.contains("created")) << id;
      const auto account = backend.Ask("GET", "/v2/account", "Bearer " + session.at("token").get<std::string>());
      EXPECT_THAT(account.body, HasSubstr(R"("display_name":"Player )" + id)) << account.body;
    }
    // The deleted player must not come back with the upgrade: the first start makes a new account
    // for the device, and the second start finds that one.
    EXPECT_EQ(backend.LogIn("device-of-gone").value("created", false), start == 0);
  }
  {
    // Opened directly only now that the backends in the loop above are gone.
    server::Store store(path, "secret", {});
    // All three were created at the same time, 7, so their order can come only from the rows: b,
    // a, c is the reverse of the order they were laid in, which shows that the upgrade kept it.
    EXPECT_THAT(store.accounts.Search("name-"), MatchesRegex("b name-b Player b\na name-a Player a\nc .*\n"));
    // SQLite lists one automatic index for each UNIQUE column of such a table. The old table had
    // three; two after the upgrade show that the device hash is no longer held unique, and that
    // nothing else was left behind on the table.
    EXPECT_EQ(store.database.Find("SELECT group_concat(name) FROM sqlite_schema WHERE tbl_name = 'users'"),
              "users,sqlite_autoindex_users_1,sqlite_autoindex_users_2");
  }
  std::filesystem::remove_all(folder);
}

// A table of requests with the status each must get. The cases run in order against one server,
// and none may change what a later one relies on.
TEST_F(BackendTest, BadRequestsGetTheirStatus) {
  const std::string key = BareHttpClient::ServerKeyAuthorization();
  const std::string token = "Bearer " + ann.token;
  const auto parts = Split(ann.token, ".");
  // A token has three parts joined by dots. This one puts bob's middle part between ann's first
  // and last, so the signature no longer fits what it signs.
  const std::string forged = "Bearer " + parts[0] + '.' + Split(bob.token, ".")[1] + '.' + parts[2];
  // This device must stay without an account: the login with create=false expects 404, and the one
  // with ann's user name has to get as far as the clash of names for its 409. Each login in the
  // table is refused, so none may make the account by the way.
  const std::string device = R"({"id":"device-of-eve"})";
  const std::string board = "/v2/leaderboard/Dicehaven_XP";
  const struct {
    int status;
    std::string method, target, authorization, body;
  } cases[] = {
      {401, "POST", kLogin, "", device},
      {401, "POST", kLogin, "Basic " + ToBase64("defaultkey:"), device},
      {400, "POST", kLogin, key, R"({"id":"short"})"},
      {400, "POST", kLogin, key, R"({"id":"with some spaces"})"},
      {400, "POST", kLogin, key, R"({"id":12345678901})"},
      {400, "POST", kLogin, key, R"({"id":"device-of-eve")"},
      {400, "POST", kLogin, key, std::string(100'000, '[') + std::string(100'000, ']')},
      {413, "POST", kLogin, key, std::string(2'000'000, ' ')},
      {404, "POST", "/v2/account/authenticate/device?create=false", key, device},
      {409, "POST", kLogin + ("&username=" + ann.username), key, device},
      {401, "POST", "/v2/account/session/refresh", key, Json{{"token", ann.token}}.dump()},
      {401, "GET", "/v2/account", key},
      {401, "GET", "/v2/account", forged},
      {401, "GET", "/v2/account", "Bearer " + ann.refresh_token},
      {401, "GET", "/ws?token=" + ann.refresh_token},
      {400, "GET", "/v2/user?ids=1%27%20OR%201", token},
      {400, "GET", "/v2/user?usernames=%ff%", token},
      {431, "GET", "/v2/user?ids=" + std::string(100'000, 'a'), token},
      {400, "POST", "/v2/friend?ids=" + ann.id, token},
      {400, "POST", "/v2/friend?usernames=nobody", token},
      {400, "GET", "/v2/friend?limit=1001", token},
      {400, "PUT", "/v2/storage", token, R"({"objects":[{"collection":"c","key":"k","value":"[]"}]})"},
      {400, "POST", "/v2/storage", token,
       R"({"object_ids":[{"collection":"c","key":"k","user_id":"00000000-0000-0000-0000-000000000000"}]})"},
      {400, "GET", "/v2/storage/UserData?limit=10", token},
      // A name is shown to other players and to the operator, whose terminal ESC, NUL or U+009B would drive.
      {400, "PUT", "/v2/account", token, Json{{"display_name", "ann\x1b[2J"}}.dump()},
      {400, "PUT", "/v2/account", token, Json{{"display_name", std::string("ann\0", 4)}}.dump()},
      {400, "PUT", "/v2/account", token, Json{{"display_name", "ann\u009b2J"}}.dump()},
      {400, "PUT", "/v2/account", token, Json{{"username", "ann\u0085"}}.dump()},
      {404, "GET", "/v2/leaderboard/Dicehaven_Nothing", token},
      {500, "POST", board, token, R"({"score":"-2"})"},
      {400, "POST", board, token, R"({"score":"99999999999999999999"})"},
      {404, "POST", "/v2/rpc/nothing", token, R"("")"},
      {400, "POST", "/v2/rpc/create_leaderboard", token, Json(R"({"leaderboard_id":"Other"})").dump()},
      {404, "GET", "/v2/nothing", token},
      {400, "GET", "two words", token},
  };
  for (const auto& bad : cases) {
    // A new connection for each case, so that one the server closes on a refusal does not decide
    // the next case.
    const auto answer = BareHttpClient(server.backend_port()).Ask(bad.method, bad.target, bad.authorization, bad.body);
    // The target and body are cut to 80 characters because some run to 100,000 characters and
    // more.
    EXPECT_EQ(answer.status, bad.status) << bad.target.substr(0, 80) << ' ' << bad.body.substr(0, 80);
    // Even a refusal made before a request reaches its handler, such as an oversized body or a
    // malformed request line, has to come in the same JSON shape.
    EXPECT_THAT(answer.body, AllOf(HasSubstr(R"("code":)"), HasSubstr(R"("message":)")));
  }
  // The whole log is compared, so a line written for any of the refusals above would fail here.
  EXPECT_EQ(server.LogText(), "adding chat listeners\nlisteners added\nCHAT SERVER CONNECTED\n");
}

TEST_F(BackendTest, ADisplayNameInAnyScriptIsKept) {
  // U+200C, the zero width non-joiner, is an ordinary part of Persian spelling. It is a format
  // character and not a control character, so a check that refuses controls has to let it through.
  const std::string name = "آنا\u200c‌ann";
  EXPECT_EQ(Ask(ann, "PUT", "account", {{"display_name", name}}).status, 200);
  EXPECT_EQ(server::TextAt(Call(ann, "GET", "account"), "/user/display_name"), name);
}

// The side stores are worth less than a server that starts: one that is overwritten or cut short is set aside and
// begun anew, with a line in the log. The accounts' store is not the server's to set aside: the start is refused, with
// the file and what to do.
TEST(DamagedStoreTest, ASideStoreIsSetAsideAndBegunAnewButTheAccountsStoreIsNot) {
  TestServer server;
  // A fixed seed, so that the damage is the same in each run.
  std::mt19937 random(7);
  // Stops the server first, as the file is replaced under it. After an overwriting round the
  // server begins a new store, and that is the file the next round cuts.
  const auto damage = [&](const std::string& path, bool cut) {
    server.Stop();
    // 4096 bytes is SQLite's default page size: the header stays readable while the pages it
    // speaks of are gone, a damage that a look at the header alone would miss.
    if (cut) return std::filesystem::resize_file(path, 4096);
    std::string noise(5000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    WritePrivateFile(path, noise);
  };
  for (const char* file : {"analytics.sqlite", "feedback.sqlite", "gifts.sqlite"}) {
    for (const bool cut : {false, true}) {
      const std::string path = server.data_folder() + "/" + file;
      SCOPED_TRACE(path + (cut ? " cut short" : " overwritten"));
      // Without this the file set aside in the round before would satisfy the check below even if
      // this round set nothing aside.
      std::filesystem::remove(path + ".damaged");
      damage(path, cut);
      EXPECT_NO_THROW(server.Start());
      EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
      EXPECT_THAT(server.LogText(), HasSubstr(path + " is damaged and set aside as " + path + ".damaged"));
    }
  }
  const std::string accounts = server.data_folder() + "/backend.sqlite";
  damage(accounts, false);
  // damage() has stopped the server, so the data folder is free for this start, which is expected
  // to end by itself with an error.
  const auto outcome = TestServer::Run({"--data", server.data_folder()});
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_THAT(outcome.output, AllOf(HasSubstr(accounts + " is damaged"), HasSubstr("backup"), HasSubstr(".recover")));
  // Refusing the start must also leave the accounts' file under its own name.
  EXPECT_FALSE(std::filesystem::exists(accounts + ".damaged"));
}

TEST_F(BackendTest, PastALimitACallIsRefusedInNakamasShapeAndLoggedOnce) {
  // Limits so small that each is met within a few calls. The accounts "one" and "two" below
  // already use up the two that an address may make.
  TestServer tight({"--accounts-per-address", "2", "--objects-per-player", "2", "--bytes-per-player", "120",
                    "--bytes-per-object", "80"});
  BareHttpClient http(tight.backend_port());
  const BarePlayer first = http.LogIn("one");
  http.LogIn("two");
  const std::string key = BareHttpClient::ServerKeyAuthorization();
  const auto log_in = [&](const char* device) { return http.Ask("POST", kLogin, key, Json{{"id", device}}.dump()); };
  const auto write = [&](const std::string& key, size_t bytes) {
    // The value {"v":""} is 8 characters long without its text, so the filling makes it exactly
    // `bytes` long. `bytes` must therefore be at least 8.
    const Json value = {{"v", std::string(bytes - 8, 'x')}};
    return http.Ask("PUT", "/v2/storage", "Bearer " + first.token, Json{{"objects", {Object(key, value)}}}.dump());
  };
  // The requests are sent while this table is built, from top to bottom, so each row depends on
  // those above it. For the writes: 81 is over the 80 an object may have; "a" takes 80 and is then
  // replaced by 60; "b" with 61 would make 121 of 120, with 60 it makes exactly 120; "c" would be
  // a third object of two.
  const struct {
    BareHttpClient::Answer answer;
    int status;
  } cases[] = {
      {log_in("device-of-eve"), 429},
      {log_in("device-of-mallory"), 429},
      // Logging in to an account that exists is no new account.
      {log_in("device-of-one"), 200},
      {write("a", 81), 429},
      {write("a", 80), 200},
      {write("a", 60), 200},
      {write("b", 61), 429},
      {write("b", 60), 200},
      {write("c", 10), 429},
  };
  for (const auto& [answer, status] : cases) {
    EXPECT_EQ(answer.status, status) << answer.body;
    if (status == 429) {
      EXPECT_THAT(answer.body, AllOf(HasSubstr(R"("code":8)"), HasSubstr(R"("message":)")));
    }
  }
  // Splitting at a phrase that occurs once gives two parts. Two logins and three writes were
  // refused, yet each kind may have only one line.
  const std::string log = tight.LogText();
  EXPECT_EQ(Split(log, "accounts this minute").size(), 2u) << log;
  EXPECT_EQ(Split(log, "is refused a write").size(), 2u) << log;
}

// Three connections at once: one that sends nothing, one that stops after the first of the 100
// bytes it announced, and one that has had its answer and rests between requests.
TEST_F(BackendTest, ASlowConnectionIsClosedAndHoldsUpNobody) {
  TestServer hasty({"--patience", "1"});
  Loopback mute(hasty.backend_port());
  Loopback slow(hasty.backend_port());
  slow.Send("POST /v2/storage HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");
  BareHttpClient resting(hasty.backend_port());
  resting.LogIn("ann");
  // These two wait until the server gives the connections up, and neither may get an answer.
  // Meanwhile the third lies idle, and its login afterwards must still work.
  EXPECT_EQ(mute.ReceiveAll(), "");
  EXPECT_EQ(slow.ReceiveAll(), "");
  resting.LogIn("bob");
}

TEST_F(BackendTest, StoragePermissionsAndVersionsHold) {
  const Json value = {{"Flag", "ir"}};
  // Read permission 2 lets everybody read, 0 nobody, not even the owner; without one only the
  // owner reads. Write permission 0 shuts the owner out as well.
  ASSERT_EQ(Write(ann, {Object("public", value, {{"permission_read", 2}}), Object("private", value),
                        Object("sealed", value, {{"permission_read", 0}, {"permission_write", 0}})}),
            200);
  EXPECT_EQ(Read(bob, "UserData", "public", ann.id), value);
  EXPECT_EQ(Read(bob, "UserData", "private", ann.id), nullptr);
  EXPECT_EQ(Read(ann, "UserData", "sealed", ann.id), nullptr);
  const std::string list = "storage/UserData/" + ann.id;
  EXPECT_EQ(Column(Call(bob, "GET", list + "?limit=100")["objects"], "/key"), "public");
  // Pages of one object each, in the order of the keys. The sealed object is left out of its
  // owner's listing too, so the second page is the last and has no cursor.
  const Json first = Call(ann, "GET", list + "?limit=1");
  const Json second = Call(ann, "GET", list + "?limit=1&cursor=" + server::TextAt(first, "/cursor"));
  EXPECT_EQ(Column(first["objects"], "/key") + ' ' + Column(second["objects"], "/key"), "private public");
  EXPECT_FALSE(second.contains("cursor"));

  const Json other = {{"Flag", "tr"}};
  // The private object could be written by itself, but the sealed one beside it refuses the whole
  // request. The read below shows that neither was changed.
  EXPECT_EQ(Write(ann, {Object("private", other), Object("sealed", other)}), 403);
  // The version "*" asks for the write only if the object does not exist yet, and it does.
  EXPECT_EQ(Write(ann, {Object("private", other, {{"version", "*"}})}), 400);
  // The user id in a write does not choose the owner: bob's request succeeds but lands in his own
  // storage, and ann's object keeps its value.
  EXPECT_EQ(Write(bob, {Object("private", other, {{"user_id", ann.id}})}), 200);
  EXPECT_EQ(Read(ann, "UserData", "private", ann.id), value);
  const Json version = {{"version", first["objects"][0]["version"]}};
  // The version in hand is still the current one, so the write goes through. It gives the object a
  // new version, which makes the same condition fail the second time.
  EXPECT_EQ(Write(ann, {Object("private", other, version)}), 200);
  EXPECT_EQ(Write(ann, {Object("private", value, version)}), 400);
}

// Six players get the scores 0, 10, 20, 30, 40 and 50, so that a player's index tells the score.
TEST_F(BackendTest, LeaderboardsRankAndCombineScores) {
  std::vector<BarePlayer> players;
  for (int i = 0; i < 6; ++i) {
    players.push_back(LogIn(std::to_string(i)));
    Call(players[i], "POST", "leaderboard/Dicehaven_MMRS2",
         {{"score", std::to_string(i * 10)}, {"metadata", "{\"a\":1}"}});
  }
  // Operator 0 leaves the choice to the board, and this board takes the latest score even when it
  // is lower: 50 becomes 15, behind 40, 30 and 20 and so fourth.
  const Json lowered = Call(players[5], "POST", "leaderboard/Dicehaven_MMRS2", {{"score", 15}, {"operator", 0}});
  EXPECT_EQ(Column(Json::array({lowered}), "/rank"), "4");
  // The second score came without metadata, and that must not wipe what the first one stored.
  EXPECT_EQ(lowered["metadata"], "{\"a\":1}");

  server.Restart();
  const Json top = Call(ann, "GET", "leaderboard/Dicehaven_MMRS2?limit=10&owner_ids=" + players[1].id);
  // The sixth record has the score 0, which reads as an empty text and leaves only the space at
  // the end.
  EXPECT_EQ(Column(top["records"], "/score"), "40 30 20 15 10 ");
  EXPECT_EQ(top["records"][0]["username"], players[4].username);
  EXPECT_EQ(Column(top["owner_records"], "/rank"), "5");
  // The ranks of a window around one owner. It is centred where it can be, and shifted at either
  // end of the board so that it stays full: with a limit of 3 the first gets 1 2 3 and the last 4
  // 5 6. An owner without a record gets none.
  const auto around = [&](const BarePlayer& owner, const char* limit) {
    return Column(Call(ann, "GET", "leaderboard/Dicehaven_MMRS2/owner/" + owner.id + "?limit=" + limit)["records"],
                  "/rank");
  };
  EXPECT_EQ(around(players[2], "1"), "3");
  EXPECT_EQ(around(players[2], "3"), "2 3 4");
  EXPECT_EQ(around(players[4], "3"), "1 2 3");
  EXPECT_EQ(around(players[0], "3"), "4 5 6");
  EXPECT_EQ(around(ann, "3"), "");

  Procedure("create_leaderboard",
            R"({"leaderboard_id":"Dicehaven_Weekly","sort_order":"desc","_operator":"incr","reset":"0 0 * * 1"})");
  // Each row builds on the score left by the row above. Operator 0 means the board's own rule,
  // which adds here: 5, then 12. Operator 1 keeps the better score: 12 stays against 3 and yields
  // to 20. Operator 4 subtracts, 20 - 6 = 14, and operator 2 sets 1. Taking 9 from 1 stops at 0,
  // which again reads as an empty text.
  for (const auto& [combine, given, expected] :
       {std::tuple{0, 5, "5"}, {0, 7, "12"}, {1, 3, "12"}, {1, 20, "20"}, {4, 6, "14"}, {2, 1, "1"}, {4, 9, ""}}) {
    const Json record = Call(ann, "POST", "leaderboard/Dicehaven_Weekly", {{"score", given}, {"operator", combine}});
    EXPECT_EQ(server::TextAt(record, "/score"), expected);
  }
}

TEST_F(BackendTest, FriendsAreInvitedAndAcceptedWithNotificationsAndRemovedWithout) {
  BareHttpClient socket(server.backend_port());
  // Bob's socket stays open to the end of the test. It receives his notifications, and it is what
  // makes him show as online.
  ASSERT_EQ(socket.Upgrade(bob.token), 101);
  socket.SendText(R"({"cid":"7","ping":{}})");
  EXPECT_EQ(socket.NextText(), R"({"cid":"7","pong":{}})");
  // State 0 is a friend, 1 an invitation sent and 2 an invitation received, each as seen by the
  // player who asks. It looks at the first friend only, which is enough with one pair.
  const auto state = [&](const BarePlayer& player) {
    return Call(player, "GET", "friend?limit=100")["friends"][0]["state"];
  };

  Call(ann, "POST", "friend?usernames=" + bob.username);
  // The same invitation once more, this time by id. It must succeed without a second notification:
  // bob's list holds just one below, and his socket has no further frame before the pong.
  Call(ann, "POST", "friend?ids=" + bob.id);
  const Json pushed = Json::parse(socket.NextText())["notifications"]["notifications"][0];
  EXPECT_EQ(pushed["code"], -2);
  EXPECT_EQ(pushed["sender_id"], ann.id);
  EXPECT_EQ(pushed["content"], (Json{{"username", ann.username}}.dump()));
  EXPECT_EQ(state(ann), 1);
  EXPECT_EQ(state(bob), 2);

  Call(bob, "POST", "friend?ids=" + ann.id);
  EXPECT_EQ(state(ann), 0);
  EXPECT_EQ(Call(ann, "GET", "friend")["friends"][0]["user"]["online"], true);
  // Ann has no socket open, so the news that she was accepted is read from the list of kept
  // notifications.
  EXPECT_EQ(Call(ann, "GET", "notification?limit=100")["notifications"][0]["code"], -3);

  // A removal is silent, as on Nakama: the next frame on the socket is the answer to a ping.
  Call(ann, "DELETE", "friend?ids=" + bob.id);
  // An empty list is answered as an object without the "friends" member.
  EXPECT_EQ(Call(bob, "GET", "friend"), Json::object());
  socket.SendText(R"({"cid":"8","ping":{}})");
  EXPECT_EQ(socket.NextText(), R"({"cid":"8","pong":{}})");

  // The notification belongs to bob. Ann's request to delete it is answered with 200 but removes
  // nothing; the same request from bob does.
  const std::string deletion = "notification?ids=" + pushed["id"].get<std::string>();
  Call(ann, "DELETE", deletion);
  const Json kept = Call(bob, "GET", "notification?limit=100")["notifications"];
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0]["code"], -2);
  Call(bob, "DELETE", deletion);
  EXPECT_FALSE(Call(bob, "GET", "notification?limit=100").contains("notifications"));
}

// Players know each other by the names they see: one that is no user name finds the one account that shows it.
TEST_F(BackendTest, AFriendIsFoundByADisplayNameThatOneAccountAloneHolds) {
  const BarePlayer cy = LogIn("cy");
  const BarePlayer dee = LogIn("dee");
  Call(bob, "PUT", "account", {{"display_name", "Bahram"}});
  Call(cy, "PUT", "account", {{"display_name", "Twin"}});
  Call(dee, "PUT", "account", {{"display_name", "Twin"}});
  // The ids of those ann has invited, which show whether a refused request left an invitation
  // behind.
  const auto invited = [&] { return Column(Call(ann, "GET", "friend?limit=100")["friends"], "/user/id"); };

  // A name that two accounts show is refused just like one that nobody shows, rather than picking
  // one of the two.
  EXPECT_EQ(Ask(ann, "POST", "friend?usernames=Twin").status, 400);
  EXPECT_EQ(Ask(ann, "POST", "friend?usernames=Nobody").status, 400);
  EXPECT_EQ(invited(), "");
  Call(ann, "POST", "friend?usernames=Bahram");
  EXPECT_EQ(invited(), bob.id);
  EXPECT_EQ(Call(bob, "GET", "friend")["friends"][0]["state"], 2);

  // The name as a Persian keyboard types it, found as an Arabic one types it, in other digits: "کاوه علی۷" as "كاوه
  // علي٧".
  Call(cy, "PUT", "account", {{"display_name", "\u06A9\u0627\u0648\u0647 \u0639\u0644\u06CC\u06F7"}});
  // Three letters or digits differ in code point though they look alike or mean the same: kaf
  // U+0643 for U+06A9, yeh U+064A for U+06CC, and the digit seven U+0667 for U+06F7.
  const std::string arabic = "\u0643\u0627\u0648\u0647 \u0639\u0644\u064A\u0667";
  std::string query;
  // Percent-encodes each byte of the UTF-8 text: U+0643 becomes %D9%83. The byte is unsigned
  // because these are above 0x7F and would be negative where char is signed.
  for (const unsigned char byte : arabic) query += fmt::format("%{:02X}", byte);
  Call(ann, "POST", "friend?usernames=" + query);
  EXPECT_THAT(invited(), testing::HasSubstr(cy.id));
}

TEST_F(BackendTest, TellsTheTimeInMilliseconds) {
  const int64_t before = std::time(nullptr);
  const int64_t told = Procedure("get_time", "").at("server_time").get<int64_t>() / 1000;
  // The upper end has a second to spare, as the two clocks are not read at the same moment and
  // both are cut to whole seconds.
  EXPECT_THAT(told, AllOf(testing::Ge(before), testing::Le(std::time(nullptr) + 1)));
}

// The clock runs on from the time set, and a restart with another time starts it there instead.
TEST(ClockTest, StartsAtTheSetTimeAndRunsOn) {
  constexpr int64_t kFridayNight = 1'804'289'400;  // 2027-03-05 23:30:00
  const int64_t started = std::time(nullptr);
  TestServer server({"--clock", "2027-03-05 23:30:00"});
  // Logs in anew each time, so that the token always comes from the run, and the clock, that is
  // being asked.
  const auto time_now = [&server] {
    BareHttpClient http(server.backend_port());
    const BarePlayer ann = http.LogIn("ann");
    const auto answer = http.Ask("POST", "/v2/rpc/get_time", "Bearer " + ann.token, R"("")");
    return Json::parse(Json::parse(answer.body).at("payload").get<std::string>()).at("server_time").get<int64_t>();
  };
  const int64_t first = time_now() / 1000;
  // The clock may have run on by no more than the time since just before the server was started,
  // and a second for rounding.
  EXPECT_THAT(first, AllOf(testing::Ge(kFridayNight), testing::Le(kFridayNight + std::time(nullptr) - started + 1)));
  // Longer than a second, so that the time in whole seconds must have moved.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_GT(time_now() / 1000, first);

  server.Stop();
  server.Start({"--clock", "2027-03-04 00:00:00"});
  // 47.5 hours earlier. The second start thus sets the clock back behind times that the first run
  // has already stored, and logging in must still work.
  constexpr int64_t kThursdayMorning = kFridayNight - 171'000;  // 2027-03-04 00:00:00
  EXPECT_THAT(time_now() / 1000, AllOf(testing::Ge(kThursdayMorning), testing::Le(kThursdayMorning + 5)));
}

// Tests that stop a server expect nothing to answer at its ports, while servers of other tests start beside them.
TEST(StoppedServer, KeepsItsPortsShutToOthersUntilItStartsAgain) {
  TestServer server;
  const std::vector<uint16_t> ports = {server.backend_port(), server.room_port()};
  // Binds without SO_REUSEADDR and on all addresses, so it fails if any socket holds the port,
  // even one that does not listen. Together with the refused connection this tells a port that is
  // held but silent from one that is free.
  const auto is_free = [](uint16_t port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_ANY)}};
    const bool bound = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return bound;
  };
  for (const bool killed : {false, true}) {
    // A stop and a kill end the process in different ways, but the ports have to stay reserved
    // after both.
    killed ? server.Kill() : server.Stop();
    for (const uint16_t port : ports) {
      EXPECT_THROW(Loopback{port}, std::system_error) << port << (killed ? " killed" : " stopped");
      EXPECT_FALSE(is_free(port)) << port << (killed ? " killed" : " stopped");
    }
    server.Start();
    // Addresses handed out before the stop must still hold, so the new start has to get the very
    // same ports.
    EXPECT_EQ(std::vector<uint16_t>({server.backend_port(), server.room_port()}), ports);
    EXPECT_FALSE(BareHttpClient(server.backend_port()).LogIn("ann").token.empty());
  }
}

TEST(ClockTest, RefusesATimeThatIsNotOneOfTheCalendar) {
  const std::string spare = std::filesystem::temp_directory_path() / ("clock-" + std::to_string(::getpid()));
  // In turn: a day that 2027 does not have, an hour past 23, fields without their leading zeros,
  // and no time at all. The answer has to name the form that is expected.
  for (const char* clock : {"2027-02-29 10:00:00", "2027-03-05 24:00:00", "2027-3-5 10:00:00", "Friday"}) {
    const auto outcome = TestServer::Run({"--data", spare, "--clock", clock});
    EXPECT_NE(outcome.exit_code, 0) << clock;
    EXPECT_THAT(outcome.output, HasSubstr("yyyy-MM-dd HH:mm:ss")) << clock;
  }
}

// The same cases run under Lua against the Nakama module, so that both backends answer the game alike, in code and
// message: procedures, and a player's write and listing of storage.
TEST_F(BackendTest, TheSharedCasesAreAnsweredAsTheNakamaModuleAnswersThem) {
  const Json cases = server::ReadJsonFile(NAKAMA_TEST_DIR "/cases.json");
  for (const Json& each : cases) {
    std::string payload = each.value("payload", "");
    // Builds an id of an exact length in bytes, for cases at the edge of a limit: 40 gives the 10
    // of the prefix and 30 times "x". A case must ask for at least the length of the prefix, since
    // the subtraction is unsigned.
    if (each.contains("id_bytes")) {
      const std::string prefix = "Dicehaven_";
      payload =
          Json{{"leaderboard_id", prefix + std::string(each["id_bytes"].get<size_t>() - prefix.size(), 'x')}}.dump();
    }
    BareHttpClient::Answer answer;
    std::string what;
    if (each.contains("procedure")) {
      what = each["procedure"].get<std::string>() + ' ' + payload;
      answer = Ask(ann, "POST", "rpc/" + each["procedure"].get<std::string>(), payload);
    } else if (each.contains("write")) {
      what = "a write of " + each["write"].dump();
      answer = Ask(ann, "PUT", "storage", {{"objects", Json::array({each["write"]})}});
    } else {
      what = "a listing of " + each["list"].get<std::string>();
      answer = Ask(ann, "GET", "storage/" + each["list"].get<std::string>() + "?limit=100");
    }
    const Json body = Json::parse(answer.body);
    // An expected error is compared by the code and message in the body and not by the HTTP
    // status. A case without a code is compared through the answer's payload, so it has to be a
    // procedure.
    if (each.contains("code")) {
      EXPECT_EQ(body.value("code", Json()), each["code"]) << what;
      EXPECT_EQ(body.value("message", Json()), each["message"]) << what;
    } else {
      ASSERT_EQ(answer.status, 200) << what << ": " << answer.body;
      EXPECT_EQ(Json::parse(body["payload"].get<std::string>()), each["answer"]) << what;
    }
  }
}

// Defaults that depend on the server's address are worked out anew at a start, while whatever the
// operator set or deleted stays as it was left.
TEST_F(BackendTest, TitleDataFollowsTheAddressesExceptWhereTheOperatorHasSpoken) {
  EXPECT_EQ(Read(ann, "TitleData", "Dicehaven", nullptr)["FlagsURL"], server.backend_url() + "/flags/");
  server.Admin({"title", "set", "AdminMessage", "12-Hello there|v0"});
  server.Admin({"title", "delete", "BetAllowed"});
  server.Admin({"title", "set", "GameVariant", "0.0.0-B"});
  server.Admin({"title", "reset", "GameVariant"});
  server.Stop();
  // Given while the server is stopped: the command has to work then too, and the next start has to
  // honour it.
  server.Admin({"title", "set", "FlagsDot", ""});

  server.Start({"--public-host", "tavern.example"});
  const Json title = Read(ann, "TitleData", "Dicehaven", nullptr);
  EXPECT_EQ(title["TransferToMirror"], "tavern.example_" + std::to_string(server.room_port()) + "_Tcp");
  EXPECT_EQ(title["AdminMessage"], "12-Hello there|v0");
  // A reset gives the key back to the defaults, unlike a deletion, which keeps it away even after
  // a restart.
  EXPECT_EQ(title["GameVariant"], "0.0.0-A");
  EXPECT_EQ(title["FlagsDot"], "");
  EXPECT_FALSE(title.contains("BetAllowed"));
  // The same data is served under a second key, and to an owner given as a text as well as a null
  // one.
  EXPECT_EQ(Read(ann, "TitleData", "Dicehaven_TitleData", ""), title);
}

TEST_F(BackendTest, TheOperatorEditsAPlayersDataAndStatistics) {
  Write(ann, {Object("Dicehaven", {{"Flag", "ir"}, {"Mute", "x"}})});
  // The commands take a player by id or by user name; both are used here. The listing gives one
  // "key=value" line for each key.
  server.Admin({"data", "set", ann.id, "Granted", "Credit-500-7"});
  server.Admin({"data", "delete", ann.username, "Mute"});
  EXPECT_EQ(server.Admin({"data", "get", ann.id}), "Flag=ir\nGranted=Credit-500-7");

  // A statistic is kept as text in a record that others can read, and MMRS2 also has to reach the
  // leaderboard of that name.
  server.Admin({"stat", "set", ann.id, "MMRS2", "1200"});
  server.Admin({"stat", "set", ann.id, "Lootbox", "-21"});
  EXPECT_EQ(Read(bob, "Statistic", "Dicehaven", ann.id), (Json{{"MMRS2", "1200"}, {"Lootbox", "-21"}}));
  EXPECT_EQ(Column(Call(bob, "GET", "leaderboard/Dicehaven_MMRS2")["records"], "/score"), "1200");
  EXPECT_THAT(server.Admin({"players", ann.username}), StartsWith(ann.id));

  // In turn: a score that is no number, a player who does not exist, a value left out, and a
  // command that is not known.
  for (const TestServer::Words& refused : std::vector<TestServer::Words>{
           {"stat", "set", ann.id, "XP", "many"}, {"data", "get", "nobody"}, {"title", "set", "Key"}, {"dance"}}) {
    EXPECT_THROW(server.Admin(refused), std::runtime_error) << refused[0];
  }
  const std::string console = server::TextAt(server::ReadJsonFile(server.data_folder() + "/console.json"), "/url");
  // The URL splits at its colons into scheme, host and port, so the port is the third part. The
  // console listens for commands there, and a wrong token must not get one through.
  EXPECT_EQ(BareHttpClient(std::stoi(Split(console, ":")[2])).Ask("POST", "/", "Bearer guess", R"(["players"])").status,
            401);
}

// What only the operator may set lies in a record of the player's that the player reads and cannot write.
TEST_F(BackendTest, NoPlayerWritesTheOperatorRecord) {
  const Json forged = {{"Granted", "Credit-9000-1"}, {"Moderator", "1"}};
  EXPECT_EQ(Write(ann, {Object("Operator", forged)}), 403) << "not even before the operator has made it";
  // The same keys in the player's own record are only data: the write succeeds and grants nothing,
  // as the read of the operator's record below shows.
  EXPECT_EQ(Write(ann, {Object("Dicehaven", forged)}), 200) << "the game pays no heed to these";

  // One command serves both records and sorts by key: Granted and DelPrefs go to the operator's
  // record, Flag to the player's own.
  server.Admin({"data", "set", ann.username, "Granted", "Credit-500-7"});
  server.Admin({"data", "set", ann.username, "DelPrefs", "1"});
  server.Admin({"data", "set", ann.username, "Flag", "ir"});
  const Json record = {{"Granted", "Credit-500-7"}, {"DelPrefs", "1"}};
  EXPECT_EQ(Read(ann, "UserData", "Operator", ann.id), record);
  EXPECT_EQ(Read(bob, "UserData", "Operator", ann.id), Json());
  EXPECT_EQ(Read(ann, "UserData", "Dicehaven", ann.id).value("Flag", ""), "ir");
  EXPECT_EQ(Write(ann, {Object("Operator", forged)}), 403);
  EXPECT_EQ(Write(ann, {Object("Operator", forged, {{"version", "*"}})}), 403);

  // The one way in which a player changes this record: removing keys from it. The list is wrapped
  // twice, as JSON text within a JSON string.
  const auto remove = [&](const BarePlayer& player, Json keys) {
    return Ask(player, "POST", "rpc/remove_operator_keys", Json(Json{{"keys", keys}}.dump())).status;
  };
  // Refused because of Moderator, which is not the player's to remove. Its absence is not the
  // reason, since bob may name keys he does not have. Granted, named beside it, must stay too.
  EXPECT_EQ(remove(ann, {"Granted", "Moderator"}), 400);
  // A bare text is not a list of keys.
  EXPECT_EQ(remove(ann, "Granted"), 400);
  EXPECT_EQ(remove(bob, {"Granted", "DelPrefs"}), 200);
  EXPECT_EQ(Read(ann, "UserData", "Operator", ann.id), record) << "only the caller's own record";
  EXPECT_EQ(remove(ann, {"Granted"}), 200);
  EXPECT_EQ(Read(ann, "UserData", "Operator", ann.id), (Json{{"DelPrefs", "1"}}));
}

// Who moderates is public, so that a muted player can believe the mute; the rest of the record is the player's own.
TEST_F(BackendTest, OthersReadOnlyTheBadgesOfTheOperatorRecord) {
  server.Admin({"data", "set", ann.username, "Moderator", "1"});
  server.Admin({"data", "set", ann.username, "Mute", "Perm|spam"});
  // The same object reads differently for each reader: bob gets the badge alone, ann the whole
  // record with her mute.
  EXPECT_EQ(Read(bob, "UserData", "Operator", ann.id), (Json{{"Moderator", "1"}}));
  EXPECT_EQ(Read(ann, "UserData", "Operator", ann.id), (Json{{"Moderator", "1"}, {"Mute", "Perm|spam"}}));
  server.Admin({"data", "delete", ann.username, "Moderator"});
  EXPECT_EQ(Read(bob, "UserData", "Operator", ann.id), Json()) << "a record without badges shows nothing";
}

// Half the writers store objects and half make accounts, whose devices must still find them.
TEST_F(BackendTest, EveryAcknowledgedWriteAndAccountSurvivesAKill) {
  constexpr int kWriters = 8;
  std::atomic<int> total = 0;
  // Sized before the threads start and never resized, so each writer can append to its own inner
  // list without a lock.
  std::vector<std::vector<std::string>> acknowledged(kWriters);
  const auto key = [](int writer, size_t number) { return std::to_string(writer) + '-' + std::to_string(number); };
  const auto makes_accounts = [](int writer) { return writer % 2 == 1; };
  {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
      writers.emplace_back([&, writer, http = BareHttpClient(server.backend_port())]() mutable {
        try {
          for (std::vector<std::string>& done = acknowledged[writer];; ++total) {
            // The next number is the length of the list, so an entry's place gives back its key
            // when the results are checked.
            const std::string name = key(writer, done.size());
            if (makes_accounts(writer)) {
              // Noted only once the answer is in. A write under way at the kill may be kept or
              // lost, and so is not checked.
              done.push_back(http.LogIn(name).id);
              continue;
            }
            const Json objects = {{"objects", Json::array({Object(name, {{"n", done.size()}})})}};
            // Inside the lambda a failed assertion ends only this writer; the loop below notices
            // it through HasFailure and stops waiting.
            ASSERT_EQ(http.Ask("PUT", "/v2/storage", "Bearer " + ann.token, objects.dump()).status, 200);
            done.push_back(name);
          }
        } catch (const std::runtime_error&) {
          // The server is gone.
        }
      });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits until 800 answers are in, so that the kill falls in the middle of steady writing. The
    // deadline keeps a server that hangs from hanging the test.
    while (total < 800 && !HasFailure() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Must come before the scope ends: the writers run until their connection fails, and the end
    // of the scope joins them.
    server.Kill();
    ASSERT_GE(total, 800) << "the writers stopped early";
  }
  server.Start();
  BareHttpClient http(server.backend_port());
  for (int writer = 0; writer < kWriters; ++writer) {
    ASSERT_GT(acknowledged[writer].size(), 0U) << writer;
    for (size_t number = 0; number < acknowledged[writer].size(); ++number) {
      if (makes_accounts(writer)) {
        // A lost account would not fail the login but be made anew, with another id; hence the
        // comparison.
        ASSERT_EQ(http.LogIn(key(writer, number)).id, acknowledged[writer][number]);
      } else {
        ASSERT_EQ(Read(ann, "UserData", key(writer, number), ann.id), (Json{{"n", number}}));
      }
    }
  }
}

TEST_F(BackendTest, AStartThatCannotWorkSaysWhyInOneLine) {
  const std::string spare = server.data_folder() + "/spare";
  const std::string taken = std::to_string(server.room_port());
  // The running fixture supplies the obstacles: its room port is in use and its data folder is
  // held. Port 0 lets the system choose, so that only the port under test can clash.
  const std::pair<TestServer::Words, const char*> cases[] = {
      {{"--data", spare, "--backend-port", taken, "--room-port", "0"}, "Address already in use"},
      {{"--data", spare, "--backend-port", "0", "--room-port", taken}, "Address already in use"},
      {{"--data", server.data_folder() + "/secret/below"}, "cannot write to"},
      {{"--data", server.data_folder()}, "another server"},
      {{"--data", spare, "--country", "QQ"}, "QQ is not"},
  };
  for (const auto& [arguments, reason] : cases) {
    const auto outcome = TestServer::Run(arguments);
    EXPECT_EQ(outcome.exit_code, 1);
    // The pattern must match the whole output, so a second line or a missing line end fails.
    EXPECT_THAT(outcome.output, AllOf(HasSubstr(reason), MatchesRegex("[^\n]*\n")));
  }
}

// A small disk of its own, which only a process that may mount one can have.
TEST(FullDiskTest, IsAnswered507InTheShapeOfEveryErrorAndLogged) {
  const SmallDisk disk(1 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small disk here";
  std::vector<std::string> log;
  // The handler appends to a local list, so the old one must be put back before that list goes.
  // The list has no lock and is read only after the backend has ended.
  const LogHandler before = Log::SetHandler([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
  std::vector<server::HttpResponse> answers;
  {
    // The limit on an object is raised to 1 MB so that the disk, and not the limit, refuses the
    // 100 KB objects.
    server::Backend backend(disk.path() + "/backend.sqlite", "secret",
                            {.server_key = "key", .limits = {.bytes_per_object = 1 << 20}});
    const auto ask = [&](std::string target, std::string authorization, std::string body, const char* method = "POST") {
      std::promise<server::HttpResponse> answer;
      backend.Serve({method, std::move(target), std::move(authorization), std::move(body)},
                    [&answer](server::HttpResponse response) { answer.set_value(std::move(response)); });
      return answer.get_future().get();
    };
    const auto login = ask(kLogin, "Basic " + ToBase64("key:"), R"({"id":"device-of-ann"})");
    const std::string token = "Bearer " + server::TextAt(Json::parse(login.body), "/token");
    const Json big = {{"objects", {Object("Big", {{"text", std::string(100'000, 'x')}})}}};
    // Thirty objects of 100 KB are about three times the size of the disk, so one has to fail, and
    // the loop stops there.
    for (int i = 0; i < 30 && (answers.empty() || answers.back().status == 200); ++i) {
      // Each object gets a key of its own, Big0, Big1 and so on, because writing the same key
      // again would replace the old value and need little new room. The filling contains no "Big",
      // so only the key changes.
      answers.push_back(ask("/v2/storage", token, ReplaceAll(big.dump(), "Big", "Big" + std::to_string(i)), "PUT"));
    }
  }
  Log::SetHandler(before);

  ASSERT_EQ(answers.back().status, 507);
  EXPECT_EQ(Json::parse(answers.back().body), (Json{{"code", 8}, {"message", "The server's disk is full"}}));
  EXPECT_THAT(Join(log, "\n"), HasSubstr("disk is full"));
}

TEST_F(BackendTest, ServesItsCountryAndOnlyTwoLetterFlags) {
  // The country is given in small letters and answered in capitals.
  TestServer persian({"--country", "ir"});
  BareHttpClient http(persian.backend_port());
  EXPECT_EQ(Json::parse(http.Ask("GET", "/country").body),
            (Json{{"success", true}, {"ip", "127.0.0.1"}, {"country", "Iran"}, {"country_code", "IR"}}));
  // Small and capital letters both work, and the ending may be left out. The answer is known to be
  // an image by the first bytes of each PNG file.
  for (const std::string name : {"tr.png", "US.png", "es"}) {
    EXPECT_THAT(http.Ask("GET", "/flags/" + name).body, StartsWith("\x89PNG")) << name;
  }
  // Only two plain letters of a known country get a file. A longer name, a path that leaves the
  // folder, even one that leads to a flag, and "us" with its first letter percent-encoded are all
  // answered with 404.
  for (const std::string name :
       {"", "qq.png", "UNKNOWN.png", "_basque.png", "../iso-flags-png-320x240/us.png", "%75s"}) {
    EXPECT_EQ(http.Ask("GET", "/flags/" + name).status, 404) << name;
  }
}

}  // namespace backend_test
}  // namespace dicehaven
