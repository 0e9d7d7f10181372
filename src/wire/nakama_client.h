#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/lifetime.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/web_socket.h"
#include "wire/callback.h"
#include "wire/nakama_records.h"

namespace dicehaven {

// Speaks Nakama's protocol for one device. While the client lives, every call ends in exactly one of its callbacks, in
// a later frame. A token lives a minute: a call that the server turns away renews the session and is sent once more.
class NakamaClient {
 public:
  explicit NakamaClient(NakamaServer server) : server_(std::move(server)) {}

  // Null before the login. Renewals change it in place.
  const std::shared_ptr<NakamaSession>& session() const { return session_; }

  // Makes the account if the id is new.
  void AuthenticateDevice(const std::string& device_id, OnResult<> done, OnFailure failed);
  // Gets a new token: by the refresh token or, when that has run out too, by logging in again.
  void RenewSession(OnResult<> done, OnFailure failed);
  // Appears online for as long as the client lives, and opens the socket again when the server closes it. `notified`
  // hears each notification that the server pushes.
  void ConnectSocket(OnResult<NakamaNotification> notified, OnResult<> done, OnFailure failed);

  void UpdateAccount(const std::string& display_name, const std::string& avatar_url, OnResult<> done, OnFailure failed);
  // Unknown ids are left out.
  void GetUsers(const std::vector<std::string>& ids, OnResult<std::vector<NakamaUser>> done, OnFailure failed);

  // Invites the user, or accepts their invitation.
  void AddFriend(const std::string& id, OnResult<> done, OnFailure failed);
  void AddFriendByUsername(const std::string& username, OnResult<> done, OnFailure failed);
  // Ends a friendship, or declines an invitation.
  void DeleteFriend(const std::string& id, OnResult<> done, OnFailure failed);
  // Lists give their first hundred entries.
  void ListFriends(OnResult<NakamaFriends> done, OnFailure failed);

  // The object or nothing. Without an owner it is the server's own.
  void ReadObject(const std::string& collection, const std::string& key, const std::string& owner,
                  OnResult<std::vector<NakamaObject>> done, OnFailure failed);
  void ListObjects(const std::string& collection, const std::string& owner, OnResult<std::vector<NakamaObject>> done,
                   OnFailure failed);
  // Replaces the player's object. Everyone may read it, only its owner write it.
  void WriteObject(const std::string& collection, const NakamaObject& object, OnResult<> done, OnFailure failed);

  // The board's own operator decides how the score meets the stored one. Empty metadata keeps the stored metadata.
  void WriteScore(const std::string& board, int64_t score, const std::string& metadata, OnResult<> done,
                  OnFailure failed);
  void ListTopRecords(const std::string& board, int limit, OnResult<NakamaRecords> done, OnFailure failed);
  void ListRecordsAround(const std::string& board, const std::string& owner, int limit, OnResult<NakamaRecords> done,
                         OnFailure failed);

  void ListNotifications(OnResult<NakamaNotifications> done, OnFailure failed);
  void DeleteNotification(const std::string& id, OnResult<> done, OnFailure failed);

  // Runs a server procedure. Both payloads are JSON texts, or empty.
  void Rpc(const std::string& id, const std::string& payload, OnResult<std::string> done, OnFailure failed);

 private:
  using OnResponse = std::function<void(const HttpResponse&)>;
  struct Waiter {
    OnResult<> done;
    OnFailure failed;
  };

  // With the session's token, renewing it if need be.
  void Send(const HttpRequest& request, OnResponse answered);
  void SendAs(const std::string& authorization, HttpRequest request, OnResponse answered);
  void RequestSession(const HttpRequest& request, OnResponse answered);
  OnResponse KeepSession(OnResult<> done, OnFailure failed);
  void OpenSocket(OnResult<> done, OnFailure failed);
  void ReopenSocket();

  NakamaServer server_;
  std::string device_id_;
  std::shared_ptr<NakamaSession> session_;
  // Everyone who waits for the one renewal under way.
  std::vector<Waiter> renewal_;
  std::unique_ptr<WebSocket> socket_;
  OnResult<NakamaNotification> notified_;
  WallTimer reopening_;
  Lifetime lifetime_;
};

}  // namespace dicehaven
