/*
 * Keeps the core context's main menu flag in step with the menu view being enabled, and gives the
 * scene two calls, for the exit action and for entering the menu.
 */
#include "app/menu_class.h"

#include "ecs/ecs.h"

namespace dicehaven {

REGISTER_VIEW(MenuClass);

void MenuClass::Create() {
  Expose("OnExitAnimation", &MenuClass::OnExitAnimation);
  Expose("OnEnterMenuNode", &MenuClass::OnEnterMenuNode);
}

void MenuClass::OnEnable() { Core().isOnMainMenu(true); }
void MenuClass::OnDisable() { Core().isOnMainMenu(false); }

void MenuClass::OnExitAnimation() {
  if (OnExitAnimationAction) OnExitAnimationAction();
}

void MenuClass::OnEnterMenuNode() {
  // Replaces the page only if one is set already and it differs, so entering the menu twice
  // changes nothing.
  if (Core().hasWhatIsPlayerDoing() && Core().whatIsPlayerDoing().BrowsingPage != GamePagesToBrows::MainMenu) {
    Core().ReplaceWhatIsPlayerDoing(GamePagesToBrows::MainMenu);
  }
}

}  // namespace dicehaven
