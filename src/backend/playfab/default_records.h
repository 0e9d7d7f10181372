#pragma once

#include <map>
#include <string>

// What an account that has no records yet is given, from this device as it stands.
namespace dicehaven {

std::map<std::string, std::string> GetDefaultUserData();
std::map<std::string, int> GetDefaultStatisticsValue();

}  // namespace dicehaven
