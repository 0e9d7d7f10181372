/*
 * Shows the course of a game invitation between friends in one dialog with two faces, driven by
 * events of the core context. A button press just creates a flagged entity; the view hears that
 * flag like the other events and closes the face from there. ShowFace and HideFace keep the dialog
 * and its faces in step, while timer events drain the picture of the side that waits. Accepting
 * raises the global loading cover, and a game being created or joined, a decline by the friend or
 * a timeout takes it down again.
 */
#include "engine/view.h"
#include "engine/widgets.h"
#include "kit/audio/audio_service.h"
#include "kit/audio/clips.h"
#include "kit/language/language_service.h"
#include "kit/navigation/panelflow_service.h"
#include "kit/windows/global_pop_up.h"
#include "social/friends/invitation_texts.h"
#include "social/identity/names.h"

namespace dicehaven {
namespace {

// The seconds left are divided by these lengths to fill the timer pictures: with 15 seconds left
// the sender's is at 15 / 30 = 0.5. A timer that starts from another length would not begin with a
// full picture.
constexpr float kSentSeconds = 30;
constexpr float kReceivedSeconds = 25;
constexpr float kTimedOutSeconds = 4;

// The invitation's one dialog, with a face for each side: the one who invites waits, the one invited answers. The
// declined and busy notes are dialogs of their own.
class FriendsGameInvitationView final : public View,
                                        public IAnySentGameRequestFromFriendListener,
                                        public IAnyReceivedGameRequestFromFriendListener,
                                        public IAnyAcceptedGameRequestFromFriendListener,
                                        public IAnyDeclinedGameRequestFromFriendListener,
                                        public IAnyFriendAcceptedGameRequestFromMeListener,
                                        public IAnyFriendDeclinedGameRequestFromMeListener,
                                        public IAnyFriendIsCurrentlyBusyAndCantReceiveGameInvitaionListener,
                                        public IAnyCreatingGameFromFriendsSectionListener,
                                        public IAnyJoiningGameFromFriendsSectionListener,
                                        public IAnyDecreasingTimerCoreListener,
                                        public IAnyFriendGameInvitationRequestTookTooLongListener {
  void Create() override {
    Expose("OnAcceptGameRequestFromFriendClicked", [] { Core().CreateEntity().isAcceptedGameRequestFromFriend(true); });
    Expose("OnDeclineGameRequestFromFriendClicked",
           [] { Core().CreateEntity().isDeclinedGameRequestFromFriend(true); });
  }
  void Start() override { Core().Listen(*this); }

  void OnAnySentGameRequestFromFriend(CoreEntity&, const std::string& friend_id) override {
    NameService::ShowDisplayNameOf(friend_id, SentFriendNameText, invitation_texts::kNoName);
    ShowFace(SentPanel);
  }
  void OnAnyReceivedGameRequestFromFriend(CoreEntity&, const std::string& inviter) override {
    NameService::ShowDisplayNameOf(inviter, ReceivedFriendNameText, invitation_texts::kNoName);
    ShowFace(ReceivedPanel);
    AudioService::instance->PlaySound(Clips::Friend_Challenge);
  }
  void OnAnyAcceptedGameRequestFromFriend(CoreEntity&) override {
    HideFace(ReceivedPanel);
    Core().isGlobalLoading(true);
  }
  void OnAnyDeclinedGameRequestFromFriend(CoreEntity&) override { HideFace(ReceivedPanel); }
  void OnAnyFriendAcceptedGameRequestFromMe(CoreEntity&) override {
    HideFace(SentPanel);
    AudioService::instance->PlaySound(Clips::Friend_Challenge);
  }
  void OnAnyFriendDeclinedGameRequestFromMe(CoreEntity&) override {
    DeclinedPanel.Show();
    HideFace(SentPanel);
    Core().isGlobalLoading(false);
  }
  void OnAnyFriendIsCurrentlyBusyAndCantReceiveGameInvitaion(CoreEntity&) override { FriendBusyPanel.Show(); }
  void OnAnyCreatingGameFromFriendsSection(CoreEntity&, const std::string&) override { Core().isGlobalLoading(false); }
  void OnAnyJoiningGameFromFriendsSection(CoreEntity&, const std::string&) override { Core().isGlobalLoading(false); }
  void OnAnyDecreasingTimerCore(CoreEntity& timer, float seconds) override {
    // Both sides' timers report through this one event, and the request component on the timer's
    // own entity tells them apart. A timer that carries neither request changes nothing here.
    if (timer.hasSentGameRequestFromFriend()) {
      TimerImage_Sent.Set("fill", seconds / kSentSeconds);
    } else if (timer.hasReceivedGameRequestFromFriend()) {
      TimerImage_Received.Set("fill", seconds / kReceivedSeconds);
    }
  }
  void OnAnyFriendGameInvitationRequestTookTooLong(CoreEntity&) override {
    Core().isGlobalLoading(false);
    // The timeout does not say which side was waiting. ShowFace leaves one face active, so naming
    // both closes the dialog whichever side it shows.
    HideFace(SentPanel);
    HideFace(ReceivedPanel);
    ShowNotice(invitation_texts::kTimedOut, kTimedOutSeconds);
  }

  // Sets the faces before it asks for the dialog, so that the dialog opens on the right side. The
  // other face has to be switched off as well, because HideFace tells by the active face what the
  // dialog is showing.
  void ShowFace(const Node& face) const {
    SentPanel.SetActive(face == SentPanel);
    ReceivedPanel.SetActive(face == ReceivedPanel);
    PanelflowService::instance->SendPanelflowEvent("Open_FriendsGameInvitation");
  }
  // Closes the dialog only if it shows `face`. With ReceivedPanel active, HideFace(SentPanel) does
  // nothing, so a late answer to the player's own invitation does not close one that has just come
  // in.
  void HideFace(const Node& face) const {
    if (face.IsActive()) dialog_.Hide();
  }

  const Panel dialog_ = Field("dialog");
  const Node SentPanel = Field("sentPanel");
  const Node ReceivedPanel = Field("receivedPanel");
  const Panel DeclinedPanel = Field("declinedPanel");
  const Panel FriendBusyPanel = Field("friendBusyPanel");
  const Text SentFriendNameText = Field("sentFriendNameText");
  const Text ReceivedFriendNameText = Field("receivedFriendNameText");
  const Node TimerImage_Sent = Field("timerSent");
  const Node TimerImage_Received = Field("timerReceived");
};
REGISTER_VIEW(FriendsGameInvitationView);

}  // namespace
}  // namespace dicehaven
