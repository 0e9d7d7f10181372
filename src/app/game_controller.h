#pragma once

#include <memory>
#include <string>

#include "engine/view.h"
#include "meta/quests/quest_types.h"

namespace dicehaven {

class AllFeature;

// What a developer may bend. GameControllerObject.qml sets and explains them; outside `DebugMode` they stay as here.
struct TestSwitches {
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
};

// Holds the switches of this run and drives the root feature, once a frame. Switches and systems exist before any other
// view is created, so no change goes unseen; the systems are initialised once all views have started.
class GameController final : public Service<GameController>, public TestSwitches {
 public:
  enum class Backend { Playfab, Nakama };

  GameController();
  ~GameController() override;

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

  bool BazaarBuild = Field("bazaarBuild");
  bool DebugMode = false;
  bool UsersDebugVersion = false;
  bool UnderDevelopment = Field("underDevelopment");
  bool FakeWeekend = Field("fakeWeekend");
  // The stored preference; the backend facade decides which one a call goes to.
  Backend CurrentBackend = Backend::Nakama;

  // The values that go with the test switches.
  std::string PcBuildNewPlayer = Field("pcBuildNewPlayer");
  int FakeDateTime_Year = Field("fakeYear");
  int FakeDateTime_Month = Field("fakeMonth");
  int FakeDateTime_Day = Field("fakeDay");
  int TestBundleId = Field("testBundleId");
  std::string ServerAddressToUseInstead = Field("serverAddressToUseInstead");

  // Changed while the game runs.
  bool SwipeProhibit = false;
  bool avoidMenuWhatIsPlayerDoing = false;
  std::string GameVariant;

 private:
  void Create() override;
  void Start() override;
  void Update() override;

  void ReadStoredSwitches();
  TestSwitches ReadTestSwitches() const;
  void ShowItemsOfThisBuild() const;

  std::unique_ptr<AllFeature> systems_;
  bool initialized_ = false;
};

}  // namespace dicehaven
