#pragma once

#include <string>

#include "backend/playfab/operator_texts.h"
#include "ecs/ecs.h"

// What this device has already seen of the operator's messages and grants.
namespace dicehaven {

// Stores a serial under the key, and says whether it differs from the one this device saw last.
bool IsNews(const std::string& key, int serial);

// Raises GrantedRecieved, unless this serial was the last of its type on this device.
void RaiseOnce(CoreContext& core, const Grant& grant);

}  // namespace dicehaven
