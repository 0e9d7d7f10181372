#include "app/life_cycle.h"

#include <optional>

#include "app/settings.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/net/ping.h"
#include "engine/view.h"
#include "shell/shell_texts.h"
#include "shell/windows/global_pop_up.h"

namespace dicehaven {
namespace {

// Watches the way to the server and the game's pauses. "Internet" means the configured backend's machine, so a server
// on this one counts even with no network at all.
class PlatformLifeCycleService final : public Service<PlatformLifeCycleService> {
 public:
  bool isInternetConnected = false;

 private:
  void Create() override { Expose("ApplicationQuit", Device::Quit); }
  void Start() override {
    StartRoutine(StartCheckingInternet());
    StartRoutine(WifiOrDataConnected());
  }

  // The game clock has stood still meanwhile.
  void OnApplicationPause(bool paused) override {
    if (!paused) Core().CreateEntity().isGetPlayfabTime(true);
  }

  // Checks overlap, and all wait on the newest ping: one lost reply does not put the player offline.
  Routine StartCheckingInternet() {
    for (;;) {
      StartRoutine(CheckConnection());
      co_await Seconds(interval_ping_time_);
    }
  }

  Routine CheckConnection() {
    co_await Seconds(1);
    ping_.emplace(Settings::Current().server_host, Settings::Current().backend_port);
    const double deadline = Clock::Now() + time_out_time_;
    co_await Until([this, deadline] { return ping_->isDone() || Clock::Now() > deadline; });
    isInternetConnected = ping_->isDone();
  }

  static Routine WifiOrDataConnected() {
    for (;;) {
      co_await Seconds(1);
      Core().isWifiOrDataOn(Network::IsReachable(Settings::Current().server_host));
    }
  }

  float time_out_time_ = Field("timeOutTime");
  float interval_ping_time_ = Field("intervalPingTime");
  std::optional<HostPing> ping_;
};
REGISTER_VIEW(PlatformLifeCycleService);

class EmitLifeCycleServiceSystem final : public ExecuteSystem {
 public:
  using ExecuteSystem::ExecuteSystem;

 private:
  void Execute() override { core.isInternetAvailable(PlatformLifeCycleService::instance->isInternetConnected); }
};

class CreateGlobalNotificationWithNoInternetSystem final : public CoreReactiveSystem {
 public:
  explicit CreateGlobalNotificationWithNoInternetSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NoInternet)) {}

 private:
  bool Filter(const CoreEntity& report) const override { return report.isNoInternet(); }
  void ExecuteBatch(Batch<CoreEntity>) override { ShowPopUp(kInternetNotConnected); }
};

}  // namespace

LifeCycleFeature::LifeCycleFeature(Contexts& contexts) {
  Add<EmitLifeCycleServiceSystem>(contexts);
  Add<CreateGlobalNotificationWithNoInternetSystem>(contexts);
}

}  // namespace dicehaven
