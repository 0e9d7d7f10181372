#include "app/game_clock.h"

#include "app/game_controller.h"
#include "backend/facade/backend_service.h"
#include "engine/clock.h"

namespace dicehaven {
namespace {

// Days begin at the same moment for every player, all year round.
constexpr int kMinutesAheadOfUtc = 3 * 60 + 30;

QnDateTime DeviceTime() {
  const auto utc = std::chrono::floor<std::chrono::seconds>(Clock::DeviceTime().time_since_epoch());
  return QnDateTime::FromUnixSeconds((utc + Clock::DeviceUtcOffset()).count());
}

Routine Tick() {
  co_await Until([] { return Core().hasPlayfabTime(); });
  // Due times are counted from the start, so that the frames' overshoot does not add up.
  for (double due = Clock::Now() + 1;; ++due) {
    co_await Seconds(static_cast<float>(due - Clock::Now()));
    Core().ReplacePlayfabTime(Core().playfabTime().PfabTime.AddSeconds(1));
  }
}

void RequestServerTime() { Core().CreateEntity().isGetPlayfabTime(true); }

class CreateGetPlayfabTimeWithPlayfabAuthenticateSystem final : public CoreReactiveSystem {
 public:
  explicit CreateGetPlayfabTimeWithPlayfabAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::BackendAuthenticate)) {}

 private:
  bool Filter(const CoreEntity& backend) const override { return backend.hasBackendAuthenticate(); }
  void ExecuteBatch(Batch<CoreEntity>) override { RequestServerTime(); }
};

class CreatePlayfabTimeSystem final : public CoreReactiveSystem {
 public:
  explicit CreatePlayfabTimeSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::GetPlayfabTime)) {}

 private:
  // After so many requests in a row without an answer, a backend is not asked again in this run.
  static constexpr int kMostTries = 5;

  bool Filter(const CoreEntity& request) const override { return request.isGetPlayfabTime(); }
  void ExecuteBatch(Batch<CoreEntity> requests) override {
    for (CoreEntity& request : requests) request.Destroy();
    const MyCurrentBackend backend = BackendService::CurrentBackend();
    if (backend == MyCurrentBackend::NotConnection) return;
    int& tries = backend == MyCurrentBackend::Nakama ? nakama_tries_ : playfab_tries_;
    if (tries == kMostTries) return;
    ++tries;

    const auto set_clock = [&tries](const GetTimeResult& result) {
      Core().ReplacePlayfabTime(result.Time);
      tries = 0;
    };
    BackendService::GetTime({}, set_clock, [](const PlayFabError&) { RequestServerTime(); });
  }

  int nakama_tries_ = 0;
  int playfab_tries_ = 0;
};

}  // namespace

PlayfabTimeFeature::PlayfabTimeFeature(Contexts& contexts) {
  Add<CreateGetPlayfabTimeWithPlayfabAuthenticateSystem>(contexts);
  Add<CreatePlayfabTimeSystem>(contexts);
}

REGISTER_VIEW(PlayfabTimeService);

QnDateTime PlayfabTimeService::GetCurrentTime() {
  QnDateTime now =
      Core().hasPlayfabTime() ? Core().playfabTime().PfabTime.AddMinutes(kMinutesAheadOfUtc) : DeviceTime();
  if (const GameController* switches = GameController::instance; switches && switches->UseFakeDateTime) {
    now.Year = switches->FakeDateTime_Year;
    now.Month = switches->FakeDateTime_Month;
    now.Day = switches->FakeDateTime_Day;
  }
  return now;
}

void PlayfabTimeService::Start() { StartRoutine(Tick()); }

}  // namespace dicehaven
