#pragma once

#include "engine/view.h"

namespace dicehaven {

// Sends the named events on which panels open and close. The scene can call the first two as handlers.
class PanelflowService final : public Service<PanelflowService> {
 public:
  void SendPanelflowEvent(std::string panel_name);
  // Without internet it says so instead.
  void OpenPanelflowPanelAfterInternetCheck(std::string panel_name);
  void SendPanelflowEventAfterDelay(std::string panel_name, float delay, bool check_internet);
  void SetActiveAfterDelay(Node node, float delay, bool active);
  void SetCurrentPanelForSwipe(std::string name) { CurrentView = std::move(name); }

  std::string CurrentView = "Menu";

 private:
  void Create() override;
};

}  // namespace dicehaven
