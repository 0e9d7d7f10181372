/*
 * Builds the chat room's feature from one system, which receives the in-room gift messages.
 */
#include "meta/economy/gifts/chat_room_feature.h"

#include "meta/economy/gifts/gift_messages.h"

namespace dicehaven {

ChatRoomFeature::ChatRoomFeature(Contexts& contexts) : Feature("ChatRoomFeature") {
  Add<CreateAllGiftRequestsWithOnlineMessageReceivedSystem>(contexts);
}

}  // namespace dicehaven
