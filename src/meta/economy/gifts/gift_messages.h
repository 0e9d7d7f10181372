#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ecs/ecs.h"
#include "protocol/op_codes.h"
#include "values/economy_types.h"

// The messages of a gift between two players: the giver's request, the answer, and the gift itself. Each travels in
// the room of a match or by the friend chat; the answer and the gift take the way the request came, and whatever
// arrives another way is ignored, so that an exchange begun in one place is never finished in another.
namespace dicehaven {

// One message of the exchange, as each way names it.
struct GiftMessage {
  int op_code;
  const char* chat_word;
};
inline constexpr GiftMessage kGiftRequestMessage{OpCodes::IngameGiftRequestSent, "GiftRequestSent"};
inline constexpr GiftMessage kGiftAcceptedMessage{OpCodes::IngameGiftRequestAccepted, "GiftRequestAccepted"};
inline constexpr GiftMessage kGiftDeclinedMessage{OpCodes::IngameGiftRequestDeclined, "GiftRequestDeclined"};
inline constexpr GiftMessage kActualGiftMessage{OpCodes::IngameSentActualGift, kActualGiftChatWord};

// Into the room while the player is in a match that nobody watches; by the friend chat otherwise.
constexpr GiftRoute ChooseGiftRoute(bool on_main_menu, bool spectating, bool has_spectators) {
  return on_main_menu || spectating || has_spectators ? GiftRoute::FriendChat : GiftRoute::InRoom;
}
GiftRoute CurrentGiftRoute(CoreContext& core);

// Whether a peer's text can be a backend id at all: not empty, not long, letters, digits and '-'.
bool IsPlausibleBackendId(std::string_view text);

// In the room the text is an id: the giver's own in the request, the other player's in the answer and the gift. By
// the friend chat the message goes to `peer`, and the chat adds the sender's id.
void SendGiftMessage(const GiftMessage& message, GiftRoute route, const std::string& peer, std::string in_room_text);

// What the friend chat hands on of a private message whose command word is one of the exchange's: the sender is the
// one the chat vouches for. Returns false for any other word.
bool ReceiveGiftChatWord(const std::string& sender, std::string_view word);

// The in-room receiver: it runs before the gifts feature, so that a gift that arrives is counted in the same frame.
class CreateAllGiftRequestsWithOnlineMessageReceivedSystem final : public CoreReactiveSystem {
 public:
  explicit CreateAllGiftRequestsWithOnlineMessageReceivedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnlineMessageReceived)) {}

 private:
  bool Filter(const CoreEntity& message) const override;
  void Execute(CoreEntity& message) override;
};

}  // namespace dicehaven
