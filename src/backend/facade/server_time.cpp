/*
 * Fetches the server's time after a login and publishes it as PlayfabTime. A request is an entity
 * flagged GetPlayfabTime: the first system makes one when a backend is authenticated, and the
 * second consumes it and asks the current backend. A failure makes a new request, which leads back
 * to the second system until the tries run out.
 */
#include "backend/facade/server_time.h"

#include "backend/facade/backend_service.h"
#include "base/log.h"

namespace dicehaven {
namespace {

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
    // Requests are used up even if nothing is asked below, and a batch of several leads to a
    // single call.
    for (CoreEntity& request : requests) request.Destroy();
    const MyCurrentBackend backend = BackendService::CurrentBackend();
    if (backend == MyCurrentBackend::NotConnection) return;
    // Each backend has its own count, so one that has used up its tries does not block the other.
    int& tries = backend == MyCurrentBackend::Nakama ? nakama_tries_ : playfab_tries_;
    if (tries == kMostTries) return;
    // Counted before the call, so a request that is never answered uses up a try as well.
    ++tries;
    if (backend == MyCurrentBackend::Nakama) {
      Log::Info("TimeKW nakama try:{}", tries);
    } else {
      Log::Info("PlayfabTimeService.RequestTries: {}", tries);
      Log::Info("TimeKW playfab try:{}", tries);
    }

    // `tries` refers to a member, not a local, so it stays valid after this method returns, as
    // long as the system lives.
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

}  // namespace dicehaven
