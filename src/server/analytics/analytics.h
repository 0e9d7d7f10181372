#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/console.h"
#include "server/net/http.h"
#include "server/settings.h"
#include "server/workers.h"

namespace dicehaven::server {

class Database;
struct AnalyticsBatch;

// The events that games send to POST /analytics, kept in a database of their own for as many days as the bounds say.
// Each install numbers its events, and a number it has sent before is ignored, so a batch that comes again counts
// once. Safe on any thread. The database is written on a thread of its own, never on the one that serves players.
class Analytics final : public HttpService {
 public:
  // Unix seconds.
  using Clock = std::function<int64_t()>;

  Analytics(const std::string& database_path, const AnalyticsBounds& bounds, Clock clock);
  ~Analytics() override;

  static bool IsItsTarget(std::string_view target);
  // Answers, once the batch is kept, `{"accepted":N,"skipped":M}`, or the backend's error shape; 503 while too many
  // batches wait for the database.
  void Serve(HttpRequest request, HttpReply reply) override;
  size_t BodyLimit(std::string_view target) const override;
  void AddCommands(Console& console);

 private:
  struct Outcome {
    int accepted = 0;
    // By reason.
    std::map<std::string, int, std::less<>> skipped;
  };

  void KeepAndAnswer(const AnalyticsBatch& batch, const HttpReply& reply);
  std::optional<Outcome> Keep(const AnalyticsBatch& batch);
  void KeepEvents(const AnalyticsBatch& batch, int64_t now, Outcome& outcome, int64_t& from_address);
  void CountSkipped(const Outcome& outcome, const std::string& today);
  void ForgetOldDays(int64_t now);
  int64_t BytesHeld();
  void ForgetOldestBeyondTheBound();
  bool LeavesTheDiskItsRoom();
  std::string CountsOf(const char* what, const std::string& day);

  AnalyticsBounds bounds_;
  Clock clock_;
  std::string path_;
  // Where the database lies, whose disk is the players' too.
  std::string folder_;
  std::mutex mutex_;
  std::unique_ptr<Database> database_;
  std::string purged_on_;
  bool short_of_disk_ = false;
  // The events kept from each address since the day of arrival began.
  std::map<std::string, int64_t, std::less<>> from_address_;
  // Last, so that its thread stops before the database goes.
  Workers writer_;
};

}  // namespace dicehaven::server
