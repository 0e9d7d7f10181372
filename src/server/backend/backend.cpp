/*
 * Carries an HTTP request from the network's thread to its answer. Serve parses the address, finds
 * the route in a fixed table, checks the credential and the body, then submits a job. The job's
 * work runs the route's handler inside the database transaction, and its done sends the answer
 * once the commit is over. An Exchange held by shared pointer takes the call through these stages,
 * which use it one after the other. An exception on the way is turned into a status and a JSON
 * body by RefusalOf.
 */
#include "server/backend/backend.h"

#include "base/base64.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "server/backend/committer.h"
#include "server/backend/procedures.h"
#include "server/backend/store.h"
#include "server/crypto.h"

namespace dicehaven::server {
namespace {

enum class Access { ServerKey, Session };

struct Route {
  std::string_view method;
  // Below "/v2/"; each "*" is an argument of the call.
  std::string_view path;
  // On the database's thread.
  Json (*answer)(Store&, const Call&);
  // A route that names no access asks for a player's session, so leaving it out of a table entry
  // never opens the route to the server key alone.
  Access access = Access::Session;
  // Before the database's thread takes the call, the work that needs no database.
  void (*prepare)(Store&, Call&) = nullptr;
  // After the commit: what the client is sent, from what the answer found.
  Json (*finish)(Store&, const Call&, Json found) = nullptr;
};

// Makes a plain function out of a part of the store and one of its methods, so that the table can
// hold handlers of different classes as one pointer type, and as constants.
template <auto kPart, auto kMethod>
Json To(Store& store, const Call& call) {
  return (store.*kPart.*kMethod)(call);
}

Json ToProcedure(Store& store, const Call& call) { return CallProcedure(call, store); }

void PrepareLogin(Store&, Call& call) { Accounts::PrepareLogin(call); }
void PrepareRefresh(Store& store, Call& call) { store.accounts.PrepareRefresh(call); }
Json IssueSession(Store& store, const Call& call, Json account) {
  return store.accounts.IssueSession(account, call.now);
}

constexpr Route kRoutes[] = {
    {"POST", "account/authenticate/device", To<&Store::accounts, &Accounts::AuthenticateDevice>, Access::ServerKey,
     PrepareLogin, IssueSession},
    {"POST", "account/session/refresh", To<&Store::accounts, &Accounts::RefreshSession>, Access::ServerKey,
     PrepareRefresh, IssueSession},
    {"GET", "account", To<&Store::accounts, &Accounts::GetAccount>},
    {"PUT", "account", To<&Store::accounts, &Accounts::UpdateAccount>},
    {"GET", "user", To<&Store::accounts, &Accounts::GetUsers>},
    {"POST", "storage", To<&Store::storage, &Storage::Read>},
    {"PUT", "storage", To<&Store::storage, &Storage::Write>},
    // The owner in the path, as the game asks, or in the query, as the official clients do.
    {"GET", "storage/*", To<&Store::storage, &Storage::List>},
    {"GET", "storage/*/*", To<&Store::storage, &Storage::List>},
    {"POST", "leaderboard/*", To<&Store::leaderboards, &Leaderboards::WriteRecord>},
    {"GET", "leaderboard/*", To<&Store::leaderboards, &Leaderboards::ListRecords>},
    {"GET", "leaderboard/*/owner/*", To<&Store::leaderboards, &Leaderboards::ListRecordsAroundOwner>},
    {"POST", "friend", To<&Store::friends, &Friends::Add>},
    {"DELETE", "friend", To<&Store::friends, &Friends::Delete>},
    {"GET", "friend", To<&Store::friends, &Friends::List>},
    {"GET", "notification", To<&Store::notifications, &Notifications::List>},
    {"DELETE", "notification", To<&Store::notifications, &Notifications::Delete>},
    {"POST", "rpc/*", ToProcedure},
    {"GET", "rpc/*", ToProcedure},
};

// The arguments in a path, when it is the route's.
std::optional<std::vector<std::string>> MatchRoute(const Route& route, const std::vector<std::string>& path) {
  const auto pattern = Split(route.path, "/");
  if (path.size() != pattern.size() + 1 || path[0] != "v2") return std::nullopt;
  std::vector<std::string> arguments;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == "*") {
      arguments.push_back(path[i + 1]);
    } else if (pattern[i] != path[i + 1]) {
      return std::nullopt;
    }
  }
  return arguments;
}

// Fills in the call's arguments as well. The route returned lives in the static table, which is
// why a job may keep a reference to it after Serve has returned.
const Route& FindRoute(std::string_view method, Call& call) {
  for (const Route& route : kRoutes) {
    if (route.method != method) continue;
    if (auto arguments = MatchRoute(route, call.target.path)) {
      call.arguments = std::move(*arguments);
      return route;
    }
  }
  // A path that is known under another method is told apart from an unknown one: DELETE on
  // "account" is refused with 501, a path that no route has with 404.
  if (std::ranges::any_of(kRoutes,
                          [&](const Route& route) { return MatchRoute(route, call.target.path).has_value(); })) {
    throw ApiError(ErrorCode::Unimplemented, "Method Not Allowed");
  }
  throw ApiError(ErrorCode::NotFound, "Not Found");
}

