#pragma once

#include "ecs/ecs.h"

// Gifts between players: a player who holds one gives another seven days of Plus. The counts of gifts in stock, given
// and received live in the stored settings and as backend statistics.
namespace dicehaven {

// After the chat room's feature, which hands on the gift messages of a match. The giver's stock and given count are
// stored in the frame after the gift's, the one in which its word is handed to the chat: that frame's end stores them,
// and only then sends the word.
class GiftsFeature final : public Feature {
 public:
  explicit GiftsFeature(Contexts& contexts);
};

// A gift that arrives: the received count and the Plus days, in the frame of the arrival. It runs after the chat room's
// feature and the friend chat's, which hand on the gifts, and before the Plus membership's and the gifts', which store
// the days and the count in that same frame.
class GiftArrivalsFeature final : public Feature {
 public:
  explicit GiftArrivalsFeature(Contexts& contexts);
};

}  // namespace dicehaven
