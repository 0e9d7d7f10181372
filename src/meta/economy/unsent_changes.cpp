/*
 * Keeps a numbered mark in the stored settings for a value whose upload is unconfirmed. Each send
 * raises the number, remembers it in its callback and clears the mark only if the number is still
 * the same when the backend accepts; a failure leaves it standing.
 */
#include "meta/economy/unsent_changes.h"

#include "backend/facade/backend_service.h"
#include "base/log.h"
#include "engine/prefs.h"

namespace dicehaven {

UnsentChange::UnsentChange(std::string_view name) : key_("Unsent_" + std::string(name)) {}

bool UnsentChange::IsMarked() const { return Prefs::GetInt(key_) > 0; }

void UnsentChange::Mark() const { MarkNext(); }

// The mark holds the number of the latest write, so that the answer to an older one leaves it standing.
int UnsentChange::MarkNext() const {
  const int sequence = Latest() + 1;
  Prefs::SetInt(key_, sequence);
  return sequence;
}

int UnsentChange::Latest() const { return Prefs::GetInt(key_); }

// Say write 1 is under way when write 2 is made: the setting holds 2, so the answer to 1 changes
// nothing and the answer to 2 deletes the key.
void UnsentChange::ClearIfLatest(int sequence) const {
  if (Prefs::GetInt(key_) == sequence) Prefs::DeleteKey(key_);
}

void UnsentChange::SendStatistics(std::vector<StatisticUpdate> statistics) const {
  // Marked before the request leaves, so a game closed in between still finds the mark at its next
  // start. The callbacks hold copies, as this object may be gone when the answer comes.
  const int sequence = MarkNext();
  BackendService::UpdatePlayerStatistics(
      {std::move(statistics)}, [change = *this, sequence](const auto&) { change.ClearIfLatest(sequence); },
      [key = key_](const PlayFabError& error) {
        Log::Warning("{} stays marked: the backend did not take it ({})", key, error.ErrorMessage);
      });
}

void UnsentChange::SendUserData(TextMap data, UserDataPermission permission, OnResult<bool> answered) const {
  const int sequence = MarkNext();
  BackendService::UpdateUserData(
      {.Data = std::move(data), .Permission = permission},
      [change = *this, sequence, answered](const auto&) {
        // Cleared before `answered` is told, so that a caller asking `IsMarked` there gets the new
        // state.
        change.ClearIfLatest(sequence);
        answered(true);
      },
      [key = key_, answered](const PlayFabError& error) {
        Log::Warning("{} stays marked: the backend did not take it ({})", key, error.ErrorMessage);
        answered(false);
      });
}

}  // namespace dicehaven
