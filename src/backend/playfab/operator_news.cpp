#include "backend/playfab/operator_news.h"

#include <fmt/core.h>

#include "base/enum_names.h"
#include "engine/prefs.h"

namespace dicehaven {

bool IsNews(const std::string& key, int serial) {
  if (Prefs::HasKey(key) && Prefs::GetInt(key) == serial) return false;
  Prefs::SetInt(key, serial);
  return true;
}

void RaiseOnce(CoreContext& core, const Grant& grant) {
  if (IsNews(fmt::format("Granted{}", EnumName(grant.type)), grant.serial)) {
    core.CreateEntity().AddGrantedRecieved(grant.type, grant.amount);
  }
}

}  // namespace dicehaven
