#pragma once

#include "ecs/ecs.h"

// Gifts between players: a player who holds one gives another seven days of Plus. The counts of gifts in stock, given
// and received live in the stored settings and as backend statistics.
namespace dicehaven {

// After the chat room's feature, which hands on the gift messages of a match.
class GiftsFeature final : public Feature {
 public:
  explicit GiftsFeature(Contexts& contexts);
};

}  // namespace dicehaven
