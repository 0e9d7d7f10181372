#include "online/reconnect/ping_exchange.h"

#include "base/log.h"
#include "base/numbers.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "match/match_systems.h"
#include "net/client/in_room_messages.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

// Every update of the room reads the round trip again. The labels that show it hear of it only when the figure
// changes, since each writes its words in all six languages.
template <class Entity>
void ReplaceIfMoved(Entity& player, int ping) {
  if (!player.hasPing() || player.ping().value != ping) player.ReplacePing(ping);
}

struct SendMyPingWithRoomPropsUpdateSystem final : FlagSystem {
  explicit SendMyPingWithRoomPropsUpdateSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::OnQnRoomPropertiesUpdate) {}
  void ExecuteBatch(Batch<GameEntity>) override {
    const int ping = static_cast<int>(DizozezaMirror::Ping());
    if (core.hasMyAvatar()) ReplaceIfMoved(*core.myAvatarEntity(), ping);
    if (game.isSelf()) ReplaceIfMoved(*game.selfEntity(), ping);
    SendOnlineMessage(OpCodes::Ping, std::to_string(ping));
  }
};

struct OnPingMessageReceivedSystem final : OnlineMessageSystem {
  explicit OnPingMessageReceivedSystem(Contexts& contexts) : OnlineMessageSystem(contexts, OpCodes::Ping) {}
  void OnMessage(const std::string& text) override {
    const std::optional<int> ping = ParseInt(text);
    if (!ping || *ping < 0) return Log::Warning("Ignoring the rival's ping \"{:.40}\"", text);
    const std::optional<Seat> own = OwnSeat();
    if (const GameEntityRef rival = own ? PlayerAt(Rival(*own)) : nullptr) rival->ReplacePing(*ping);
  }
};

}  // namespace

PingExchangeFeature::PingExchangeFeature(Contexts& contexts) : Feature("PingExchangeFeature") {
  Add<SendMyPingWithRoomPropsUpdateSystem>(contexts);
  Add<OnPingMessageReceivedSystem>(contexts);
}

}  // namespace dicehaven
