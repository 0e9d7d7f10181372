#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/driver.h"

namespace dicehaven {

// A test of the real game on a fresh profile, seeded, with no server in reach until `options` names one. It fails on
// any caught exception or QML warning.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // At the loading screen, as a player starts it. Stops the game first if it runs, so this is also a restart.
  Driver& Launch();
  // The same, but straight to the main menu with the first-time steps done.
  Driver& LaunchToMenu();
  // At a scene of nothing but these QML items, in place of the game's own.
  Driver& LaunchScene(const std::string& items);
  void Quit();
  // Runs `edit` with the profile's stored settings open, while no game runs.
  void EditStoredSettings(const std::function<void()>& edit);

  Driver& game() { return game_.value(); }

  DriverOptions options;

 private:
  Driver& Start(bool skip_intro);

  std::optional<Driver> game_;
};

// The names of the pictures in sight whose names begin with `group`, in the order of the scene.
std::vector<std::string> PicturesInSight(std::string_view group = {});

}  // namespace dicehaven
