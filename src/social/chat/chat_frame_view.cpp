/*
 * Shows the chat with one friend: its header, its input, its notices and a bubble for each line.
 * Presses only create entities in the core; sending is not done here. Selecting a friend fills the
 * header from that friend's entity, sets `StatusMark` listening there and opens the panel.
 * `InstantiateService` makes an empty bubble, which gets its text and width in `OnChatMessage` and
 * goes when its entity is destroyed or a teardown reaches it.
 */
#include "social/chat/chat_frame_view.h"

#include <algorithm>

#include "base/arabic_script.h"
#include "base/text.h"
#include "engine/clock.h"
#include "kit/audio/audio_service.h"
#include "kit/audio/clips.h"
#include "kit/language/language_service.h"
#include "kit/navigation/panelflow_service.h"
#include "meta/collection/item_services.h"
#include "social/chat/chat_texts.h"
#include "social/identity/names.h"

namespace dicehaven {
namespace {

constexpr float kScrollDelaySeconds = 0.3f;
constexpr float kLeavingSeconds = 0.8f;
constexpr int kNarrowestLine = 10;

// What the width of a line counts, as the text's own language does.
int Utf16Length(std::string_view text) {
  int units = 0;
  // A character beyond U+FFFF takes a surrogate pair in UTF-16: "سلام" counts 4, though it is 8
  // bytes long, and a lone U+1F600 counts 2.
  for (const char32_t character : DecodeUtf8(text)) units += character > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

void ChatFrameView::Create() {
  // However the panel goes, the chat goes with it, so that a line that comes meanwhile marks the friend's row.
  panel_.OnHideStart([] {
    // Without a selected friend there is no chat to close, so hiding the panel then raises
    // nothing.
    if (Core().selectedFriendForChatEntity()) Core().CreateEntity().isOnChatPanelClosedClicked(true);
  });
  Expose("OnChatSendMessageClicked", &ChatFrameView::OnChatSendMessageClicked);
  // Neither answer hides the strip here; it goes once the core removes the message's component, in
  // `OnAnyGotNewChatMessageFromANoneFriendRemoved`.
  Expose("OnNoneFriendMessagePanelAcceptClickedAction",
         [] { Core().CreateEntity().isOnAcceptNewFriendRequestFromANoneFriendClicked(true); });
  Expose("OnNoneFriendMessagePanelDeclinedClickedAction",
         [] { Core().CreateEntity().isOnDeclineNewFriendRequestFromANoneFriendClicked(true); });
}

void ChatFrameView::OnChatSendMessageClicked() {
  const std::string text = FriendsChatInputField.GetText();
  // Only an empty text stops here; one of spaces alone is passed on.
  if (text.empty()) return;
  Core().CreateEntity().AddOnChatSendMessageClicked(text);
  FriendsChatInputField.SetText("");
}

void ChatFrameView::Start() {
  Core().Listen(*this);
  ChatPanelNewMessageFromANoneFriendButton.SetActive(false);
}

void ChatFrameView::SetChatHeaderNameAndAvatar(const std::string& name, int avatarId, bool isOnline,
                                               const std::string& playfabId) {
  CurrentFriendChattingPlayfabId = playfabId;
  LanguageService::SetPlayersText(FriendHeaderNameText, name);
  // An id that the collection does not know leaves the image as it is.
  if (const AvatarView* avatar = AvatarService::instance->Find(avatarId)) {
    FriendHeaderAvatarImage.SetSprite(avatar->MyImage);
  }
  ShowOnline(isOnline);
}

void ChatFrameView::OnAnySelectedFriendForChat(CoreEntity& friend_) {
  // Must come before the header is filled, since `onlineFriend()` is read below without another
  // check. Name, avatar and status may be missing, and then count as empty, 0 and offline.
  if (!friend_.isSelectedFriendForChat() || !friend_.hasOnlineFriend()) return;
  SetChatHeaderNameAndAvatar(friend_.hasOnlineFriendName() ? friend_.onlineFriendName().Name : "",
                             friend_.hasOnlineFriendAvatarId() ? friend_.onlineFriendAvatarId().id : 0,
                             friend_.hasFriendStatus() && friend_.friendStatus().status != 0,
                             friend_.onlineFriend().FriendPlayfabId);
  friend_.Listen(status_mark_);
  PanelflowService::instance->SendPanelflowEvent("Open_FriendsChatPanel");
}

void ChatFrameView::OnAnyGotNewMessage(CoreEntity&) { AudioService::instance->PlaySound(Clips::Notif); }

void ChatFrameView::OnAnyGotNewChatMessageFromANoneFriend(CoreEntity&, const std::string& sender) {
  AudioService::instance->PlaySound(Clips::Notif);
  ChatPanelNewMessageFromANoneFriendButton.SetActive(true);
  NameService::ShowDisplayNameOf(sender, ChatPanelNewMessageFromANoneFriendNameText, chat_texts::kUnknownName);
}

void ChatFrameView::OnAnyGotNewChatMessageFromANoneFriendRemoved(CoreEntity&) {
  ChatPanelNewMessageFromANoneFriendButton.SetActive(false);
}

void ChatFrameView::StatusMark::OnFriendStatus(CoreEntity& friend_, int status) {
  // Nothing here stops the listening on a friend chatted with earlier, so a status from an entity
  // that is no longer selected must be dropped, or it would recolour the present friend's mark.
  if (friend_.isSelectedFriendForChat()) panel.ShowOnline(status != 0);
}

void ChatFrameView::ShowOnline(bool online) const {
  FriendHeaderOnlineImage.SetColor(online ? Rgba::Green() : Rgba::Red());
}

FriendsChatMessageView& InstantiateService::InstantiateFriendChatMessage(ChatMessageType type) {
  const Prefab& bubble = type == ChatMessageType::Sent ? sent_ : received_;
  FriendsChatMessageView& view = *bubble.Instantiate(ChatParent).GetView<FriendsChatMessageView>();
  // The scroll waits because the new bubble has neither text nor width yet, so the end of the list
  // is not settled. The list is captured by value, independent of this service.
  After(kScrollDelaySeconds, [list = ChatScrollbar] { list.ScrollToEnd(); });
  return view;
}

void FriendsChatMessageView::OutliveTheTeardownOfThisFrame() { outlives_frame_ = Clock::FrameCount(); }

void FriendsChatMessageView::OnChatMessage(CoreEntity& message, const std::string& Msg, ChatMessageType,
                                           const std::string&, int) {
  // A bubble that is fading out keeps its last text and size.
  if (leaving_) return;
  LinkedEntity = message;
  LanguageService::SetPlayersText(MyText, Msg);
  const float coefficient = IsPersianWord(Msg) ? FrameScalePersianCoef : FrameScaleEnglishCoef;
  // Short lines count as 10 units and long ones stop at `widest_`. With a coefficient of 12 and a
  // limit of 600, "Hi" gives 120, 30 units give 360 and 100 units give 600.
  const float width = std::min(widest_, coefficient * static_cast<float>(std::max(kNarrowestLine, Utf16Length(Msg))));
  // The height follows the wrapped text.
  MyFrame.Set("width", width);
}

// Goes at once, without the fade of a teardown.
void FriendsChatMessageView::OnCoreDestroyed(CoreEntity&) { node().Destroy(); }

void FriendsChatMessageView::OnDestroyChatGameobject(CoreEntity&) {
  // Only a teardown in the very frame that was noted is ignored: noted in frame 500, one in 500
  // passes and one in 501 is heeded. The initial -1 is meant to match no frame.
  if (leaving_ || outlives_frame_ == Clock::FrameCount()) return;
  // Set before the fade starts, so that another teardown during it does not begin a second fade
  // and a second timer.
  leaving_ = true;
  node().FadeTo(0, kLeavingSeconds);
  After(kLeavingSeconds, [this] { node().Destroy(); });
}

REGISTER_VIEW(ChatFrameView);
REGISTER_VIEW(InstantiateService);
REGISTER_VIEW(FriendsChatMessageView);

}  // namespace dicehaven
