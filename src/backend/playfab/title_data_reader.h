#pragma once

#include "app/title_data_system.h"

namespace dicehaven {

// Turns the operator's title data into update prompts, grants, messages and the shop's texts. Each arrival is applied
// in full; stored serials and ids keep a grant or a message from repeating. A malformed value is logged and skipped.
class RecieveTitleDataFromPlayfabSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& title_data) override;
};

}  // namespace dicehaven
