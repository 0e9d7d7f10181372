/*
 * Turns changes of gift components on Core into text, panels, marks and sounds, and turns clicks
 * into new entities that carry a click component. The two button views give their nodes to
 * GiftsView::instance as they are created, so the instance must exist before them. The loading
 * sign beside the board starts with a click on the gift and ends with an answer, a lack of gifts
 * or a change between menu and match.
 */
#include "meta/economy/gifts/gifts_view.h"

#include "base/log.h"
#include "kit/audio/audio_service.h"
#include "kit/audio/clips.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "kit/windows/my_particles.h"
#include "match/flow/board_data.h"
#include "match/match_room.h"
#include "meta/economy/gifts/gift_messages.h"
#include "meta/economy/gifts/gifts_texts.h"
#include "social/identity/names.h"

namespace dicehaven {
namespace {

constexpr float kFailedNoteSeconds = 3;

// The menu's round button: its mark says that gifts have been given.
class GiftsButtonView final : public View {
  void Create() override { GiftsView::instance->AddMenuMark(Field("mark")); }
};
REGISTER_VIEW(GiftsButtonView);

// The gift beside the board, for the player across it.
class MatchGiftButtonView final : public View {
  void Create() override { GiftsView::instance->AddMatchButton(node(), Field("loading")); }
};
REGISTER_VIEW(MatchGiftButtonView);

}  // namespace

REGISTER_VIEW(GiftsView);

// A mark starts hidden and waits for the next given count, which reaches it through ShowMarks.
void GiftsView::AddMenuMark(Node mark) {
  mark.SetActive(false);
  menu_marks_.push_back(mark);
}

void GiftsView::AddMatchButton(Node button, Node loading) {
  button.SetActive(false);
  loading.SetActive(false);
  match_buttons_.push_back(button);
  match_loadings_.push_back(loading);
}

// The first three clicks need no data and only leave an entity behind, while the last must first
// find out who the gift is for.
void GiftsView::Create() {
  Expose("OnGiftsPanelClicked", [] { Core().CreateEntity().isOnGiftsClicked(true); });
  Expose("OnAcceptGiftRequestClicked", [] { Core().CreateEntity().isOnGiftRequestReceivedAcceptClicked(true); });
  Expose("OnDeclineGiftRequestClicked", [] { Core().CreateEntity().isOnGiftRequestReceivedDeclinedClicked(true); });
  Expose("OnOpponentGiftClicked", &GiftsView::OnOpponentGiftClicked);
}

void GiftsView::Start() {
  Core().Listen(*this);
  panel_mark_.SetActive(false);
  failed_note_.SetActive(false);
}

// The seat's id is the server's, so the request can only go to the player who really sits there.
void GiftsView::OnOpponentGiftClicked() {
  const std::optional<std::string> opponent = OpponentSeatId();
  if (!opponent) return Log::Info("No gift: nobody sits across the board");
  // Shown only once a seat id is known, since with an empty seat no request goes out and no answer
  // would end the loading.
  SetActive(match_loadings_, true);
  Core().CreateEntity().AddOnOpponentChosenToSendGiftClicked(*opponent);
}

void GiftsView::ShowMarks(bool shown) {
  SetActive(menu_marks_, shown);
  panel_mark_.SetActive(shown);
}

void GiftsView::OnAnyMyCurrentGiftsStock(CoreEntity&, int number) {
  LanguageService::SetAllLanguagesString(stock_text_, std::to_string(number));
}

void GiftsView::OnAnyMyNumberOfGiftsToOtherPlayers(CoreEntity&, int number) {
  LanguageService::SetAllLanguagesString(given_text_, std::to_string(number));
  // The marks follow the total: 0 hides them, 1 or more shows them.
  ShowMarks(number > 0);
}

void GiftsView::OnAnyMyReceivedGifts(CoreEntity&, int number) {
  LanguageService::SetAllLanguagesString(received_text_, std::to_string(number));
}

// The flag is shared beyond gifts, as LootBoxService lowers it too. The failure handler below
// leaves it alone, so after a failure it is the removal of GiftsLoading that lowers it.
void GiftsView::OnAnyGiftsLoading(CoreEntity&) { Core().isGlobalLoading(true); }
void GiftsView::OnAnyGiftsLoadingRemoved(CoreEntity&) { Core().isGlobalLoading(false); }
void GiftsView::OnAnyLoadingGiftDataSuccessful(CoreEntity&) { Core().isGlobalLoading(false); }

void GiftsView::OnAnyLoadingGiftDataFailed(CoreEntity&) {
  // Stops the timer of an earlier note. With failures at 0 and 2 seconds, the first timer would
  // otherwise hide the second note at 3 seconds instead of 5.
  StopAllRoutines();
  StartRoutine(ShowFailedNote());
}

Routine GiftsView::ShowFailedNote() {
  failed_note_.SetActive(true);
  co_await Seconds(kFailedNoteSeconds);
  failed_note_.SetActive(false);
}

void GiftsView::OnAnyBuyingGiftSuccessful(CoreEntity&, int) {
  purchase_panel_.Show();
  successful_bartender_->ShowClapClip();
}

void GiftsView::OnAnyGiftRequestSent(CoreEntity&, const std::string& target) {
  sent_panel_.Show();
  if (Core().isOnMainMenu()) {
    NameService::ShowDisplayNameOf(target, sent_name_, gifts_texts::kUnknownName);
  } else {
    // Overwrites the field, so that the name from an earlier gift does not stay on the panel
    // during a match.
    LanguageService::SetAllLanguagesString(sent_name_, "");
  }
}

void GiftsView::OnAnyGiftRequestSentRemoved(CoreEntity&) { sent_panel_.Hide(); }

void GiftsView::OnAnyGiftRequestReceived(CoreEntity&, const std::string& giver) {
  received_panel_.Show();
  received_bartender_->ShowPrizeClip();
  NameService::ShowDisplayNameOf(giver, received_name_, gifts_texts::kUnknownName);
}

void GiftsView::OnAnyGiftRequestReceivedRemoved(CoreEntity&) { received_panel_.Hide(); }

void GiftsView::EndWaiting() {
  // The button goes too, so after an answer no further gift can be offered until the next time the
  // main menu is left.
  SetActive(match_buttons_, false);
  SetActive(match_loadings_, false);
}

void GiftsView::Celebrate() {
  MyParticles::instance->Happy.Play();
  AudioService::instance->PlaySound(Clips::PurchaseSuccessful);
}

void GiftsView::OnAnyTargetAcceptedGiftRequest(CoreEntity&) {
  accepted_bartender_->ShowClapClip();
  EndWaiting();
  accepted_panel_.Show();
  Celebrate();
}

void GiftsView::OnAnyTargetDeclinedGiftRequest(CoreEntity&) {
  EndWaiting();
  rejected_panel_.Show();
  declined_bartender_->ShowSadClip();
}

void GiftsView::OnAnyRecievedActualGift(CoreEntity&, const std::string&) {
  actual_received_bartender_->ShowClapClip();
  Celebrate();
  actual_received_panel_.Show();
}

void GiftsView::OnAnyNotEnoughGifts(CoreEntity&) {
  // Only the loading ends here. The button stays, so the player can try again in the same match.
  SetActive(match_loadings_, false);
  ShowPopUp(gifts_texts::kNotEnoughGifts, 3);
}

void GiftsView::OnAnyOnMainMenu(CoreEntity&) {
  SetActive(match_buttons_, false);
  SetActive(match_loadings_, false);
}

void GiftsView::OnAnyOnMainMenuRemoved(CoreEntity&) {
  SetActive(match_loadings_, false);
  // The one place that shows the match buttons. The board must be set before the main menu flag is
  // removed, or they stay hidden for that match. The board is tested first, so the table is read
  // only when there is one.
  SetActive(match_buttons_, Core().hasCurrentBoard() && CurrentTable().IsOnline());
}

}  // namespace dicehaven
