#pragma once

#include <map>
#include <string>

#include "ecs/ecs.h"

// What an account that has no records yet is given, from this device as it stands.
namespace dicehaven {

std::map<std::string, std::string> GetDefaultUserData();
std::map<std::string, int> GetDefaultStatisticsValue();
// The user-data record "Vouchers", from common to legendary: "2-0-1-0".
std::string VoucherRecord(CoreContext& core);
// The user-data record "publicProfile": "True" keeps the player's card out of others' sight.
inline constexpr char kPublicProfileKey[] = "publicProfile";
std::string PublicProfileRecord(CoreContext& core);

}  // namespace dicehaven
