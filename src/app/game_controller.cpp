#include "app/game_controller.h"

#include "app/settings.h"
#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/random.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/navigation.h"
#include "engine/prefs.h"
#include "main/all_feature.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

// A switch that the test panel leaves for the next start alone.
bool TakeOnce(std::string_view key) {
  const bool is_set = Prefs::HasKey(key);
  Prefs::DeleteKey(key);
  return is_set;
}

// The loot rules read this number. It does not seed the game's own chance, which has far more entropy as it is.
void StoreFirstRunSeed() {
  if (Prefs::HasKey("FirstRandomSeed")) return;
  RandomSource random(Random().Next());
  const QnDateTime now = QnDateTime::Now();
  int seed = 1;
  for (const int bound : {random.Range(0, 365), now.Second, now.Minute}) seed *= random.Range(1, bound);
  Prefs::SetInt("RandomSeed", seed);
  Prefs::SetInt("FirstRandomSeed", seed);
}

std::string_view ColorName(Rgba color) {
  constexpr std::pair<Rgba, std::string_view> kNames[] = {
      {Rgba::Green(), "green"}, {Rgba::Yellow(), "yellow"}, {Rgba::Red(), "red"},
      {Rgba::Blue(), "blue"},   {Rgba::Cyan(), "cyan"},     {Rgba::Magenta(), "magenta"},
  };
  for (const auto& [known, name] : kNames) {
    if (known == color) return name;
  }
  return {};
}

}  // namespace

REGISTER_VIEW(GameController);

GameController::GameController() {
  ReadStoredSwitches();
  if (DebugMode) static_cast<TestSwitches&>(*this) = ReadTestSwitches();
  if (!ForceBackend)
    CurrentBackend = ParseEnum<Backend>(Prefs::GetString("Backend", "Playfab")).value_or(CurrentBackend);
  Log::SetEnabled(DebugMode || UsersDebugVersion);
  Log::Info("AndroidDevice = {}", Device::Model());
}

GameController::~GameController() { Log::SetEnabled(true); }

void GameController::ColorfulDebug(std::string_view message, Rgba color) {
  Log::Info("<color={}>{}</color>", ColorName(color), message);
}

void GameController::UpdateTestProp(int num) {
  Log::Info("{}", num);
  DizozezaMirror::WriteRoomProperties({{fmt::format("num{}", num), std::to_string(num)}});
}

void GameController::Create() {
  systems_ = std::make_unique<AllFeature>(Contexts::sharedInstance());
  Expose("OpenPrivacyPolicy", [] { Device::OpenUrl(Settings::Current().privacy_policy); });
  Expose("TurnOnUserDebugger", [] { Navigation::Send("Open_Log"); });
}

void GameController::Start() {
  ShowItemsOfThisBuild();
  StoreFirstRunSeed();
  SetUpdating(true);
}

void GameController::Update() {
  if (!std::exchange(initialized_, true)) systems_->Initialize();
  systems_->RunFrame();
  systems_->Cleanup();
  systems_->TearDown();
}

void GameController::ReadStoredSwitches() {
  UsersDebugVersion = Prefs::HasKey("UserDebug");
  if (Prefs::HasKey("UnlockOnlineFeatures")) BazaarBuild = false;
  if (TakeOnce("TEST_Bazaar")) BazaarBuild = true;
  DebugMode = !TakeOnce("TEST_debug_off") && Settings::Current().debug;
}

void GameController::ShowItemsOfThisBuild() const {
  SetActive(Field("debugItems"), DebugMode);
  SetActive(Field("userDebugItems"), UsersDebugVersion);
  SetActive(Field("logItems"), DebugMode || UsersDebugVersion);
  SetActive(Field("objectsThatNeedToBeOnWhenBazar"), BazaarBuild);
  SetActive(Field("privacyPolicyItems"), !Settings::Current().privacy_policy.empty());
}

TestSwitches GameController::ReadTestSwitches() const {
  return {
      .PcBuild = Field("pcBuild"),
      .OfflineMode = Field("offlineMode"),
      .IsServer = Field("isServer"),
      .NoOnlineBot = Field("noOnlineBot"),
      .UnlimmittedTurnTime = Field("unlimmittedTurnTime"),
      .FakeBattlePassType = Field("fakeBattlePassType"),
      .UseFakeDateTime = Field("useFakeDateTime"),
      .FakeMonth_ONLYFORFESTIVALS = Field("fakeFestivalMonth"),
      .FakeDay_ONLYFORFESTIVALS = Field("fakeFestivalDay"),
      .TemporarilyActivateTurbo = Field("temporarilyActivateTurbo"),
      .DoNotAutoMoveTableScroller = Field("doNotAutoMoveTableScroller"),
      .TestShowVideoOfferingAnyways = Field("testShowVideoOfferingAnyways"),
      .TestShowBundle = Field("testShowBundle"),
      .UseLocalServerInstead = Field("useLocalServerInstead"),
      .UseThisServerAddressInstead = Field("useThisServerAddressInstead"),
      .ForceBackend = Field("forceBackend"),
  };
}

}  // namespace dicehaven
