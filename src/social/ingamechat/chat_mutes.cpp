#include "social/ingamechat/chat_mutes.h"

#include "base/log.h"
#include "match/flow/board_data.h"
#include "net/client/in_room_messages.h"

namespace dicehaven {
namespace {

constexpr char kMute[] = "Mute";
constexpr char kUnMute[] = "UnMute";

bool AtAnOnlineBoard(CoreContext& core) { return core.hasCurrentBoard() && CurrentTable().IsOnline(); }

// The rival's lines are dropped here while the mute button holds the chat shut or the settings keep text chat off,
// and the rival is told the one state that both make.
bool ChatIsShut(CoreContext& core) { return core.isSelfIngameChatMute() || !core.isSettingTextChat(); }
void TellTheChatsState(CoreContext& core) {
  SendOnlineMessage(OpCodes::IngameChatMute, ChatIsShut(core) ? kMute : kUnMute);
}

bool IsTheOpponentsCard(CoreContext& core, const GameEntity& seat) {
  return seat.isPlayer() && seat.hasCustomProperties() && !seat.isSelf() && AtAnOnlineBoard(core);
}

class SendIngameChatMuteWithIngameChatMuteSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameChatMuteWithIngameChatMuteSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SelfIngameChatMute)) {}

 private:
  bool Filter(const CoreEntity& mute) const override { return mute.isSelfIngameChatMute(); }
  void Execute(CoreEntity&) override { SendOnlineMessage(OpCodes::IngameChatMute, kMute); }
};

// Opened by the button, the chat stays shut while text chat is off.
class SendIngameChatMuteWithIngameChatMuteRemovedSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameChatMuteWithIngameChatMuteRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::SelfIngameChatMute)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!core.isSelfIngameChatMute()) TellTheChatsState(core);
  }
};

// Text chat switched on or off during a match opens or shuts the chat for the rival there and then.
class SendIngameChatMuteWithSettingTextChatSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameChatMuteWithSettingTextChatSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, AddedOrRemoved(CoreMatcher::SettingTextChat)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (AtAnOnlineBoard(core)) TellTheChatsState(core);
  }
};

// Each match starts with the state told, whether shut or open: the rival's side may keep a word from before.
class SendIngameChatMuteWithGameStartSystem final : public GameReactiveSystem {
 public:
  explicit SendIngameChatMuteWithGameStartSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    if (AtAnOnlineBoard(core)) TellTheChatsState(core);
  }
};

// Told again at every change of the opponent's card, so that an opponent who sits down before the start, or comes
// back into the match after a restart, knows it too.
class SendIngameChatMuteWithOpponentsCardSystem final : public GameReactiveSystem {
 public:
  explicit SendIngameChatMuteWithOpponentsCardSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::CustomProperties)) {}

 private:
  bool Filter(const GameEntity& seat) const override { return IsTheOpponentsCard(core, seat); }
  void ExecuteBatch(Batch<GameEntity>) override { TellTheChatsState(core); }
};

class CreateOpponentIngameChatMuteWithOnlineMessageReceivedSystem final : public OnlineMessageSystem {
 public:
  explicit CreateOpponentIngameChatMuteWithOnlineMessageReceivedSystem(Contexts& contexts)
      : OnlineMessageSystem(contexts, OpCodes::IngameChatMute) {}

 private:
  void OnMessage(const std::string& text) override {
    if (text == kMute) return core.isOpponentIngameChatMute(true);
    if (text == kUnMute) return core.isOpponentIngameChatMute(false);
    Log::Warning("Skipped a chat mute message that is neither {} nor {}", kMute, kUnMute);
  }
};

// The next opponent has said nothing yet.
class RemoveOpponentIngameChatMuteWithOnMainMenuSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveOpponentIngameChatMuteWithOnMainMenuSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override { core.isOpponentIngameChatMute(false); }
};

class CreateOpponentForceMuteSystem final : public OnlineMessageSystem {
 public:
  explicit CreateOpponentForceMuteSystem(Contexts& contexts) : OnlineMessageSystem(contexts, OpCodes::ForceMute) {}

 private:
  void OnMessage(const std::string&) override { core.isOpponentForceMuted(true); }
};

class RemoveOpponentForceMuteSystem final : public CoreReactiveSystem {
 public:
  explicit RemoveOpponentForceMuteSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnMainMenu)) {}

 private:
  bool Filter(const CoreEntity& menu) const override { return menu.isOnMainMenu(); }
  void Execute(CoreEntity&) override { core.isOpponentForceMuted(false); }
};

// Told again at every change of the opponent's card, the first among them, so that a late joiner hears it too.
class SendForceMuteMessageToOpponentSystem final : public GameReactiveSystem {
 public:
  explicit SendForceMuteMessageToOpponentSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::CustomProperties)) {}

 private:
  bool Filter(const GameEntity& seat) const override { return IsTheOpponentsCard(core, seat); }
  void ExecuteBatch(Batch<GameEntity>) override {
    if (core.hasForceMute()) SendOnlineMessage(OpCodes::ForceMute, "");
  }
};

}  // namespace

IngameChatMuteFeature::IngameChatMuteFeature(Contexts& contexts) : Feature("IngameChatMuteFeature") {
  Add<SendIngameChatMuteWithIngameChatMuteSystem>(contexts);
  Add<SendIngameChatMuteWithIngameChatMuteRemovedSystem>(contexts);
  Add<SendIngameChatMuteWithSettingTextChatSystem>(contexts);
  Add<SendIngameChatMuteWithGameStartSystem>(contexts);
  Add<SendIngameChatMuteWithOpponentsCardSystem>(contexts);
  Add<CreateOpponentIngameChatMuteWithOnlineMessageReceivedSystem>(contexts);
  Add<RemoveOpponentIngameChatMuteWithOnMainMenuSystem>(contexts);
}

ForceMuteFeature::ForceMuteFeature(Contexts& contexts) : Feature("ForceMuteFeature") {
  Add<CreateOpponentForceMuteSystem>(contexts);
  Add<RemoveOpponentForceMuteSystem>(contexts);
  Add<SendForceMuteMessageToOpponentSystem>(contexts);
}

}  // namespace dicehaven
