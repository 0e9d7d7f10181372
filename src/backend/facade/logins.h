#pragma once

#include "ecs/ecs.h"

// What the two logins have come to. Each keeps an entity of its own; the backend entity mirrors the current one.
namespace dicehaven {

inline bool IsPlayFabLoggedIn(CoreContext& core) {
  return core.isPlayfab() && core.playfabEntity()->isPlayfabAuthenticate();
}

inline bool IsNakamaLoggedIn(CoreContext& core) {
  return core.isNakama() && core.nakamaEntity()->isNakamaAuthenticate();
}

// Whether the backend entity has heard of a login. Calls made before that are dropped.
inline bool IsBackendLoggedIn(CoreContext& core) {
  return core.isBackend() && core.backendEntity()->hasBackendAuthenticate();
}

}  // namespace dicehaven
