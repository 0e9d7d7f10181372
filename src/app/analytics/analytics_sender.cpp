#include "app/analytics/analytics_outbox.h"
#include "app/analytics/analytics_service.h"
#include "app/settings.h"
#include "base/log.h"
#include "engine/net/http.h"
#include "engine/view.h"

namespace dicehaven {
namespace {

constexpr float kInterval = 30;
// After a failure the next try waits one interval, then two, four and so on up to this many, ten minutes.
constexpr int kLongestBackOff = 20;
// What the server takes in one batch.
constexpr size_t kEventsPerBatch = 500;
constexpr size_t kBytesPerBatch = 1 << 20;
// No frame comes after the quit, so its batch is awaited, but not for long.
constexpr auto kQuitPatience = std::chrono::seconds(3);

// A batch that the server has taken, or refused as malformed or too large, leaves the outbox: sent again it would
// fare no better.
bool LeavesTheOutbox(const HttpResponse& response) {
  return response.Succeeded() || response.status == 400 || response.status == 413;
}

// Sends the analytics outbox to the server a batch at a time: every 30 s, at a resume and at the quit. After a failure
// it lets twice as many intervals pass as the last time before it tries again, up to ten minutes; a resume tries at
// once.
class AnalyticsSender final : public Service<AnalyticsSender> {
  void Start() override {
    // Read at the start, and not in the frame of the first send.
    AnalyticsService::Outbox();
    StartRoutine(SendEveryInterval());
  }

  void OnApplicationPause(bool paused) override {
    if (paused) return;
    back_off_ = 1;
    intervals_to_wait_ = 0;
    Send();
  }

  void OnApplicationQuit() override {
    quitting_ = true;
    Send(kQuitPatience);
    for (const auto end = std::chrono::steady_clock::now() + kQuitPatience;
         sending_ && std::chrono::steady_clock::now() < end;) {
      Network::Pump(std::chrono::milliseconds(50));
      Network::Deliver();
    }
  }

  Routine SendEveryInterval() {
    for (;;) {
      co_await Seconds(kInterval);
      if (intervals_to_wait_ > 0) --intervals_to_wait_;
      if (intervals_to_wait_ == 0) Send();
    }
  }

  void Send(WallDuration time_out = std::chrono::seconds(15)) {
    const auto batch = AnalyticsService::Outbox().Oldest(kEventsPerBatch, kBytesPerBatch);
    if (sending_ || !batch) return;
    sending_ = true;
    HttpRequest request{.method = "POST",
                        .url = Settings::Current().UrlOf(Settings::Current().analytics_server),
                        .headers = {{"Content-Type", "application/json"}},
                        .body = batch->body,
                        .time_out = time_out};
    Fetch(request, [life = std::weak_ptr(life_), this, count = batch->count,
                    last = batch->last_sequence_number](const HttpResponse& response) {
      if (life.lock()) Answered(response, count, last);
    });
  }

  void Answered(const HttpResponse& response, size_t count, int64_t last_sequence_number) {
    sending_ = false;
    if (!LeavesTheOutbox(response)) {
      Log::Info("{} analytics events wait for the server: {}", AnalyticsService::Outbox().size(),
                response.status != 0 ? std::to_string(response.status) : response.failure);
      intervals_to_wait_ = back_off_;
      back_off_ = std::min(back_off_ * 2, kLongestBackOff);
      return;
    }
    AnalyticsService::Outbox().Remove(last_sequence_number);
    if (response.Succeeded()) {
      Log::Info("Sent {} analytics events", count);
    } else {
      Log::Warning("The analytics server refused {} events with {}: {}", count, response.status, response.body);
    }
    back_off_ = 1;
    if (!quitting_) Send();
  }

  std::shared_ptr<char> life_ = std::make_shared<char>();
  bool sending_ = false;
  bool quitting_ = false;
  int back_off_ = 1;
  int intervals_to_wait_ = 0;
};
REGISTER_VIEW(AnalyticsSender);

}  // namespace
}  // namespace dicehaven
