#include "shell/flow/life_cycle.h"

#include <algorithm>
#include <vector>

#include "app/settings.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/net/ping.h"
#include "engine/view.h"
#include "kit/shell_texts.h"
#include "kit/windows/global_pop_up.h"

namespace dicehaven {
namespace {

// Knocks fall on the frame that a wait of the same length would end on.
constexpr double kHalfAFrame = 1.0 / 120;

// Watches the way to the server and the game's pauses. "Internet" means the configured backend's machine, so a server
// on this one counts even with no network at all.
class PlatformLifeCycleService final : public Service<PlatformLifeCycleService> {
 public:
  bool isInternetConnected = false;

 private:
  void Create() override { Expose("ApplicationQuit", Device::Quit); }
  void Start() override {
    // The checks that overlap at most.
    checks_due_.reserve(static_cast<size_t>(time_out_time_ / std::max(interval_ping_time_, 1.f)) + 2);
    StartRoutine(CheckTheWayToTheServer());
    StartRoutine(WifiOrDataConnected());
  }

  // The game clock has stood still meanwhile.
  void OnApplicationPause(bool paused) override {
    if (!paused) Core().CreateEntity().isGetPlayfabTime(true);
  }

  // A check begins with each knock, and ends when the newest knock is answered or when its own time is up. Checks
  // overlap, so one lost reply does not put the player offline. One routine does it all, because a frame that starts
  // one allocates.
  Routine CheckTheWayToTheServer() {
    co_await Seconds(1);
    for (;;) {
      ping_.Knock(Settings::Current().server_host, Settings::Current().backend_port);
      checks_due_.push_back(Clock::Now() + time_out_time_);
      for (const double next = Clock::Now() + interval_ping_time_; Clock::Now() < next - kHalfAFrame;) {
        co_await NextFrame();
        EndChecks();
      }
    }
  }

  void EndChecks() {
    if (ping_.isDone()) {
      if (!checks_due_.empty()) {
        isInternetConnected = true;
        HearOfTheServer(ping_.isListening());
      }
      checks_due_.clear();
    } else if (std::erase_if(checks_due_, [now = Clock::Now()](double due) { return now > due; }) > 0) {
      isInternetConnected = false;
      HearOfTheServer(false);
    }
  }

  // A machine that refuses the knock is there, but its server is not. The scenes hear only of changes; until the first
  // answer nothing is known, and the server is not taken to be away.
  void HearOfTheServer(bool listening) {
    if (std::exchange(server_absent_, !listening) != !listening) reach_.Set("absent", !listening);
  }

  static Routine WifiOrDataConnected() {
    for (;;) {
      co_await Seconds(1);
      Core().isWifiOrDataOn(Network::IsReachable(Settings::Current().server_host));
    }
  }

  float time_out_time_ = Field("timeOutTime");
  float interval_ping_time_ = Field("intervalPingTime");
  Handle reach_ = Field("reach");
  bool server_absent_ = false;
  HostPing ping_;
  std::vector<double> checks_due_;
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
  void ExecuteBatch(Batch<CoreEntity>) override { ShowNotice(kInternetNotConnected); }
};

}  // namespace

LifeCycleFeature::LifeCycleFeature(Contexts& contexts) {
  Add<EmitLifeCycleServiceSystem>(contexts);
  Add<CreateGlobalNotificationWithNoInternetSystem>(contexts);
}

}  // namespace dicehaven
