/*
 * Keeps a match's chat as entities. A typed line and an accepted line from the opponent each
 * become an entity with a message, and the systems that react to it number it, trim the list, show
 * it and, by its type, send it or count it as unread. The main menu clears both the lines and the
 * unread count. The feature's constructor sets the order in which these steps follow each other
 * and adds the mutes and reports behind them.
 */
#include "social/ingamechat/ingame_chat_feature.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "net/client/in_room_messages.h"
#include "social/ingamechat/chat_mutes.h"
#include "social/ingamechat/chat_reports.h"
#include "social/ingamechat/chat_service.h"

namespace dicehaven {
namespace {

// Asks for the component before reading it, since a line may have been dropped after it was
// collected.
bool IsLine(const CoreEntity& entity, IngameChatMessageType type) {
  return entity.hasIngameChatMessage() && entity.ingameChatMessage().Type == type;
}

// The click only makes the line; sending, numbering and showing all follow from the new entity.
class CreateIngameChatMessageWithOnIngameChatMessageSendClickedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateIngameChatMessageWithOnIngameChatMessageSendClickedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnSendIngameChatMessageClicked)) {}

 private:
  bool Filter(const CoreEntity& click) const override { return click.hasOnSendIngameChatMessageClicked(); }
  void Execute(CoreEntity& click) override {
    core.CreateEntity().AddIngameChatMessage(click.onSendIngameChatMessageClicked().MessageToSend,
                                             IngameChatMessageType::Sent);
  }
};

// Neither mute nor setting stops the own lines: the opponent's side decides whether to show them.
class SendIngameChatMessageWithIngameChatMessageSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameChatMessageWithIngameChatMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IngameChatMessage)) {}

 private:
  // The type keeps a received line from being sent back to the opponent.
  bool Filter(const CoreEntity& line) const override { return IsLine(line, IngameChatMessageType::Sent); }
  void Execute(CoreEntity& line) override {
    SendOnlineMessage(OpCodes::IngameChatMessage, line.ingameChatMessage().Msg);
  }
};

// A line that is refused leaves no trace: no list entry, no bubble, no count and no report.
class CreateIngameChatMessageWithOnlineMessageReceivedSystem final : public OnlineMessageSystem {
 public:
  explicit CreateIngameChatMessageWithOnlineMessageReceivedSystem(Contexts& contexts)
      : OnlineMessageSystem(contexts, OpCodes::IngameChatMessage) {}

 private:
  void OnMessage(const std::string& text) override {
    // Tested on arrival, so lines that came during a mute do not turn up once it is lifted.
    if (core.isSelfIngameChatMute() || !core.isSettingTextChat() || core.hasSpectatingGame()) return;
    // The encoding is checked before the code points are counted. The limit is in code points, not
    // bytes: 120 pass and 121 are refused.
    if (text.empty() || !IsValidUtf8(text) || CodePointCount(text) > kLongestChatLine) {
      return Log::Warning("Skipped a chat line from the opponent that is empty, broken or too long");
    }
    core.CreateEntity().AddIngameChatMessage(text, IngameChatMessageType::Received);
  }
};

// Orders run on from the highest that is left, and start again at 1 once the list is empty.
class AddMessageOrderToIngameChatMessagesSystem final : public CoreReactiveSystem {
 public:
  explicit AddMessageOrderToIngameChatMessagesSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IngameChatMessage)) {}

 private:
  bool Filter(const CoreEntity& line) const override { return line.hasIngameChatMessage() && !line.hasMessageOrder(); }
  void Execute(CoreEntity& line) override {
    int highest = 0;
    // The group is read again for each line, so two lines in one pass get different orders: after
    // 4, 5 and 6 they become 7 and 8.
    for (const CoreEntity& ordered :
         core.GetGroup(CoreMatcher::AllOf(CoreMatcher::IngameChatMessage, CoreMatcher::MessageOrder))) {
      highest = std::max(highest, ordered.messageOrder().order);
    }
    line.AddMessageOrder(highest + 1);
  }
};

// Removing the message makes the line's view destroy itself and takes the line out of the groups
// that the other systems read. The entity itself is only marked for destruction here.
void Drop(CoreEntity& line) {
  line.RemoveIngameChatMessage();
  line.isCoreDestroyed(true);
}

