#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/facade/title_data_system.h"

namespace dicehaven {

// Turns the operator's title data into update prompts, grants, messages and the shop's texts. Each arrival is applied
// in full; stored serials and ids keep a grant or a message from repeating. A malformed value is logged and skipped.
class RecieveTitleDataFromPlayfabSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& title_data) override;
};

// Versions are compared as their digits without the dots: "2.5.1" is 251, and "2.10.0" is 2100.
std::optional<int> VersionNumber(std::string_view version);

// Something an operator gives away: "Credit-500-7" is 500 coins under the serial 7.
struct Grant {
  static std::optional<Grant> Parse(std::string_view text);
  // Raises GrantedRecieved, unless this serial was the last of its type on this device.
  void RaiseOnce(CoreContext& core) const;

  GrantedType type;
  int amount;
  int serial;
};

}  // namespace dicehaven
