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

// The labels that show a round trip hear of it only when the figure changes, since each writes its words in all six
// languages.
template <class Entity>
void ReplaceIfMoved(Entity& player, int ping) {
  if (!player.hasPing() || player.ping().value != ping) player.ReplacePing(ping);
}

// The player's own round trip, as the link last measured it, on the profile's entity and on the own seat: the profile
// and the own card beside the board show one figure, and the one of now.
int ShowOwnPing(CoreContext& core, GameContext& game) {
  const int ping = static_cast<int>(DizozezaMirror::Ping());
  if (core.hasMyAvatar()) ReplaceIfMoved(*core.myAvatarEntity(), ping);
  if (game.isSelf()) ReplaceIfMoved(*game.selfEntity(), ping);
  return ping;
}

// The link measures the round trip at each pong, also between the room's updates and away from any room.
class FollowMyPingSystem final : public ExecuteSystem {
 public:
  using ExecuteSystem::ExecuteSystem;

 private:
  void Execute() override { ShowOwnPing(core, game); }
};

// Every update of the room tells the rival the figure.
struct SendMyPingWithRoomPropsUpdateSystem final : FlagSystem {
  explicit SendMyPingWithRoomPropsUpdateSystem(Contexts& contexts)
      : FlagSystem(contexts, GameMatcher::OnQnRoomPropertiesUpdate) {}
  void ExecuteBatch(Batch<GameEntity>) override {
    SendOnlineMessage(OpCodes::Ping, std::to_string(ShowOwnPing(core, game)));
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
  Add<FollowMyPingSystem>(contexts);
}

}  // namespace dicehaven
