#pragma once

#include "ecs/ecs.h"

namespace dicehaven {

// Where the player is: OnMainMenu, OnScoringSectionState and WhatIsPlayerDoing. Panels report it through the handlers
// OnMenu(bool), OnScoreScreen(bool) and SetMyPage(page number).
class MetaGameStatesFeature final : public Feature {
 public:
  explicit MetaGameStatesFeature(Contexts& contexts);
};

}  // namespace dicehaven
