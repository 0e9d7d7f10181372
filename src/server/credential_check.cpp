#include "server/credential_check.h"

#include "base/log.h"
#include "server/backend/backend.h"
#include "server/json.h"
#include "server/net/http_client.h"

namespace dicehaven::server {
namespace {

constexpr int kChecksAtOnce = 16;
constexpr size_t kMaxWaitingChecks = 1024;

std::string At(std::string base, std::string_view path) {
  if (base.ends_with('/')) base.pop_back();
  return base += path;
}

// Both services answer a request for "my account" only to a valid token.
std::optional<std::string> AskForOwnAccount(const Errand& errand, const char* id_path) {
  try {
    const HttpResponse answer = Fetch(errand);
    const std::string id = TextAt(ParseJson(answer.body).value_or(Json()), id_path);
    if (answer.status == 200 && !id.empty()) return id;
  } catch (const std::exception& failure) {
    Log::Warning("A credential could not be checked: {}", failure.what());
  }
  return std::nullopt;
}

}  // namespace

CredentialCheck::CredentialCheck(const Backend* built_in, const Settings& settings)
    : built_in_(built_in),
      settings_(settings),
      workers_(built_in && settings.playfab_url.empty() ? 0 : kChecksAtOnce, kMaxWaitingChecks) {}

void CredentialCheck::Check(Credential credential, Verdict verdict) {
  const bool is_nakamas = credential.issuer == Credential::Issuer::Nakama;
  if (is_nakamas && built_in_) return verdict(built_in_->PlayerOf(credential.token));
  if (!is_nakamas && settings_.playfab_url.empty()) return verdict(std::nullopt);
  if (!workers_.Submit([this, credential, verdict] { verdict(AskIssuer(credential)); })) verdict(std::nullopt);
}

std::optional<std::string> CredentialCheck::AskIssuer(const Credential& credential) const {
  if (credential.issuer == Credential::Issuer::Nakama) {
    return AskForOwnAccount({.url = At(settings_.backend_url, "/v2/account"),
                             .headers = {{"Authorization", "Bearer " + credential.token}},
                             .timeout = settings_.patience},
                            "/user/id");
  }
  return AskForOwnAccount({.method = "POST",
                           .url = At(settings_.playfab_url, "/Client/GetAccountInfo"),
                           .headers = {{"X-Authorization", credential.token}},
                           .body = "{}",
                           .timeout = settings_.patience},
                          "/data/AccountInfo/PlayFabId");
}

}  // namespace dicehaven::server