// The scheme is passed with its trailing space. A missing header and one of another scheme both
// give the empty text, which the callers treat as no credential. The result points into the
// header's text and must not outlive it.
std::string_view Credential(std::string_view authorization, std::string_view scheme) {
  return authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : "";
}

// Basic authorization carries "key:password" in Base64, and just the part before the first colon
// is compared. Without a colon, find gives npos and the whole text counts as the key. Text that
// does not decode is answered like a missing key.
void RequireServerKey(std::string_view authorization, std::string_view key) {
  const std::string pair = FromBase64(Credential(authorization, "Basic ")).value_or("");
  if (pair.empty()) throw ApiError(ErrorCode::Unauthenticated, "Server key required");
  if (!SameSecret(pair.substr(0, pair.find(':')), key))
    throw ApiError(ErrorCode::Unauthenticated, "Server key invalid");
}

std::string RequirePlayer(const Backend& backend, std::string_view token) {
  auto player = backend.PlayerOf(token);
  if (!player) throw ApiError(ErrorCode::Unauthenticated, token.empty() ? "Auth token required" : "Auth token invalid");
  return std::move(*player);
}

// Logging in takes the server key, and every other call a player's session, whose player makes the call.
void Authorize(const Backend& backend, const Route& route, std::string_view authorization, std::string_view server_key,
               Call& call) {
  if (route.access == Access::ServerKey) return RequireServerKey(authorization, server_key);
  call.user_id = RequirePlayer(backend, Credential(authorization, "Bearer "));
}

// A call without a body is read as JSON null, which Fields accepts as an object without members,
// so handlers need no case of their own for it.
Json RequireJsonBody(std::string_view body) {
  auto json = ParseJson(body.empty() ? "null" : body);
  Require(json.has_value(), "The body is not valid JSON.");
  return std::move(*json);
}

constexpr int kInsufficientStorage = 507;

// A status given with the error wins over the one its code implies. Codes without a case, such as
// FailedPrecondition and Unavailable, become 500.
int HttpStatus(const ApiError& error) {
  if (error.status != 0) return error.status;
  switch (error.code) {
    case ErrorCode::Invalid: return 400;
    case ErrorCode::Unauthenticated: return 401;
    case ErrorCode::NotFound: return 404;
    case ErrorCode::PermissionDenied: return 403;
    case ErrorCode::AlreadyExists: return 409;
    case ErrorCode::ResourceExhausted: return 429;
    case ErrorCode::Unimplemented: return 501;
    default: return 500;
  }
}

// An ApiError's message is meant for the client and passed on. Any other exception is logged, and
// the client gets a general text in its place. ApiError has to be caught first, since it is a
// std::exception too.
HttpResponse RefusalOf(std::exception_ptr failure, std::string_view target) {
  ApiError error(ErrorCode::Internal, "Internal server error.");
  try {
    std::rethrow_exception(failure);
  } catch (const ApiError& refusal) {
    error = refusal;
  } catch (const std::exception& fault) {
    Log::Error("A backend call failed: {}", fault.what());
    // A full disk shares its code with ResourceExhausted, which would otherwise map to 429, so the
    // status 507 is given explicitly.
    if (const auto* database = dynamic_cast<const DatabaseError*>(&fault); database && database->disk_full) {
      error = ApiError(ErrorCode::ResourceExhausted, "The server's disk is full", kInsufficientStorage);
    }
  }
  Json body = {{"code", error.code}, {"message", error.what()}};
  if (target.starts_with("/v2/rpc/")) body["error"] = error.what();
  return {HttpStatus(error), ToText(body)};
}

// One call on its way through the database's thread.
struct Exchange {
  // Kept for RefusalOf, since the request itself is gone by the time the job is done.
  std::string target;
  Call call;
  HttpReply reply;
  Json answer;
  std::vector<Notifications::Push> pushes;
};

// Both functions share the exchange and so keep it alive until the answer is sent. Work runs on
// the database's thread, done on the committer's second thread after the commit.
Committer::Job JobFor(Store& store, const Route& route, std::shared_ptr<Exchange> exchange) {
  const auto work = [&store, &route, exchange] {
    store.notifications.TakePushes();  // Those of a call that failed.
    exchange->answer = route.answer(store, exchange->call);
    // Taken within the same job, because the next job's work begins by throwing away whatever
    // pushes are left.
    exchange->pushes = store.notifications.TakePushes();
  };
  const auto done = [&store, &route, exchange](std::exception_ptr failure) {
    // The commit already stands here. If finish throws, the client is refused and the pushes are
    // not sent, but what the call wrote remains.
    if (!failure && route.finish) {
      try {
        exchange->answer = route.finish(store, exchange->call, std::move(exchange->answer));
      } catch (const std::exception&) {
        failure = std::current_exception();
      }
    }
    if (failure) return exchange->reply(RefusalOf(failure, exchange->target));
    // Players hear of a change only after its commit, so a push never tells of something that was
    // rolled back.
    for (const auto& push : exchange->pushes) store.sockets.Push(push.recipient, push.text);
    exchange->reply({200, ToText(exchange->answer)});
  };
  return {work, done};
}

}  // namespace

