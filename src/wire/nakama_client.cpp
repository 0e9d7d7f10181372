/*
 * Sends requests to a Nakama server over HTTP, keeps the session that authorises them, and holds a
 * socket open for notifications. The account, friend, storage, leaderboard, notification and RPC
 * calls build a request and hand it to Send with a handler from Expect, which reads the JSON
 * answer and calls either done or failed. Send adds the session's token and, when the server
 * refuses it, gets a renewed one and sends once more. AuthenticateDevice has to succeed first,
 * since the other calls need session_. The socket uses the same session, which is renewed before a
 * closed socket is opened again.
 */
#include "wire/nakama_client.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "base/base64.h"
#include "base/guard.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/net/network.h"
#include "wire/json_records.h"

namespace dicehaven {
namespace {

// The envelopes of the answers.
struct Nothing {};
struct UserList {
  std::vector<NakamaUser> Users;
};
struct ObjectList {
  std::vector<NakamaObject> Objects;
};
struct RecordList {
  NakamaRecords Records;
};
struct NotificationList {
  NakamaNotifications Notifications;
};
struct Push {
  NotificationList Notifications;
};
struct RpcAnswer {
  std::string Payload;
};
struct Refusal {
  std::string Message;
};
struct TokenClaims {
  std::string Uid;
};

}  // namespace

namespace wire {

// The specialisations must stand in the namespace of wire::Fields. SnakeCase turns the field names
// listed here into the members' names: RefreshToken is read from "refresh_token", so renaming a
// field changes what is read.
WIRE_RECORD(NakamaSession, Token, RefreshToken, Created);
WIRE_RECORD(NakamaUser, Id, Username, DisplayName, AvatarUrl);
WIRE_RECORD(NakamaFriend, User, State);
WIRE_RECORD(NakamaFriends, Friends);
WIRE_RECORD(NakamaObject, Key, Value);
WIRE_RECORD(NakamaRecord, OwnerId, Username, Score, Rank, Metadata);
WIRE_RECORD(NakamaNotification, Id, Code, Subject, Content, SenderId, CreateTime, Persistent);
WIRE_RECORD(Nothing, );
WIRE_RECORD(UserList, Users);
WIRE_RECORD(ObjectList, Objects);
WIRE_RECORD(RecordList, Records);
WIRE_RECORD(NotificationList, Notifications);
WIRE_RECORD(Push, Notifications);
WIRE_RECORD(RpcAnswer, Payload);
WIRE_RECORD(Refusal, Message);
WIRE_RECORD(TokenClaims, Uid);

}  // namespace wire

namespace {

using wire::Json;

constexpr int kUnauthorized = 401;
constexpr int kPageSize = 100;
constexpr int kLongestTopList = 1000;
constexpr int kPublicRead = 2;
constexpr int kOwnerWrite = 1;
constexpr std::chrono::seconds kSocketTimeOut{30};
constexpr std::chrono::seconds kSocketRetry{3};

// "AvatarUrl" becomes "Avatar_Url" and then "avatar_url". Each capital after the first letter gets
// its own underscore, so "UserID" would become "user_i_d".
std::string SnakeCase(const char* name) {
  std::string spelled;
  for (const char letter : std::string_view(name)) {
    if (letter >= 'A' && letter <= 'Z' && !spelled.empty()) spelled += '_';
    spelled += letter;
  }
  return ToLower(spelled);
}

template <class Record>
std::optional<Record> Read(std::string_view text) {
  return wire::Reader(SnakeCase).Read<Record>(wire::Parse(text));
}

// The path alone goes into url; SendAs puts the server's origin before it. With no body given, the
// JSON value is null and the body stays empty rather than becoming the text "null".
HttpRequest Request(std::string method, std::string path, const Json& body = {}) {
  return {.method = std::move(method), .url = std::move(path), .body = body.is_null() ? "" : wire::Dump(body)};
}

std::string WhyItFailed(const HttpResponse& response) {
  if (!response.failure.empty()) return response.failure;
  const auto refusal = Read<Refusal>(response.body);
  return refusal && !refusal->Message.empty() ? refusal->Message : fmt::format("HTTP status {}", response.status);
}

// The handler calls exactly one of the two: failed for a refused or unreadable answer, done
// otherwise. It holds copies of both, since it may run after the caller has returned.
template <class Answer>
auto Expect(OnResult<Answer> done, OnFailure failed) {
  return [=](const HttpResponse& response) {
    if (!response.Succeeded()) return failed(WhyItFailed(response));
    const auto answer = Read<Answer>(response.body);
    answer ? done(*answer) : failed(wire::kUnreadableAnswer);
  };
}

// Hands on the one field of an envelope.
template <class Envelope, class Content>
auto Expect(Content Envelope::*field, OnResult<Content> done, OnFailure failed) {
  return Expect<Envelope>([=](const Envelope& envelope) { done(envelope.*field); }, failed);
}

auto Expect(OnResult<> done, OnFailure failed) {
  return Expect<Nothing>([=](Nothing) { done(); }, failed);
}

// The user id comes only as a claim in the middle part of the token.
std::string UserIdOf(const std::string& token) {
  // A session token has three parts joined by dots. Any other shape, a middle part that cannot be
  // decoded or a missing claim gives an empty id, which KeepSession takes as a failure.
  const auto parts = Split(token, ".");
  if (parts.size() != 3) return {};
  return Read<TokenClaims>(FromBase64(parts[1]).value_or("")).value_or(TokenClaims{}).Uid;
}

std::string Origin(const std::string& scheme, const NakamaServer& server) {
  const bool is_ipv6 = Contains(server.host, ":");
  return fmt::format("{}://{}:{}", scheme, is_ipv6 ? "[" + server.host + "]" : server.host, server.port);
}

}  // namespace

void NakamaClient::AuthenticateDevice(const std::string& device_id, OnResult<> done, OnFailure failed) {
  device_id_ = device_id;
  RequestSession(Request("POST", "/v2/account/authenticate/device?create=true", {{"id", device_id}}),
                 KeepSession(done, failed));
}

// Calls that arrive while a renewal is under way join the list, and the first one's request
// answers them all. Needs a session, whose refresh token it sends.
void NakamaClient::RenewSession(OnResult<> done, OnFailure failed) {
  renewal_.push_back({done, failed});
  if (renewal_.size() > 1) return;
  const auto tell_all = [this](const auto& tell) {
    // The list is emptied before the waiters are told, so one that asks for a renewal in its
    // callback starts a new one instead of joining a list that is being walked.
    for (const Waiter& waiter : std::exchange(renewal_, {})) Guarded("a Nakama call", [&] { tell(waiter); });
  };
  const OnResult<> renewed = [=] { tell_all([](const Waiter& waiter) { waiter.done(); }); };
  const OnFailure gave_up = [=](const std::string& why) {
    tell_all([&](const Waiter& waiter) { waiter.failed(why); });
  };
  RequestSession(Request("POST", "/v2/account/session/refresh", {{"token", session_->RefreshToken}}),
                 [=, this](const HttpResponse& response) {
                   // A 401 alone leads to a new login. Other failures, such as a lost connection,
                   // go to gave_up and leave the session as it was.
                   if (response.status != kUnauthorized) return KeepSession(renewed, gave_up)(response);
                   Log::Info("The Nakama server refused the refresh token, so the device logs in again");
                   AuthenticateDevice(device_id_, renewed, gave_up);
                 });
}

void NakamaClient::ConnectSocket(OnResult<NakamaNotification> notified, OnResult<> done, OnFailure failed) {
  notified_ = std::move(notified);
  OpenSocket(done, failed);
}

void NakamaClient::OpenSocket(OnResult<> done, OnFailure failed) {
  const std::string url = Origin(server_.scheme == "https" ? "wss" : "ws", server_) +
                          "/ws?lang=en&status=true&token=" + UrlEncode(session_->Token);
  // Shared by the copies of the two handlers. It tells a socket that never opened, which is
  // reported through failed, from one that was open and then closed, which is opened again.
  const auto was_open = std::make_shared<bool>(false);
  WebSocket::Handlers handlers;
  handlers.connected = [=] {
    *was_open = true;
    done();
  };
  handlers.received = [this](const std::string& text) {
    // An unreadable text, or one without notifications, becomes an empty push, so notified_ is not
    // called.
    const Push push = Read<Push>(text).value_or(Push{});
    std::ranges::for_each(push.Notifications.Notifications, notified_);
  };
  handlers.closed = [=, this](const std::string& why) {
    if (!*was_open) return failed(why);
    Log::Info("The Nakama socket closed ({}), and is opened again", why);
    ReopenSocket();
  };
  socket_ = std::make_unique<WebSocket>(url, std::move(handlers), kSocketTimeOut);
}

// A restarted server may have forgotten the token, so the session is renewed first. While the server is away this is
// tried again every few seconds.
void NakamaClient::ReopenSocket() {
  reopening_ = {};
  const OnFailure later = [this](const std::string&) {
    // ReopenSocket starts by replacing reopening_, the timer whose callback is running here, so it
    // is posted rather than called directly.
    reopening_ = WallTimer(kSocketRetry, [this] { Network::Post(lifetime_.Bind([this] { ReopenSocket(); })); });
  };
  // Either step may fail, and both failures lead to another try. The done passed here is empty
  // because ConnectSocket's caller was already told of the first connection.
  RenewSession([=, this] { OpenSocket([] {}, later); }, later);
}

void NakamaClient::UpdateAccount(const std::string& display_name, const std::string& avatar_url, OnResult<> done,
                                 OnFailure failed) {
  // A field left out stays as the account has it.
  Json fields = Json::object();
  if (!display_name.empty()) fields["display_name"] = display_name;
  if (!avatar_url.empty()) fields["avatar_url"] = avatar_url;
  Send(Request("PUT", "/v2/account", fields), Expect(done, failed));
}

void NakamaClient::GetUsers(const std::vector<std::string>& ids, OnResult<std::vector<NakamaUser>> done,
                            OnFailure failed) {
  std::vector<std::string> query;
  for (const std::string& id : ids) query.push_back("ids=" + UrlEncode(id));
  Send(Request("GET", "/v2/user?" + Join(query, "&")), Expect(&UserList::Users, done, failed));
}

void NakamaClient::AddFriend(const std::string& id, OnResult<> done, OnFailure failed) {
  Send(Request("POST", "/v2/friend?ids=" + UrlEncode(id)), Expect(done, failed));
}

void NakamaClient::AddFriendByUsername(const std::string& username, OnResult<> done, OnFailure failed) {
  Send(Request("POST", "/v2/friend?usernames=" + UrlEncode(username)), Expect(done, failed));
}

void NakamaClient::DeleteFriend(const std::string& id, OnResult<> done, OnFailure failed) {
  Send(Request("DELETE", "/v2/friend?ids=" + UrlEncode(id)), Expect(done, failed));
}

void NakamaClient::ListFriends(OnResult<NakamaFriends> done, OnFailure failed) {
  // One page of at most 100 friends is asked for, and no cursor is read from the answer.
  Send(Request("GET", fmt::format("/v2/friend?limit={}", kPageSize)), Expect(done, failed));
}

void NakamaClient::ReadObject(const std::string& collection, const std::string& key, const std::string& owner,
                              OnResult<std::vector<NakamaObject>> done, OnFailure failed) {
  Json id = {{"collection", collection}, {"key", key}};
  if (!owner.empty()) id["user_id"] = owner;
  Send(Request("POST", "/v2/storage", {{"object_ids", Json::array({id})}}), Expect(&ObjectList::Objects, done, failed));
}

void NakamaClient::ListObjects(const std::string& collection, const std::string& owner,
                               OnResult<std::vector<NakamaObject>> done, OnFailure failed) {
  Send(Request("GET", fmt::format("/v2/storage/{}/{}?limit={}", UrlEncode(collection), UrlEncode(owner), kPageSize)),
       Expect(&ObjectList::Objects, done, failed));
}

// No version is sent, so the write replaces whatever the key holds.
void NakamaClient::WriteObject(const std::string& collection, const NakamaObject& object, OnResult<> done,
                               OnFailure failed) {
  const Json write = {{"collection", collection},
                      {"key", object.Key},
                      {"value", object.Value},
                      {"permission_read", kPublicRead},
                      {"permission_write", kOwnerWrite}};
  Send(Request("PUT", "/v2/storage", {{"objects", Json::array({write})}}), Expect(done, failed));
}

void NakamaClient::WriteScore(const std::string& board, int64_t score, const std::string& metadata, OnResult<> done,
                              OnFailure failed) {
  // The score goes as text, the way Protocol Buffers' JSON writes 64-bit numbers, and so stays
  // exact above 2^53. Operator 0 leaves the board's own rule for combining scores in force.
  Json record = {{"score", std::to_string(score)}, {"subscore", "0"}, {"operator", 0}};
  if (!metadata.empty()) record["metadata"] = metadata;
  Send(Request("POST", "/v2/leaderboard/" + UrlEncode(board), record), Expect(done, failed));
}

void NakamaClient::ListTopRecords(const std::string& board, int limit, OnResult<NakamaRecords> done, OnFailure failed) {
  // A limit of 0 becomes 1, and 5000 becomes 1000.
  const auto path = fmt::format("/v2/leaderboard/{}?limit={}", UrlEncode(board), std::clamp(limit, 1, kLongestTopList));
  Send(Request("GET", path), Expect(&RecordList::Records, done, failed));
}

void NakamaClient::ListRecordsAround(const std::string& board, const std::string& owner, int limit,
                                     OnResult<NakamaRecords> done, OnFailure failed) {
  const auto path = fmt::format("/v2/leaderboard/{}/owner/{}?limit={}", UrlEncode(board), UrlEncode(owner),
                                std::clamp(limit, 1, kPageSize));
  Send(Request("GET", path), Expect(&RecordList::Records, done, failed));
}

void NakamaClient::ListNotifications(OnResult<NakamaNotifications> done, OnFailure failed) {
  Send(Request("GET", fmt::format("/v2/notification?limit={}", kPageSize)),
       Expect(&NotificationList::Notifications, done, failed));
}

void NakamaClient::DeleteNotification(const std::string& id, OnResult<> done, OnFailure failed) {
  Send(Request("DELETE", "/v2/notification?ids=" + UrlEncode(id)), Expect(done, failed));
}

void NakamaClient::Rpc(const std::string& id, const std::string& payload, OnResult<std::string> done,
                       OnFailure failed) {
  // The body is the payload encoded once more, as a JSON string.
  Send(Request("POST", "/v2/rpc/" + UrlEncode(id), Json(payload)), Expect(&RpcAnswer::Payload, done, failed));
}

// The server, not the device's clock, says when a token has run out. A call it turned away had no effect.
void NakamaClient::Send(const HttpRequest& request, OnResponse answered) {
  if (!session_) return Network::Post(lifetime_.Bind([=] { answered({.failure = "Not logged in."}); }));
  // Copied, since session_ may hold another token by the time the answer comes. If two calls go
  // out with token A and both get 401, the first renews the session to B; the second, answered
  // later, finds B and is sent again without another renewal.
  const std::string token = session_->Token;
  SendAs("Bearer " + token, request, [=, this](const HttpResponse& response) {
    if (response.status != kUnauthorized) return answered(response);
    // Reads the token when it runs, hence the new one. It uses SendAs, not Send, so a second 401
    // goes to the caller instead of starting another round.
    const auto send_again = [=, this] { SendAs("Bearer " + session_->Token, request, answered); };
    if (session_->Token != token) return send_again();
    RenewSession(send_again, [=](const std::string& why) { answered({.failure = why}); });
  });
}

// The request is taken by value because it is changed: Send keeps the original with its bare path,
// and a second try would otherwise get the origin twice.
void NakamaClient::SendAs(const std::string& authorization, HttpRequest request, OnResponse answered) {
  request.url.insert(0, Origin(server_.scheme, server_));
  request.headers = {{"Authorization", authorization}, {"Content-Type", "application/json"}};
  Fetch(request, lifetime_.Bind(std::move(answered)));
}

void NakamaClient::RequestSession(const HttpRequest& request, OnResponse answered) {
  // Basic authorisation takes a user name and a password joined by a colon; here the server's key
  // is the name and the password is empty.
  SendAs("Basic " + ToBase64(server_.password + ":"), request, std::move(answered));
}

NakamaClient::OnResponse NakamaClient::KeepSession(OnResult<> done, OnFailure failed) {
  const auto keep = [=, this](NakamaSession fresh) {
    fresh.UserId = UserIdOf(fresh.Token);
    // Checked before session_ is touched, so a bad answer leaves the old session in place.
    if (fresh.UserId.empty()) return failed(wire::kUnreadableAnswer);
    if (!session_) session_ = std::make_shared<NakamaSession>();
    // A renewal must not lose the news that the account was created: true from the first login
    // stays true when the next answer says false.
    fresh.Created |= session_->Created;
    *session_ = std::move(fresh);
    done();
  };
  return Expect<NakamaSession>(keep, failed);
}

}  // namespace dicehaven
