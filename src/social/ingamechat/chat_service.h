#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

// The match's chat panel: its list of lines, the speech bubble of each side and the panel's tabs.
namespace dicehaven {

// The longest line that is typed, shown or taken from the opponent, in characters.
inline constexpr size_t kLongestChatLine = 120;

// Lines, bubbles and the mirror of the input are written the same in every language; one that holds a Persian or
// Arabic letter is shaped and set right to left.

// The view of one line of the list, which its line's entity drives.
class IngameChatView final : public View, public IIngameChatMessageListener, public IIngameChatMessageRemovedListener {
 private:
  void OnIngameChatMessage(CoreEntity& line, const std::string& text, IngameChatMessageType type) override;
  void OnIngameChatMessageRemoved(CoreEntity& line) override;

  const Handle text_ = Field("text");
  const Node frame_ = Field("frame");
  const float default_frame_width_ = Field("defaultFrameWidth");
  const float frame_width_per_character_ = Field("frameWidthPerCharacter");
};

class ChatService final : public Service<ChatService> {
 public:
  // A new view at the end of the list, from the template of its kind. The list then scrolls to it.
  IngameChatView& InstantiateIngameChatView(IngameChatMessageType type);
  // The own bubble or the opponent's shows `text` for a while; a newer line of that side takes its place.
  void ShowBubbles(bool is_mine, std::string text);
  void ShowChatPanels(int panel);

 private:
  struct Bubble {
    Node parent;
    Handle text;
    RoutineHandle showing;
  };

  void Create() override;
  void Start() override;

  void OnSendClicked();
  Routine ScrollToNewest();
  Routine Show(Bubble& bubble, std::string text);

  const Prefab sent_line_ = Field("sentLine");
  const Prefab received_line_ = Field("receivedLine");
  const Node lines_ = Field("lines");
  const ScrollList line_list_ = Field("lineList");
  const InputField input_ = Field("input");
  const Handle tabs_ = Field("tabs");
  const std::vector<Node> panels_ = Field("panels");
  const float bubble_base_width_ = Field("bubbleBaseWidth");
  const float bubble_width_per_character_ = Field("bubbleWidthPerCharacter");
  const float bubble_max_width_ = Field("bubbleMaxWidth");
  Bubble own_bubble_{Field("ownBubble"), Field("ownBubbleText")};
  Bubble opponent_bubble_{Field("opponentBubble"), Field("opponentBubbleText")};
  RoutineHandle scrolling_;
};

// Stands on the chat panel: raises OnIngameChatPanel while the panel is shown, and mirrors the typed line as it will
// be written; the mirror shows while the field holds something.
class IngameChatPanelMonoHandler final : public View {
 public:
  void SetRightPersianMessageIntoFakeText();

 private:
  void Create() override;
  void OnEnable() override;
  void OnDisable() override;

  const InputField input_ = Field("iptField");
  const Handle fake_text_ = Field("fakeText");
};

// The mark of unread lines on the chat button.
class IngameChatNotificationView final : public View,
                                         public IAnyGotNewIngameChatMessageListener,
                                         public IAnyGotNewIngameChatMessageRemovedListener {
 private:
  void Start() override;
  void OnAnyGotNewIngameChatMessage(CoreEntity&, int count) override;
  void OnAnyGotNewIngameChatMessageRemoved(CoreEntity&) override;

  const Node mark_ = Field("notifObject");
  const Handle count_ = Field("notifText");
};

}  // namespace dicehaven
