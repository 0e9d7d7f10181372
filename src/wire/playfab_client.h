#pragma once

#include <functional>
#include <string>

#include "base/lifetime.h"
#include "engine/net/http.h"
#include "wire/playfab_records.h"

namespace dicehaven {

struct PlayFabSettings {
  // Without one, every login fails at once.
  std::string TitleId;
  // Where the title's service is, when it is not PlayFab's own address for the title.
  std::string Url;
};

// Speaks PlayFab's protocol for one player. While the client lives, every call ends in exactly one of its callbacks, in
// a later frame. A call whose ticket has run out repeats the last login and is sent once more.
class PlayFabClient {
 public:
  static constexpr char kNotLoggedIn[] = "Must be logged in to call this method";

  explicit PlayFabClient(PlayFabSettings settings) : settings_(std::move(settings)) {}

  bool IsClientLoggedIn() const { return !session_ticket_.empty(); }
  const std::string& session_ticket() const { return session_ticket_; }

  // Sends `request` to `path`, such as "/Client/GetTime". A call that answers a `LoginResult` is a login, and the
  // client keeps its tickets. The pairs of records that can be sent are listed in the source file.
  template <class Request, class Result>
  void Call(const std::string& path, const Request& request, OnResult<Result> done, OnError failed);

 private:
  struct Message {
    std::string path;
    std::string body;
  };
  using OnResponse = std::function<void(const HttpResponse&)>;

  void LogIn(const Message& login, OnResult<LoginResult> done, OnError failed);
  void SendLoggedIn(const Message& message, OnResponse answered);
  void Send(const Message& message, OnResponse answered);

  PlayFabSettings settings_;
  std::string session_ticket_;
  std::string entity_token_;
  Message last_login_;
  Lifetime lifetime_;
};

}  // namespace dicehaven
