#pragma once

#include <functional>
#include <string>

#include "engine/view.h"

namespace dicehaven {

// The hub that buttons name as their `handler`. Each handler does one small thing at once: it flips a setting or
// raises a request for the feature that owns the matter. A feature adds its own to input_service.cpp, in an Expose…
// step; only those that code calls as well appear here.
class InputService final : public Service<InputService> {
 public:
  void CopyToClipboard(std::string text);
  // Tabs 0 to 7 are the pages of those numbers and 8 is the rating; any other is only remembered.
  void OnLeaderboardClickedAction(int tab);
  // The settings' redeem button, with the code typed beside it.
  void OnConsumeGiftCodeClicked(const std::string& code);

  int CurrentLeaderboardPanel = 0;
  // Where the province that the player picks goes besides `MyEstate`: the profile, on a floor above, hands in the
  // write of the backend's statistic.
  std::function<void(int province)> WriteEstate = [](int) {};

 private:
  void Create() override;

  void ExposeLanguages();
  void ExposeSettings();
};

}  // namespace dicehaven
