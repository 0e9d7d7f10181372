#include "social/ingamechat/chat_mutes.h"

#include "base/log.h"
#include "match/flow/board_data.h"
#include "net/client/in_room_messages.h"

namespace dicehaven {
namespace {

constexpr char kMute[] = "Mute";
constexpr char kUnMute[] = "UnMute";

bool AtAnOnlineBoard(CoreContext& core) { return core.hasCurrentBoard() && CurrentTable().IsOnline(); }

class SendIngameChatMuteWithIngameChatMuteSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameChatMuteWithIngameChatMuteSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::SelfIngameChatMute)) {}

 private:
  bool Filter(const CoreEntity& mute) const override { return mute.isSelfIngameChatMute(); }
  void Execute(CoreEntity&) override { SendOnlineMessage(OpCodes::IngameChatMute, kMute); }
};

class SendIngameChatMuteWithIngameChatMuteRemovedSystem final : public CoreReactiveSystem {
 public:
  explicit SendIngameChatMuteWithIngameChatMuteRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::SelfIngameChatMute)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    if (!core.isSelfIngameChatMute()) SendOnlineMessage(OpCodes::IngameChatMute, kUnMute);
  }
};

// One whose text chat is off is muted for every opponent. A change of the setting during the match sends nothing.
class SendIngameChatMuteWithGameStartSystem final : public GameReactiveSystem {
 public:
  explicit SendIngameChatMuteWithGameStartSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    if (AtAnOnlineBoard(core) && !core.isSettingTextChat()) SendOnlineMessage(OpCodes::IngameChatMute, kMute);
  }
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
  bool Filter(const GameEntity& seat) const override {
    return seat.isPlayer() && seat.hasCustomProperties() && !seat.isSelf() && AtAnOnlineBoard(core);
  }
  void ExecuteBatch(Batch<GameEntity>) override {
    if (core.hasForceMute()) SendOnlineMessage(OpCodes::ForceMute, "");
  }
};

}  // namespace

IngameChatMuteFeature::IngameChatMuteFeature(Contexts& contexts) : Feature("IngameChatMuteFeature") {
  Add<SendIngameChatMuteWithIngameChatMuteSystem>(contexts);
  Add<SendIngameChatMuteWithIngameChatMuteRemovedSystem>(contexts);
  Add<SendIngameChatMuteWithGameStartSystem>(contexts);
  Add<CreateOpponentIngameChatMuteWithOnlineMessageReceivedSystem>(contexts);
  Add<RemoveOpponentIngameChatMuteWithOnMainMenuSystem>(contexts);
}

ForceMuteFeature::ForceMuteFeature(Contexts& contexts) : Feature("ForceMuteFeature") {
  Add<CreateOpponentForceMuteSystem>(contexts);
  Add<RemoveOpponentForceMuteSystem>(contexts);
  Add<SendForceMuteMessageToOpponentSystem>(contexts);
}

}  // namespace dicehaven
