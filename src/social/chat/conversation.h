#pragma once

#include <string>

#include "ecs/ecs.h"

namespace dicehaven {

// The conversations with friends and others: every line sent or received is a ChatMessage, the last 10 of each person
// kept while the game runs. Commands that other features send as ChatMessages go out here too, and never show.
class FriendChatConversation final : public Feature {
 public:
  explicit FriendChatConversation(Contexts& contexts);

 private:
  // Whose lines the panel's bubbles show. The chat stays with a person while the friend's entity is made anew at a
  // refetch, or while the friend's row is tapped again: tearing the bubbles down then and making them again would leave
  // the fading ones beside the new for as long as they fade, every line twice.
  std::string shown_person_;
};

// The friend whose chat is open, if any.
CoreEntityRef SelectedFriend(CoreContext& core);

}  // namespace dicehaven