// The store must exist before the committer, whose thread works on the store's database.
// Destruction runs the other way: the committer finishes its jobs while the store is still there.
Backend::Backend(const std::string& database_path, std::string_view secret, const Settings& settings, Clock clock)
    : server_key_(settings.server_key),
      clock_(clock ? std::move(clock) : [offset = settings.clock_offset] { return UnixTime() + offset; }),
      store_(std::make_unique<Store>(database_path, secret, settings)),
      committer_(std::make_unique<Committer>(store_->database, [this] { store_->leaderboards.ForgetOrders(); })) {}

// Defined here because the header only declares Store and Committer, and unique_ptr needs the
// whole types to delete them.
Backend::~Backend() = default;

void Backend::Ship(const std::map<std::string, std::string>& addresses) {
  auto title_data = ReadJsonFile(DataPath("config/title_data.json")).get<std::map<std::string, std::string>>();
  for (auto& [key, value] : title_data) {
    for (const auto& [name, address] : addresses) value = ReplaceAll(value, "${" + name + "}", address);
  }
  const auto statistics = ReadJsonFile(DataPath("config/statistics.json")).get<std::vector<std::string>>();
  // Run returns after the commit, so the work may capture these locals by reference. Title data
  // and leaderboards are written in one job: if either throws, neither is kept.
  committer_->Run([&] {
    store_->title_data.Ship(title_data, UnixTime());
    for (const std::string& name : statistics) store_->leaderboards.Create(Leaderboards::IdOfStatistic(name), {});
  });
}

void Backend::AddCommands(Console& console) {
  // Console tasks go through the committer as well, so they run on the database's thread and never
  // in the middle of a call.
  console.Add(StoreCommands(*store_), [this](const auto& task) { committer_->Run(task); });
}

void Backend::Serve(HttpRequest request, HttpReply reply) {
  const auto exchange = std::make_shared<Exchange>(Exchange{.target = request.target, .reply = std::move(reply)});
  Call& call = exchange->call;
  try {
    auto target = Target::Parse(request.target);
    Require(target.has_value(), "Malformed address.");
    call.target = std::move(*target);
    // Sockets are answered at once, without a route or a job, and prove their player in
    // OpenSocket.
    if (call.target.path == std::vector<std::string>{"ws"})
      return exchange->reply({.socket = OpenSocket(request, call)});

    const Route& route = FindRoute(request.method, call);
    // Checked before the body is parsed, so a caller without a valid credential costs no parsing.
    Authorize(*this, route, request.authorization, server_key_, call);
    call.body = RequireJsonBody(request.body);
    // Read once, so that prepare, the handler and finish all see the same time however long the
    // job waits.
    call.now = clock_();
    call.address = request.peer;
    if (route.prepare) route.prepare(*store_, call);
    committer_->Submit(JobFor(*store_, route, exchange));
  } catch (const std::exception&) {
    exchange->reply(RefusalOf(std::current_exception(), request.target));
  }
}

// The socket's owner is named by the token in its address, which the upgrade carries in place of a header.
std::shared_ptr<SocketListener> Backend::OpenSocket(const HttpRequest& request, const Call& call) {
  // The token is checked before the upgrade. A status that is missing or not a boolean leaves the
  // player shown as offline.
  std::string player = RequirePlayer(*this, call.target.Value("token"));
  Require(request.wants_socket, "A WebSocket upgrade was expected.");
  const bool appear_online = ParseBool(call.target.Value("status")).value_or(false);
  return store_->sockets.Open(std::move(player), appear_online);
}

std::optional<std::string> Backend::PlayerOf(std::string_view token) const {
  return store_->sessions.Verify(token, clock_());
}

// The record is shared because work fills it on the database's thread and done reads it on the
// committer's second thread, where told is called. It must therefore not wait for another job.
void Backend::ReadOperatorRecord(const std::string& player, std::function<void(std::optional<Json>)> told) const {
  auto record = std::make_shared<Json>();
  committer_->Submit(
      {.work = [this, player, record] { *record = store_->storage.Load(Storage::OperatorRecordOf(player)); },
       .done =
           [record, told = std::move(told)](std::exception_ptr failure) {
             told(failure ? std::nullopt : std::optional<Json>(std::move(*record)));
           }});
}

// Destroying the committer runs and answers the jobs still waiting and joins both its threads. The
// store stays, so tokens can still be verified, but nothing can be submitted any more.
void Backend::Stop() { committer_.reset(); }

}  // namespace dicehaven::server
