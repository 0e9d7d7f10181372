/*
 * Passes the names of panels on to `Navigation`, at once or after a delay, and can ask for
 * internet first. Without it the player gets a pop-up and no event is sent.
 */
#include "kit/navigation/panelflow_service.h"

#include "ecs/ecs.h"
#include "engine/navigation.h"
#include "kit/shell_texts.h"
#include "kit/windows/global_pop_up.h"

namespace dicehaven {

REGISTER_VIEW(PanelflowService);

void PanelflowService::Create() {
  Expose("SendPanelflowEvent", &PanelflowService::SendPanelflowEvent);
  Expose("OpenPanelflowPanelAfterInternetCheck", &PanelflowService::OpenPanelflowPanelAfterInternetCheck);
}

void PanelflowService::SendPanelflowEvent(std::string panel_name) { Navigation::Send(panel_name); }

void PanelflowService::OpenPanelflowPanelAfterInternetCheck(std::string panel_name) {
  if (!Core().isInternetAvailable()) return ShowPopUp(kNoInternetConnection);
  Navigation::Send(panel_name);
}

void PanelflowService::SendPanelflowEventAfterDelay(std::string panel_name, float delay, bool check_internet) {
  // The name is captured by copy, since the call returns before the delay is over. The internet is
  // checked when the delay ends, not when it starts.
  After(delay, [=, this] {
    check_internet ? OpenPanelflowPanelAfterInternetCheck(panel_name) : SendPanelflowEvent(panel_name);
  });
}

void PanelflowService::SetActiveAfterDelay(Node node, float delay, bool active) {
  After(delay, [node, active] { node.SetActive(active); });
}

}  // namespace dicehaven
