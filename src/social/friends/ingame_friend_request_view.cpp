// The friend-request button beside the board, the panel of a request received, and the word on each step.

#include "app/analytics/analytics_service.h"
#include "engine/view.h"
#include "kit/navigation/panelflow_service.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/board_data.h"
#include "social/friends/ingame_friend_request_texts.h"

namespace dicehaven {
namespace {

namespace texts = ingame_friend_request_texts;
using Reason = IngameFriendRequestProhibitedReason;

void SayAboutRequest(const LocalizedText& words, Rgba color) { ShowPopUp(words, texts::kPopUpSeconds, color); }

// A service, so that the match's buttons reach its handlers wherever they stand.
class IngameFriendRequestView final : public Service<IngameFriendRequestView>,
                                      public IAnyIngameFriendRequestProhibitedListener,
                                      public IAnyIngameFriendRequestReceivedListener,
                                      public IAnyIngameFriendRequestSentListener,
                                      public IAnyOpponentAcceptedYourIngameFriendRequestListener,
                                      public IAnyOpponentDeclinedYourIngameFriendRequestListener,
                                      public IAnyOpponentDoesntAcceptIngameFriendRequestListener,
                                      public IAnyCanNotSendIngameFriendRequestWarningListener,
                                      public IAnyCurrentBoardListener,
                                      public IAnySettingCanReceiveFriendRequestListener,
                                      public IAnySettingCanReceiveFriendRequestRemovedListener {
  // The handlers only count the click and create a click entity; the systems that react to it do
  // the sending and the checks. The exposed names are how buttons find them, so a renamed handler
  // needs its buttons changed too.
  void Create() override {
    Expose("OnSendIngameFriendRequestClickedAction", [] {
      // Counted before any check, so a click that is then turned down with a warning is counted as
      // well.
      AnalyticsService::SendCustomEvent("IngameFriends_Request_Sent");
      Core().CreateEntity().isOnIngameFriendRequestClicked(true);
    });
    Expose("OnAcceptedReceivedIngameFriendRequestClickedAction", [] {
      AnalyticsService::SendCustomEvent("IngameFriends_Request_Accept");
      // Two systems react to this one entity: one sends the answer to the opponent, the other adds
      // the friend at the backend.
      Core().CreateEntity().isOnReceivedIngameFriendRequestAcceptClicked(true);
    });
    Expose("OnDeclinedReceivedIngameFriendRequestClickedAction", [] {
      AnalyticsService::SendCustomEvent("IngameFriends_Decline");
      // Two systems react here as well: one drops the request received, the other sends the
      // refusal.
      Core().CreateEntity().isOnReceivedIngameFriendRequestDeclineClicked(true);
    });
  }

  void Start() override {
    Core().Listen(*this);
    // Takes the setting as it stands at the start; later changes come through the two setting
    // handlers below.
    button_.SetInteractable(Core().isSettingCanReceiveFriendRequest());
  }

  void OnAnyIngameFriendRequestProhibited(CoreEntity&, Reason reason) override {
    // Reasons belong to a match. A backend call that ends after the player has left can still set
    // one, and it should not pop up over the menu.
    if (Core().isOnMainMenu()) return;
    switch (reason) {
      case Reason::FullList: return SayAboutRequest(texts::kFullList, Rgba::Red());
      case Reason::DoesntAccept: return SayAboutRequest(texts::kDoesntAccept, Rgba::Red());
      // This reason has no words of its own and stays silent.
      case Reason::NoPlusUser: return;
      case Reason::AlreadyDeclined: return SayAboutRequest(texts::kDeclined, Rgba::Red());
      case Reason::WaitingForAccept: return SayAboutRequest(texts::kWaiting, Rgba::Red());
      // Being friends from before and having just become friends look the same to the player,
      // hence one green text for both.
      case Reason::AlreadyAccepted:
      case Reason::AlreadyFriendsBeforeMatch: return SayAboutRequest(texts::kAlreadyFriends, Rgba::Green());
    }
  }
  // Only opens the panel; the requester's id stays in the component, where the accepting system
  // reads it.
  void OnAnyIngameFriendRequestReceived(CoreEntity&, const std::string&) override {
    PanelflowService::instance->SendPanelflowEvent("Open_IngameFriendRequest");
  }
  void OnAnyIngameFriendRequestSent(CoreEntity&) override { SayAboutRequest(texts::kRequestSent, Rgba::White()); }
  void OnAnyOpponentAcceptedYourIngameFriendRequest(CoreEntity&, const std::string&) override {
    SayAboutRequest(texts::kOpponentAccepted, Rgba::Green());
  }
  void OnAnyOpponentDeclinedYourIngameFriendRequest(CoreEntity&) override {
    SayAboutRequest(texts::kDeclined, Rgba::Red());
  }
  void OnAnyOpponentDoesntAcceptIngameFriendRequest(CoreEntity&) override {
    SayAboutRequest(texts::kOpponentDoesntAccept, Rgba::Red());
  }
  void OnAnyCanNotSendIngameFriendRequestWarning(CoreEntity&) override {
    SayAboutRequest(texts::kCanNotSend, Rgba::Red());
  }

  // Whichever of the table and the setting changed last decides. Against the computer offline it does not show.
  void OnAnyCurrentBoard(CoreEntity&, TableValues table) override {
    // Offline the button is hidden. At an online Friends table it is visible but cannot be
    // pressed, and at any other online table it can be.
    button_.SetActive(table.IsOnline());
    button_.SetInteractable(table.IsOnline() && table.MySubGameMode != TableValues::SubGameMode::Friends);
  }
  void OnAnySettingCanReceiveFriendRequest(CoreEntity&) override { button_.SetInteractable(true); }
  void OnAnySettingCanReceiveFriendRequestRemoved(CoreEntity&) override { button_.SetInteractable(false); }

  const Button button_ = Field("friendRequestButton");
};
REGISTER_VIEW(IngameFriendRequestView);

}  // namespace
}  // namespace dicehaven
