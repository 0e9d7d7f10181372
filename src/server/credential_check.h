#pragma once

#include <functional>
#include <optional>
#include <string>

#include "protocol/frames.h"
#include "server/settings.h"
#include "server/workers.h"

namespace dicehaven::server {

class Backend;

// Who a login token proves, and whether the operator has made that player a moderator of the public chat room.
struct ProvenPlayer {
  std::string player;
  bool moderates = false;
};

// Finds out whose login token a client has shown, by asking the backend that issued it, and reads that player's
// operator record there.
class CredentialCheck {
 public:
  // Called once, on any thread, with nothing when the token proves nobody.
  using Verdict = std::function<void(std::optional<ProvenPlayer> proven)>;

  // `built_in` is null when the settings name another Nakama.
  CredentialCheck(const Backend* built_in, const Settings& settings);

  void Check(Credential credential, Verdict verdict);

 private:
  std::optional<ProvenPlayer> AskIssuer(const Credential& credential) const;

  const Backend* built_in_;
  Settings settings_;
  Workers workers_;
};

}  // namespace dicehaven::server
