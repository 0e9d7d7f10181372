#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/protocol/frames.h"
#include "server/settings.h"
#include "server/workers.h"

namespace dicehaven::server {

class Backend;

// Finds out whose login token a client has shown, by asking the backend that issued it.
class CredentialCheck {
 public:
  // Called once, on any thread, with the player's id, or with nothing when the token proves nobody.
  using Verdict = std::function<void(std::optional<std::string> player)>;

  // `built_in` is null when the settings name another Nakama.
  CredentialCheck(const Backend* built_in, const Settings& settings);

  void Check(Credential credential, Verdict verdict);

 private:
  std::optional<std::string> AskIssuer(const Credential& credential) const;

  const Backend* built_in_;
  Settings settings_;
  Workers workers_;
};

}  // namespace dicehaven::server
