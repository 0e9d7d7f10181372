/*
 * Turns a login token into the player it proves, by way of the backend in this process, another
 * Nakama or PlayFab. Check picks the way; the two that go over HTTP run on worker threads, where
 * AskIssuer asks for the token's own account first and then, with the same token, for that
 * player's operator record. A failure of the first question proves nobody, while a failure of the
 * second leaves the player proven but no moderator.
 */
#include "server/credential_check.h"

#include "base/log.h"
#include "protocol/key_codes.h"
#include "server/backend/backend.h"
#include "server/json.h"
#include "server/net/http_client.h"
#include "values/operator_texts.h"

namespace dicehaven::server {
namespace {

// A check holds its thread for up to two requests in a row, each with the full timeout of its own.
constexpr int kChecksAtOnce = 16;
constexpr size_t kMaxWaitingChecks = 1024;

// A base written with or without a final slash gives the same address.
std::string At(std::string base, std::string_view path) {
  if (base.ends_with('/')) base.pop_back();
  return base += path;
}

// Both services answer a request for "my account" only to a valid token.
std::optional<std::string> AskForOwnAccount(const Errand& errand, const char* id_path) {
  try {
    const HttpResponse answer = Fetch(errand);
    const std::string id = TextAt(ParseJson(answer.body).value_or(Json()), id_path);
    // Status 200 alone is not enough: an answer without an id at `id_path` names nobody.
    if (answer.status == 200 && !id.empty()) return id;
  } catch (const std::exception& failure) {
    Log::Warning("A credential could not be checked: {}", failure.what());
  }
  return std::nullopt;
}

constexpr char kModerator[] = "Moderator";

// A player who cannot be shown to moderate does not.
bool AskWhetherModerates(const Errand& errand, const std::function<bool(const Json&)>& holds) {
  try {
    const HttpResponse answer = Fetch(errand);
    return answer.status == 200 && holds(ParseJson(answer.body).value_or(Json()));
  } catch (const std::exception& failure) {
    Log::Warning("Whether a player moderates could not be read: {}", failure.what());
  }
  return false;
}

// An object's value is itself a string of JSON, hence the second parse. The presence of the key
// decides, whatever it holds, and objects of another shape are passed over.
bool NakamaRecordHoldsModerator(const Json& answer) {
  const Json objects = answer.is_object() ? answer.value("objects", Json::array()) : Json::array();
  for (const Json& object : objects) {
    if (!object.is_object() || !object.contains("value") || !object["value"].is_string()) continue;
    const auto value = ParseJson(object["value"].get<std::string>());
    if (value && value->is_object() && value->contains(kModerator)) return true;
  }
  return false;
}

// Here the key's presence does not suffice: its value must be a text that is not empty.
bool PlayFabReadOnlyDataHoldsModerator(const Json& answer) {
  return !TextAt(answer, "/data/Data/Moderator/Value").empty();
}

}  // namespace

// With a built-in backend and no PlayFab there are no threads, since Check then answers each
// credential before it reaches Submit.
CredentialCheck::CredentialCheck(const Backend* built_in, const Settings& settings)
    : built_in_(built_in),
      settings_(settings),
      workers_(built_in && settings.playfab_url.empty() ? 0 : kChecksAtOnce, kMaxWaitingChecks) {}

void CredentialCheck::Check(Credential credential, Verdict verdict) {
  const bool is_nakamas = credential.issuer == Credential::Issuer::Nakama;
  if (is_nakamas && built_in_) {
    std::optional<std::string> player = built_in_->PlayerOf(credential.token);
    if (!player) return verdict(std::nullopt);
    // The lambda holds its own copies of the player and the verdict, so it needs nothing of this
    // frame whenever it runs. A player without a record is still proven, with `moderates` false.
    return built_in_->ReadOperatorRecord(*player, [player = *player, verdict](std::optional<Json> record) {
      verdict(ProvenPlayer{.player = player, .moderates = record && record->contains(kModerator)});
    });
  }
  if (!is_nakamas && settings_.playfab_url.empty()) return verdict(std::nullopt);
  // `verdict` is copied into the task, not moved, because it is needed here when Submit refuses.
  // The caller then gets the same answer as for a token that proves nobody.
  if (!workers_.Submit([this, credential, verdict] { verdict(AskIssuer(credential)); })) verdict(std::nullopt);
}

std::optional<ProvenPlayer> CredentialCheck::AskIssuer(const Credential& credential) const {
  if (credential.issuer == Credential::Issuer::Nakama) {
    const std::vector<std::pair<std::string, std::string>> bearer{{"Authorization", "Bearer " + credential.token}};
    std::optional<std::string> player = AskForOwnAccount(
        {.url = At(settings_.backend_url, "/v2/account"), .headers = bearer, .timeout = settings_.patience},
        "/user/id");
    if (!player) return std::nullopt;
    // The user asked about is the one that the backend has just named for this token, not one that
    // the client claimed.
    const Json asked = {
        {"object_ids", {{{"collection", "UserData"}, {"key", OperatorRecord::kKey}, {"user_id", *player}}}}};
    const bool moderates = AskWhetherModerates({.method = "POST",
                                                .url = At(settings_.backend_url, "/v2/storage"),
                                                .headers = bearer,
                                                .body = ToText(asked),
                                                .timeout = settings_.patience},
                                               NakamaRecordHoldsModerator);
    return ProvenPlayer{.player = std::move(*player), .moderates = moderates};
  }
  // PlayFab takes the ticket bare in a header of its own, without "Bearer".
  const std::vector<std::pair<std::string, std::string>> ticket{{"X-Authorization", credential.token}};
  std::optional<std::string> player = AskForOwnAccount({.method = "POST",
                                                        .url = At(settings_.playfab_url, "/Client/GetAccountInfo"),
                                                        .headers = ticket,
                                                        .body = "{}",
                                                        .timeout = settings_.patience},
                                                       "/data/AccountInfo/PlayFabId");
  if (!player) return std::nullopt;
  const bool moderates = AskWhetherModerates({.method = "POST",
                                              .url = At(settings_.playfab_url, "/Client/GetUserReadOnlyData"),
                                              .headers = ticket,
                                              .body = R"({"Keys":["Moderator"]})",
                                              .timeout = settings_.patience},
                                             PlayFabReadOnlyDataHoldsModerator);
  return ProvenPlayer{.player = std::move(*player), .moderates = moderates};
}

}  // namespace dicehaven::server
