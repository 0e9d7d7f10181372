#pragma once

#include <string>

#include "ecs/ecs.h"

namespace dicehaven {

// The conversations with friends and others: every line sent or received is a ChatMessage, the last 10 of each person
// kept while the game runs. Commands that other features send as ChatMessages go out here too, and never show.
class FriendChatConversation final : public Feature {
 public:
  explicit FriendChatConversation(Contexts& contexts);
};

// The friend whose chat is open, if any.
CoreEntityRef SelectedFriend(CoreContext& core);

}  // namespace dicehaven
