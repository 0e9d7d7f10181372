/*
 * Keeps one row of the match list in step with its match entity. The row starts dim, fills and
 * fades in when the match data arrives, follows the timer, and goes blank when the entity is
 * flagged as destroyed. A click moves the selection flag between entities, and the send system in
 * spectate.cpp reads it from there.
 */
#include "online/spectate/spectate_element.h"

#include <algorithm>

#include "app/timers.h"
#include "base/numbers.h"
#include "base/text.h"
#include "kit/language/language_service.h"
#include "match/flow/table_list.h"
#include "meta/collection/item_services.h"

namespace dicehaven {
namespace {

constexpr float kLoadingOpacity = 0.35f;
constexpr float kFadeSeconds = 0.4f;

// A player's metadata is a row of fields; a short one leaves the rest empty.
void ShowPlayer(const std::string& metadata, const Image& avatar, const Text& name) {
  constexpr size_t kAvatarField = 1, kNameField = 6;
  std::vector<std::string> fields = Split(metadata, "-");
  // Makes index 6 valid for short or empty metadata and cuts off later fields. With
  // "a-3-b-c-d-e-Nil" the avatar is 3 and the name Nil; with "" the avatar id falls back to 0 and
  // the name is empty.
  fields.resize(kNameField + 1);
  avatar.SetSprite(AvatarService::instance->FindOrDefault(ParseInt(fields[kAvatarField]).value_or(0)).MyImage);
  LanguageService::SetPlayersText(name, fields[kNameField]);
}

// An unknown id falls back to the first online table, and without one to the current table's card,
// so there is a picture and a name to show in each case.
const BoardData& TableOrFirstOnline(int id) {
  const BoardDataConfigService& lobby = *BoardDataConfigService::instance;
  if (const BoardData* table = lobby.Find(id)) return *table;
  const auto online = std::ranges::find_if(lobby.BoardDatasList, &BoardData::IsOnline);
  return online != lobby.BoardDatasList.end() ? **online : CurrentTableCard();
}

}  // namespace

void SpectateElement::Create() {
  Expose("OnClicked", &SpectateElement::OnClicked);
  node().SetOpacity(kLoadingOpacity);
}

void SpectateElement::OnSpectateElement(CoreEntity& match, const std::string&, const std::string& first_player,
                                        const std::string& second_player, float, int table_id) {
  // From here on OnClicked has something to select. The elapsed time passed along is ignored,
  // since the timer text comes from OnIncreasingTimerCore.
  match_ = match;
  node().FadeTo(1, kFadeSeconds);
  loading_.SetActive(false);
  ShowPlayer(first_player, P1AvatarImage, first_name_);
  ShowPlayer(second_player, P2AvatarImage, second_name_);

  const BoardData& table = TableOrFirstOnline(table_id);
  TableImage.SetSprite(table.MenuSprite);
  LanguageService::SetAllLanguagesString(table_name_, table.Name.en);
}

void SpectateElement::OnCoreDestroyed(CoreEntity&) {
  // Fully hidden, not dimmed as in Create; the next OnSpectateElement fades it back in.
  node().SetOpacity(0);
  loading_.SetActive(true);
  ShowPlayer("", P1AvatarImage, first_name_);
  ShowPlayer("", P2AvatarImage, second_name_);
  // Needs at least one table in the list, because front() has no fallback.
  TableImage.SetSprite(BoardDataConfigService::instance->BoardDatasList.front()->MenuSprite);
  for (const Text& text : {table_name_, timer_}) LanguageService::SetAllLanguagesString(text, "");
}

void SpectateElement::OnIncreasingTimerCore(CoreEntity&, float seconds) {
  LanguageService::SetAllLanguagesString(
      timer_, TimerService::ConvertTimeToTextFormat(seconds, TimerService::ConvertFormat::MM_SS));
}

void SpectateElement::OnClicked() {
  // A click before the match data has arrived does nothing.
  if (!match_) return;
  // Lowered on its holder: through the context, the whole entity would go.
  if (const CoreEntityRef chosen = Core().selectedGameForSpectateEntity()) chosen->isSelectedGameForSpectate(false);
  // Raised after the old holder is lowered, so one entity at a time carries the flag. Clicking the
  // selected row again lowers and raises it on the same entity.
  match_->isSelectedGameForSpectate(true);
}

REGISTER_VIEW(SpectateElement);

}  // namespace dicehaven