// The oldest goes once there are ten, so nine are left.
class RemoveOldChatMessagesWithChatMessageSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveOldChatMessagesWithChatMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IngameChatMessage)) {}

 private:
  static constexpr int kMostLines = 10;

  bool Filter(const CoreEntity& line) const override { return line.hasIngameChatMessage(); }
  void Execute(CoreEntity&) override {
    // Only lines that have an order count here. With orders 1 to 9 in the list, the line numbered
    // 10 makes 1 go; the next becomes 11 and makes 2 go.
    const auto lines = core.GetGroup(CoreMatcher::AllOf(CoreMatcher::IngameChatMessage, CoreMatcher::MessageOrder));
    if (lines.Count() < kMostLines) return;
    CoreEntity* oldest = nullptr;
    for (CoreEntity& line : lines) {
      if (!oldest || line.messageOrder().order < oldest->messageOrder().order) oldest = &line;
    }
    // At least ten lines were found, so the loop has set the pointer.
    Drop(*oldest);
  }
};

class RemoveOldChatMessagesWithOnMenuSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveOldChatMessagesWithOnMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override {
    // Asks for the message alone, so a line that has no order yet goes too.
    for (CoreEntity& line : core.GetGroup(CoreMatcher::IngameChatMessage)) Drop(line);
  }
};

class InstantiateIngameChatMessagesAndAddListenersSystem final : public CoreReactiveSystem {
 public:
  explicit InstantiateIngameChatMessagesAndAddListenersSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IngameChatMessage)) {}

 private:
  // A line that was trimmed before its turn has lost its message and gets no view.
  bool Filter(const CoreEntity& line) const override { return line.hasIngameChatMessage(); }
  void Execute(CoreEntity& line) override {
    // The type picks the template. Listening ties the view to the line, through which it learns
    // the text and later the removal.
    line.Listen(ChatService::instance->InstantiateIngameChatView(line.ingameChatMessage().Type));
  }
};

// Counts the passes that brought something new, while nobody is looking.
class CreateGotNewIngameChatMessageSystem final : public CoreReactiveSystem {
 public:
  explicit CreateGotNewIngameChatMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::IngameChatMessage)) {}

 private:
  bool Filter(const CoreEntity& line) const override { return IsLine(line, IngameChatMessageType::Received); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (core.isSelfIngameChatMute() || core.isOnIngameChatPanel() || !core.isSettingTextChat()) return;
    // Three lines collected in one pass raise the number by 1, not by 3.
    core.ReplaceGotNewIngameChatMessage(
        core.hasGotNewIngameChatMessage() ? core.gotNewIngameChatMessage().NumberOfNewMessages + 1 : 1);
  }
};

// Opening the panel counts as having read everything.
class RemoveGotNewIngameChatMessageSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveGotNewIngameChatMessageSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnIngameChatPanel)) {}

 private:
  bool Filter(const CoreEntity& panel) const override { return panel.isOnIngameChatPanel(); }
  void Execute(CoreEntity&) override {
    // The panel may open with nothing unread, so the component is checked before it is removed.
    if (core.hasGotNewIngameChatMessage()) core.RemoveGotNewIngameChatMessage();
  }
};

// Keeps unread lines of one match from being counted in the next.
class RemoveGotNewIngameChatMessageWithOnMenuSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveGotNewIngameChatMessageWithOnMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override {
    if (core.hasGotNewIngameChatMessage()) core.RemoveGotNewIngameChatMessage();
  }
};

}  // namespace

// The order matters. Numbering comes before trimming, which sees only numbered lines: otherwise
// the tenth line would not push out the oldest in its own pass. Views come after trimming, so that
// a line already dropped is not shown.
IngameChatFeature::IngameChatFeature(Contexts& contexts) : Feature("IngameChatFeature") {
  Add<CreateIngameChatMessageWithOnIngameChatMessageSendClickedSystem>(contexts);
  Add<SendIngameChatMessageWithIngameChatMessageSystem>(contexts);
  Add<CreateIngameChatMessageWithOnlineMessageReceivedSystem>(contexts);
  Add<AddMessageOrderToIngameChatMessagesSystem>(contexts);
  Add<RemoveOldChatMessagesWithChatMessageSystem>(contexts);
  Add<RemoveOldChatMessagesWithOnMenuSystem>(contexts);
  Add<InstantiateIngameChatMessagesAndAddListenersSystem>(contexts);
  Add<CreateGotNewIngameChatMessageSystem>(contexts);
  Add<RemoveGotNewIngameChatMessageSystem>(contexts);
  Add<RemoveGotNewIngameChatMessageWithOnMenuSystem>(contexts);

  Add<IngameChatMuteFeature>(contexts);
  // Follows the systems above, so a line received in this pass already exists when reporting is
  // opened for it.
  Add<ChatReportFeature>(contexts);
  Add<ForceMuteFeature>(contexts);
  Add<AutoMuteFeature>(contexts);
}

}  // namespace dicehaven
