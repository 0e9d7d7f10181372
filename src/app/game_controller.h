#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/view.h"
#include "protocol/property_table.h"
#include "values/battle_pass_type.h"

namespace dicehaven {

class Contexts;
namespace ecs {
class Feature;
}

// What a developer may bend. GameControllerObject.qml sets and explains them; outside `DebugMode` the second group
// stays as here.
struct TestSwitches {
  // Of the build and of the stored preferences.
  bool BazaarBuild = false;
  bool DebugMode = false;
  bool UsersDebugVersion = false;
  bool UnderDevelopment = false;
  bool FakeWeekend = false;

  // Bent in `DebugMode` alone.
  bool PcBuild = false;
  bool OfflineMode = false;
  bool IsServer = false;
  bool NoOnlineBot = false;
  bool UnlimmittedTurnTime = false;
  BattlePassType FakeBattlePassType = BattlePassType::None;
  bool UseFakeDateTime = false;
  int FakeMonth_ONLYFORFESTIVALS = 0;
  int FakeDay_ONLYFORFESTIVALS = 0;
  bool TemporarilyActivateTurbo = false;
  bool DoNotAutoMoveTableScroller = false;
  bool TestShowVideoOfferingAnyways = false;
  bool TestShowBundle = false;
  bool UseLocalServerInstead = false;
  bool UseThisServerAddressInstead = false;
  bool ForceBackend = false;

  // The values that go with the switches.
  std::string PcBuildNewPlayer;
  int FakeDateTime_Year = 0;
  int FakeDateTime_Month = 0;
  int FakeDateTime_Day = 0;
  int TestBundleId = 0;
  std::string ServerAddressToUseInstead;
};

// Holds the switches of this run and drives the root feature, once a frame. Switches and systems exist before any other
// view is created, so no change goes unseen; the systems are initialised once all views have started.
class GameController final : public Service<GameController>, public TestSwitches {
 public:
  enum class Backend { Playfab, Nakama };
  // Makes the root feature, with every system of the game in its order.
  using RootFeatureMaker = std::unique_ptr<ecs::Feature> (*)(Contexts& contexts);

  GameController();
  ~GameController() override;

  // Main, on the floor above, hands in the root feature before the program starts; a controller made without one
  // throws.
  static bool HandInRootFeature(RootFeatureMaker make);

  // The action runs once, after the systems of its frame, even if whoever asked is gone by then.
  void DoActionWithDelay(float seconds, std::function<void()> action) { After(seconds, std::move(action)); }
  // The condition is tested at once and then every frame, without a time limit.
  void DoActionWithDelay(std::function<bool()> condition, std::function<void()> action) {
    When(std::move(condition), std::move(action));
  }

  static void ColorfulDebug(std::string_view message, Rgba color);
  void TestInfiniteTurnTime() { UnlimmittedTurnTime = !UnlimmittedTurnTime; }
  // Writes the room property "num<num>", to see one travel.
  static void UpdateTestProp(int num);

  // The stored preference; the backend facade decides which one a call goes to.
  Backend CurrentBackend = Backend::Nakama;
  // Writes properties of the current room, and does nothing outside one. The room client hands it in as it starts.
  std::function<void(const PropertyTable&)> WriteRoomProperties = [](const PropertyTable&) {};
  // The server's switch of the ads, which the title data carries. The ad facade hands it in as it starts.
  std::function<void(bool)> SetAdsAllowed = [](bool) {};

  // Changed while the game runs.
  bool SwipeProhibit = false;
  bool avoidMenuWhatIsPlayerDoing = false;
  std::string GameVariant;

 private:
  void Create() override;
  void Start() override;
  void Update() override;

  TestSwitches ReadSwitches() const;
  void ReadDevelopersSwitches(TestSwitches& switches) const;
  void ShowItemsOfThisBuild() const;

  std::unique_ptr<ecs::Feature> systems_;
  bool initialized_ = false;
};

}  // namespace dicehaven
