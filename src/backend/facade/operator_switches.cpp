/*
 * Applies what an operator sends through title data, a text message or user data. Backend choices
 * are written to the stored settings, while forced statistics stay in memory, where the first
 * value for a name wins.
 */
#include "backend/facade/operator_switches.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

constexpr char kBackendKey[] = "Backend";

}  // namespace

REGISTER_VIEW(BackendEmergencyScript);
REGISTER_VIEW(NakamForceStatisticsMono);

void BackendEmergencyScript::ReadMirrorEmergencyBackendMessage(std::string_view message) {
  for (const std::string& entry : Split(message, "∞")) {
    const auto fields = Split(entry, "Ω");
    // Only these two names are accepted, so a message cannot write other settings. An entry
    // without a value is skipped.
    if (fields.size() > 1 && (fields[0] == kBackendKey || fields[0] == kNakamaDataKey)) {
      Prefs::SetString(fields[0], fields[1]);
    }
  }
}

void BackendEmergencyScript::OnAnyPlayfabTitleData(CoreEntity&, const std::map<std::string, std::string>& title_data) {
  // Each key is handled by itself; one that is absent leaves its stored setting unchanged.
  if (const auto backend = title_data.find(kBackendKey); backend != title_data.end()) {
    Log::Error("Setting the current backend: {}", backend->second);
    Prefs::SetString(kBackendKey, backend->second);
  }
  if (const auto server = title_data.find(kNakamaDataKey); server != title_data.end()) {
    Log::Error("Setting the NakamaData");  // The value holds the server key.
    Prefs::SetString(kNakamaDataKey, server->second);
  }
}

void NakamForceStatisticsMono::OnAnyPlayfabUserData(CoreEntity&,
                                                    const std::map<std::string, UserDataRecord>& user_data) {
  const auto record = user_data.find("ForceStat");
  if (record == user_data.end()) return;
  for (const std::string& pair : Split(record->second.Value, "|")) {
    const auto fields = Split(pair, "_");
    // "Credit_500|Ticket_x|Credit_900" pins only Credit, at 500: x is no number, and emplace does
    // not replace an existing name.
    if (const auto value = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt) forced_.emplace(fields[0], *value);
  }
}

}  // namespace dicehaven
