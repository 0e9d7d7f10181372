#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/console.h"
#include "server/net/http.h"
#include "server/workers.h"

namespace dicehaven::server {

class Database;

// GET /feedback?kind=contact|report|review&lang=LANG&player=ID serves a plain page in that language, whose form sends
// to POST /feedback up to 2,000 characters, and a review 1 to 5 stars too. What is sent is kept with the time, the
// sender's address and the `player` of the page's address, which nobody has proven and is listed as such. An address
// sends 10 an hour at most. Safe on any thread; the database is written on a thread of its own.
class Feedback final : public HttpService {
 public:
  // Unix seconds.
  using Clock = std::function<int64_t()>;

  static constexpr int kMostCharacters = 2000;
  static constexpr int kMostPerHour = 10;

  Feedback(const std::string& database_path, Clock clock);
  ~Feedback() override;

  static bool IsItsTarget(std::string_view target);
  void Serve(HttpRequest request, HttpReply reply) override;
  size_t BodyLimit(std::string_view target) const override;
  void AddCommands(Console& console);

 private:
  struct Sent;

  HttpResponse Keep(const Sent& sent);
  std::string List(const std::string& kind);

  Clock clock_;
  std::mutex mutex_;
  std::unique_ptr<Database> database_;
  // Last, so that its thread stops before the database goes.
  Workers writer_;
};

}  // namespace dicehaven::server
