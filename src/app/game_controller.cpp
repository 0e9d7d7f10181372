/*
 * Settles the switches of a run and drives the game's systems. The constructor reads the scene's
 * fields, the stored preferences and the settings into the inherited switches, then sets the
 * backend and the log by them. Create builds the systems with the maker that HandInRootFeature
 * stored, so the maker has to be there first. Start stores the first seed and shows the items of
 * this build, and Update then runs the systems frame by frame.
 */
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

namespace dicehaven {
namespace {

// A switch that the test panel leaves for the next start alone.
bool TakeOnce(std::string_view key) {
  // The key's presence counts, whatever its value. It is looked up before it is deleted, or the
  // answer would be false every time.
  const bool is_set = Prefs::HasKey(key);
  Prefs::DeleteKey(key);
  return is_set;
}

// The loot rules read this number. It does not seed the game's own chance, which has far more entropy as it is.
void StoreFirstRunSeed() {
  // FirstRandomSeed doubles as the mark that a seed has been stored, so later starts leave both
  // numbers alone.
  if (Prefs::HasKey("FirstRandomSeed")) return;
  RandomSource random(Random().Next());
  const QnDateTime now = QnDateTime::Now();
  int seed = 1;
  // The braced list is built before the loop runs, so the draw for the first bound precedes the
  // three draws that are multiplied. If those give 40, 7 and 12, the seed is 3360.
  for (const int bound : {random.Range(0, 365), now.Second, now.Minute}) seed *= random.Range(1, bound);
  Prefs::SetInt("RandomSeed", seed);
  Prefs::SetInt("FirstRandomSeed", seed);
}

// The static sits inside the function so that it exists on the first call, even one made while
// another file's globals are being initialised.
GameController::RootFeatureMaker& RootFeature() {
  static GameController::RootFeatureMaker make = nullptr;
  return make;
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
  // In the body: a member is called only once every base has been made.
  static_cast<TestSwitches&>(*this) = ReadSwitches();
  // Needs the switches read above. ForceBackend keeps the member's default, Nakama; otherwise the
  // stored name decides, Playfab if none is stored, and a name that fits no Backend leaves Nakama
  // as well.
  if (!ForceBackend)
    CurrentBackend = ParseEnum<Backend>(Prefs::GetString("Backend", "Playfab")).value_or(CurrentBackend);
  Log::SetEnabled(DebugMode || UsersDebugVersion);
  Log::Info("AndroidDevice = {}", Device::Model());
}

GameController::~GameController() { Log::SetEnabled(true); }

// Returns true so that the call can initialise a constant at namespace scope and thus run before
// main.
bool GameController::HandInRootFeature(RootFeatureMaker make) {
  RootFeature() = make;
  return true;
}

void GameController::ColorfulDebug(std::string_view message, Rgba color) {
  Log::Info("<color={}>{}</color>", ColorName(color), message);
}

void GameController::UpdateTestProp(int num) {
  Log::Info("{}", num);
  instance->WriteRoomProperties({{fmt::format("num{}", num), std::to_string(num)}});
}

void GameController::Create() {
  if (!RootFeature()) throw std::logic_error("GameController: no root feature was handed in");
  systems_ = RootFeature()(Contexts::sharedInstance());
  Expose("OpenPrivacyPolicy", [] { Device::OpenUrl(Settings::Current().privacy_policy); });
  Expose("TurnOnUserDebugger", [] { Navigation::Send("Open_Log"); });
}

// The lines mark how far the start came, as a developer's or a player's log shows it.
void GameController::Start() {
  Log::Info("Start1");
  Log::Info("Start2");
  Log::Info("2_{}", QnDateTime::Now().ToNewString());
  // Has to be asked before StoreFirstRunSeed, which sets this very key.
  if (!Prefs::HasKey("FirstRandomSeed")) Log::Info("Start3");
  StoreFirstRunSeed();
  Log::Info("Start4");
  Log::Info("Start5");
  if (UnlimmittedTurnTime) Log::Info("Start6");
  if (DebugMode) {
    Log::Info("Start7");
  } else {
    Log::Info("Start8");
  }
  ShowItemsOfThisBuild();
  Log::Info("Start9");
  Log::Info("Start10");
  SetUpdating(true);
}

void GameController::Update() {
  // The exchange sets the flag and returns its old value, so Initialize runs in the first Update
  // alone, ahead of that frame's RunFrame.
  if (!std::exchange(initialized_, true)) systems_->Initialize();
  systems_->RunFrame();
  systems_->Cleanup();
  systems_->TearDown();
}

// The scene's defaults, and what the stored preferences and the settings file say.
TestSwitches GameController::ReadSwitches() const {
  // Members not named here keep the header's defaults, so the DebugMode group stays off unless
  // ReadDevelopersSwitches fills it in below.
  TestSwitches read = {
      .BazaarBuild = Field("bazaarBuild"),
      .UsersDebugVersion = Prefs::HasKey("UserDebug"),
      .UnderDevelopment = Field("underDevelopment"),
      .FakeWeekend = Field("fakeWeekend"),
      .PcBuildNewPlayer = Field("pcBuildNewPlayer"),
      .FakeDateTime_Year = Field("fakeYear"),
      .FakeDateTime_Month = Field("fakeMonth"),
      .FakeDateTime_Day = Field("fakeDay"),
      .TestBundleId = Field("testBundleId"),
      .ServerAddressToUseInstead = Field("serverAddressToUseInstead"),
  };
  if (Prefs::HasKey("UnlockOnlineFeatures")) read.BazaarBuild = false;
  // Comes second, so TEST_Bazaar wins when both keys are set.
  if (TakeOnce("TEST_Bazaar")) read.BazaarBuild = true;
  // TakeOnce stands left of the &&, so its key is used up even when the settings have debug off.
  read.DebugMode = !TakeOnce("TEST_debug_off") && Settings::Current().debug;
  if (read.DebugMode) ReadDevelopersSwitches(read);
  return read;
}

void GameController::ShowItemsOfThisBuild() const {
  SetActive(Field("debugItems"), DebugMode);
  SetActive(Field("userDebugItems"), UsersDebugVersion);
  SetActive(Field("logItems"), DebugMode || UsersDebugVersion);
  SetActive(Field("objectsThatNeedToBeOnWhenBazar"), BazaarBuild);
  SetActive(Field("privacyPolicyItems"), !Settings::Current().privacy_policy.empty());
}

void GameController::ReadDevelopersSwitches(TestSwitches& switches) const {
  switches.PcBuild = Field("pcBuild");
  switches.OfflineMode = Field("offlineMode");
  switches.IsServer = Field("isServer");
  switches.NoOnlineBot = Field("noOnlineBot");
  switches.UnlimmittedTurnTime = Field("unlimmittedTurnTime");
  switches.FakeBattlePassType = Field("fakeBattlePassType");
  switches.UseFakeDateTime = Field("useFakeDateTime");
  switches.FakeMonth_ONLYFORFESTIVALS = Field("fakeFestivalMonth");
  switches.FakeDay_ONLYFORFESTIVALS = Field("fakeFestivalDay");
  switches.TemporarilyActivateTurbo = Field("temporarilyActivateTurbo");
  switches.DoNotAutoMoveTableScroller = Field("doNotAutoMoveTableScroller");
  switches.TestShowVideoOfferingAnyways = Field("testShowVideoOfferingAnyways");
  switches.TestShowBundle = Field("testShowBundle");
  switches.UseLocalServerInstead = Field("useLocalServerInstead");
  switches.UseThisServerAddressInstead = Field("useThisServerAddressInstead");
  switches.ForceBackend = Field("forceBackend");

  // The command line's, over the scene's.
  const Settings& settings = Settings::Current();
  // A date given here turns UseFakeDateTime on, whatever the scene says. PlayfabTimeService then
  // swaps year, month and day but keeps the time of day.
  if (settings.fake_date) {
    switches.UseFakeDateTime = true;
    switches.FakeDateTime_Year = settings.fake_date->Year;
    switches.FakeDateTime_Month = settings.fake_date->Month;
    switches.FakeDateTime_Day = settings.fake_date->Day;
  }
  // The pair holds the month first, then the day.
  if (settings.festival_day) {
    switches.FakeMonth_ONLYFORFESTIVALS = settings.festival_day->first;
    switches.FakeDay_ONLYFORFESTIVALS = settings.festival_day->second;
  }
  if (settings.fake_pass) switches.FakeBattlePassType = *settings.fake_pass;
}

}  // namespace dicehaven
