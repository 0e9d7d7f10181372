/*
 * Stands in for PlayFab by answering a game's calls from a scripted HTTP peer, to which the
 * constructor points the caller's settings. The handler keeps its own copies of the payload and
 * the answers, so the caller's may go, but the object must live as long as the game calls that
 * address.
 */
#pragma once

#include <map>
#include <string>

#include "app/settings.h"
#include "engine/net/scripted_peer.h"

namespace dicehaven {

// A PlayFab title that gives each call a fixed answer: by path, the JSON text of its "data".
class ScriptedPlayFab {
 public:
  static constexpr char kLogin[] = "/Client/LoginWithAndroidDeviceID";

  // The login answers the player "PF1" with `payload`.
  ScriptedPlayFab(Settings& settings, const std::string& payload, std::map<std::string, std::string> answers = {})
      : peer_([=](const ScriptedHttpPeer::Request& request) {
          // `payload` is pasted in as raw JSON, so an empty text would leave the login answer
          // malformed.
          const std::string login = R"({"PlayFabId":"PF1","SessionTicket":"ticket","NewlyCreated":true,)"
                                    R"("EntityToken":{"EntityToken":"entity","Entity":{"Id":"E1","Type":"player"}},)"
                                    R"("InfoResultPayload":)" +
                                    payload + "}";
          // A test's own answer comes first, even for the login; then the login, then the endings,
          // so "/Client/GetTime" gets the fixed time.
          const std::string data = answers.contains(request.target)      ? answers.at(request.target)
                                   : request.target == kLogin            ? login
                                   : request.target.ends_with("Profile") ? R"({"PlayerProfile":{"DisplayName":"Sara"}})"
                                   : request.target.ends_with("Time")    ? R"({"Time":"2026-03-04T05:06:07Z"})"
                                                                         : "{}";
          return ScriptedHttpPeer::Answer{200, R"({"code":200,"data":)" + data + "}"};
        }) {
    settings.playfab_title_id = "TITLE";
    settings.playfab_url = peer_.url();
  }

  // Filters a copy, so the peer's record stays whole for the next question.
  std::vector<ScriptedHttpPeer::Request> CallsTo(std::string_view path) const {
    auto calls = peer_.requests();
    std::erase_if(calls, [&](const auto& call) { return call.target != path; });
    return calls;
  }

 private:
  ScriptedHttpPeer peer_;
};

}  // namespace dicehaven
