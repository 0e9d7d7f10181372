#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "base/text.h"
#include "server/analytics/analytics.h"
#include "server/json.h"
#include "support/bare_clients.h"
#include "support/log_lines.h"
#include "support/small_disk.h"
#include "support/test_server.h"

namespace dicehaven {
namespace analytics_test {

using server::Json;

constexpr char kInstall[] = "8f14e45f-ceea-467f-a0e6-8d2b6a1c9e30";
constexpr char kOtherInstall[] = "0b7e2c1a-94d3-4f5e-8a6b-2c1d0e9f8a7b";
// 2026-12-29, noon in UTC.
constexpr int64_t kNoon = 1798545600;
constexpr int64_t kDay = 86400;
constexpr char kToday[] = "2026-12-29T05:20:11.123Z";

Json Event(int64_t seq, std::string name, std::string time = kToday, Json parameters = nullptr) {
  Json event = {{"seq", seq}, {"time", std::move(time)}, {"name", std::move(name)}};
  if (!parameters.is_null()) event["parameters"] = std::move(parameters);
  return event;
}

Json Batch(std::vector<Json> events, std::string install = kInstall) {
  return {{"install", std::move(install)}, {"events", std::move(events)}};
}

// 500 events of about 2 KB each, as large as a batch may be; each takes some more than 4 KB once kept.
std::string LargeBatch(const std::string& install) {
  std::vector<Json> events;
  for (int seq = 0; seq < 500; ++seq) {
    Json parameters = Json::object();
    for (int i = 0; i < 8; ++i) parameters["p" + std::to_string(i)] = std::string(230, static_cast<char>('a' + i));
    events.push_back(Event(seq, "Flood", kToday, parameters));
  }
  return Batch(events, install).dump();
}

class AnalyticsTest : public testing::Test {
 protected:
  struct Answer {
    int status = 0;
    Json body;
  };

  ~AnalyticsTest() override {
    analytics_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The answer may come from the database's thread.
  Answer Send(const std::string& body, std::string method = "POST") {
    std::promise<Answer> answer;
    Analytics().Serve({.method = std::move(method), .target = "/analytics", .body = body},
                      [&](server::HttpResponse response) {
                        answer.set_value({response.status, Json::parse(response.body)});
                      });
    return answer.get_future().get();
  }
  Answer Send(const Json& batch) { return Send(batch.dump()); }

  std::string Admin(const server::Words& words) {
    Analytics();
    return console_.Run(words);
  }

  server::Analytics& Analytics() {
    if (!analytics_) {
      analytics_.emplace(folder_ + "/analytics.sqlite", bounds, [this] { return now; });
      analytics_->AddCommands(console_);
    }
    return *analytics_;
  }

  // What the events take on the disk: their database and the log written ahead of it.
  int64_t BytesOnDisk() const {
    int64_t bytes = 0;
    for (const char* part : {"", "-wal"}) bytes += std::filesystem::file_size(folder_ + "/analytics.sqlite" + part);
    return bytes;
  }

  server::AnalyticsBounds bounds;
  int64_t now = kNoon;

 protected:
  std::string folder_ = [] {
    std::string folder = std::filesystem::temp_directory_path() / "analytics-test-XXXXXX";
    return std::string(mkdtemp(folder.data()));
  }();
  server::Console console_;
  std::optional<server::Analytics> analytics_;
};

TEST_F(AnalyticsTest, AnEventSentAgainCountsOnceUnderItsInstall) {
  EXPECT_EQ(Send(Batch({Event(1, "Click"), Event(2, "Click"), Event(3, "Offline_finished_bot")})).body,
            Json({{"accepted", 3}, {"skipped", 0}}));
  // The answer to the first was lost, so it comes again with what was made since.
  Send(Batch({Event(1, "Click"), Event(2, "Click"), Event(3, "Offline_finished_bot"), Event(4, "Click")}));
  Send(Batch({Event(1, "Click")}, kOtherInstall));

  EXPECT_EQ(Admin({"events"}), "2026-12-29\tClick\t4\n2026-12-29\tOffline_finished_bot\t1\n");
  EXPECT_EQ(Admin({"events", "2026-12-28"}), "");
}

TEST_F(AnalyticsTest, EventsPastABoundAreSkippedAndCountedWhileTheRestAreKept) {
  Json many = Json::object();
  for (int i = 0; i < 26; ++i) many["p" + std::to_string(i)] = i;
  const Json events = {
      Event(1, std::string(64, 'n'), kToday, {{std::string(64, 'p'), std::string(256, 'v')}, {"n", 1.5}}),
      Event(2, std::string(65, 'n')),
      Event(3, "Many", kToday, many),
      Event(4, "LongName", kToday, {{std::string(65, 'p'), 1}}),
      Event(5, "LongText", kToday, {{"p", std::string(257, 'v')}}),
      Event(6, "Oldest", "2026-10-01T00:00:00Z"),
      Event(7, "TooOld", "2026-09-30T23:59:59.999Z"),
      Event(8, "Tomorrow", "2026-12-30T23:59:59Z"),
      Event(9, "Later", "2026-12-31T00:00:00Z"),
  };

  EXPECT_EQ(Send(Batch(events)).body, Json({{"accepted", 3}, {"skipped", 6}}));
  EXPECT_EQ(Admin({"events"}),
            "2026-10-01\tOldest\t1\n2026-12-29\t" + std::string(64, 'n') + "\t1\n2026-12-30\tTomorrow\t1\n");
  EXPECT_EQ(Admin({"events", "skipped"}),
            "2026-12-29\tin the future\t1\n2026-12-29\tname too long\t1\n2026-12-29\tolder than the days kept\t1\n"
            "2026-12-29\tparameter name too long\t1\n2026-12-29\tparameter too long\t1\n"
            "2026-12-29\ttoo many parameters\t1\n");
}

TEST_F(AnalyticsTest, AnInstallKeepsAtMostItsEventsOfADayAndAResentOneIsNotOver) {
  bounds.events_per_install_and_day = 3;
  EXPECT_EQ(Send(Batch({Event(1, "A"), Event(2, "A"), Event(3, "A"), Event(4, "A")})).body,
            Json({{"accepted", 3}, {"skipped", 1}}));
  EXPECT_EQ(Send(Batch({Event(3, "A"), Event(5, "A"), Event(6, "A", "2026-12-28T10:00:00Z")})).body,
            Json({{"accepted", 2}, {"skipped", 1}}));
  Send(Batch({Event(1, "A")}, kOtherInstall));

  EXPECT_EQ(Admin({"events"}), "2026-12-28\tA\t1\n2026-12-29\tA\t4\n");
  EXPECT_EQ(Admin({"events", "skipped", "2026-12-29"}), "2026-12-29\tover the install's events of a day\t2\n");
}

// An install id costs nothing: each address keeps only its share of a day, whatever installs it names.
TEST_F(AnalyticsTest, AnAddressKeepsAtMostItsEventsOfADayWhateverInstallsItNames) {
  bounds.events_per_address_and_day = 3;
  const auto send_from = [&](const std::string& address, const Json& batch) {
    std::promise<Json> answer;
    Analytics().Serve({.method = "POST", .target = "/analytics", .body = batch.dump(), .peer = address},
                      [&](server::HttpResponse response) { answer.set_value(Json::parse(response.body)); });
    return answer.get_future().get();
  };
  EXPECT_EQ(send_from("192.0.2.1", Batch({Event(1, "A"), Event(2, "A")})), Json({{"accepted", 2}, {"skipped", 0}}));
  EXPECT_EQ(send_from("192.0.2.1", Batch({Event(1, "A"), Event(2, "A")}, kOtherInstall)),
            Json({{"accepted", 1}, {"skipped", 1}}));
  EXPECT_EQ(send_from("192.0.2.2", Batch({Event(3, "A")}, kOtherInstall)), Json({{"accepted", 1}, {"skipped", 0}}));
  now += kDay;
  EXPECT_EQ(send_from("192.0.2.1", Batch({Event(9, "A", "2026-12-30T05:20:11Z")})),
            Json({{"accepted", 1}, {"skipped", 0}}));
  EXPECT_EQ(Admin({"events", "skipped"}), "2026-12-29\tover the address's events of a day\t1\n");
}

// Past its bound in size the oldest events go first.
TEST_F(AnalyticsTest, PastItsMegabytesTheOldestEventsGoFirst) {
  bounds.megabytes_kept = 1;
  bounds.events_per_install_and_day = 1'000'000;
  bounds.events_per_address_and_day = 1'000'000;
  const Json parameters = {{"p", std::string(100, 'v')}};
  int64_t seq = 0;
  for (const char* day : {"2026-12-27T05:00:00Z", "2026-12-28T05:00:00Z", "2026-12-29T05:00:00Z"}) {
    for (int batch = 0; batch < 5; ++batch) {
      std::vector<Json> events;
      for (int i = 0; i < 400; ++i) events.push_back(Event(++seq, "Fill", day, parameters));
      ASSERT_EQ(Send(Batch(events)).status, 200);
    }
  }
  const std::string counts = Admin({"events"});
  EXPECT_THAT(counts, testing::Not(testing::HasSubstr("2026-12-27"))) << counts;
  EXPECT_THAT(counts, testing::HasSubstr("2026-12-29\tFill\t2000")) << counts;
  // The log written ahead of the file counts too: they hold their bound but for a batch.
  EXPECT_LT(BytesOnDisk(), (1 << 20) + (1 << 19));
}

// The log written ahead of the file goes into it every 4 MB and is cut back, so that the same pages do not take their
// room twice for long.
TEST_F(AnalyticsTest, TheLogBesideTheFileCatchesUpAndIsCutBack) {
  bounds.events_per_install_and_day = 1'000'000;
  bounds.events_per_address_and_day = 1'000'000;
  for (int n = 0; n < 6; ++n) ASSERT_EQ(Send(LargeBatch(fmt::format("8f14e45f-ceea-467f-a0e6-{:012}", n))).status, 200);
  EXPECT_GT(BytesOnDisk(), 12 << 20);
  EXPECT_LT(std::filesystem::file_size(folder_ + "/analytics.sqlite-wal"), 8u << 20);
}

TEST_F(AnalyticsTest, AMalformedBatchIsRefusedWholeAndAnOversizedOneAsTooLarge) {
  const std::string malformed[] = {
      "",
      "[]",
      R"({"events":[]})",
      Batch({}, "not-a-uuid").dump(),
      R"({"install":"8f14e45f-ceea-467f-a0e6-8d2b6a1c9e30","events":{}})",
      Batch({Event(1, "Fine"), Json::array()}).dump(),
      Batch({Event(1, "Fine"), Event(-2, "Negative")}).dump(),
      Batch({Json{{"seq", "3"}, {"time", kToday}, {"name", "Text"}}}).dump(),
      Batch({Event(int64_t{1} << 53, "Huge")}).dump(),
      Batch({Json{{"seq", 1}, {"time", kToday}}}).dump(),
      Batch({Event(1, "")}).dump(),
      Batch({Event(1, "NoZone", "2026-12-29T05:20:11")}).dump(),
      Batch({Event(1, "Offset", "2026-12-29T05:20:11+01:00")}).dump(),
      Batch({Event(1, "NoSuchDay", "2026-02-30T05:20:11Z")}).dump(),
      Batch({Event(1, "List", kToday, Json::array({1}))}).dump(),
      Batch({Event(1, "Nested", kToday, {{"p", {{"q", 1}}}})}).dump(),
      Batch({Event(1, "Null", kToday, {{"p", nullptr}})}).dump(),
  };
  for (const std::string& body : malformed) {
    SCOPED_TRACE(body);
    const Answer answer = Send(body);
    EXPECT_EQ(answer.status, 400) << body;
    EXPECT_EQ(answer.body["code"], 3) << body;
  }

  std::vector<Json> events;
  for (int seq = 1; seq <= 501; ++seq) events.push_back(Event(seq, "Click"));
  const Answer oversized = Send(Batch(events));
  EXPECT_EQ(oversized.status, 413);
  EXPECT_EQ(oversized.body["code"], 8);
  EXPECT_EQ(Send(Batch({}).dump(), "GET").status, 405);

  events.pop_back();
  EXPECT_EQ(Send(Batch(events)).body["accepted"], 500);
  EXPECT_EQ(Admin({"events"}), "2026-12-29\tClick\t500\n");
}

TEST_F(AnalyticsTest, EventsAreForgottenOnceTheirDayIsNoLongerKept) {
  Send(Batch({Event(1, "Then", "2026-12-29T23:59:59Z")}));
  now += 89 * kDay;
  Send(Batch({Event(2, "Later", "2027-03-28T08:00:00Z")}));
  EXPECT_EQ(Admin({"events"}), "2026-12-29\tThen\t1\n2027-03-28\tLater\t1\n");

  now += kDay;
  Send(Batch({}));
  EXPECT_EQ(Admin({"events"}), "2027-03-28\tLater\t1\n");
}

// The analytics on a small disk of their own.
class AnalyticsDiskTest : public testing::Test {
 protected:
  ~AnalyticsDiskTest() override { analytics_.reset(); }

  // False when no disk can be mounted here.
  bool Mount(int megabytes) {
    disk_.emplace(static_cast<size_t>(megabytes) << 20);
    return disk_->mounted();
  }

  server::Analytics& Analytics() {
    if (!analytics_) analytics_.emplace(disk_->path() + "/analytics.sqlite", bounds, [] { return kNoon; });
    return *analytics_;
  }

  int Send(const std::string& body, const std::string& address = "") {
    std::promise<int> status;
    Analytics().Serve({.method = "POST", .target = "/analytics", .body = body, .peer = address},
                      [&](server::HttpResponse response) { status.set_value(response.status); });
    return status.get_future().get();
  }

  // Of the log written ahead of the file.
  int64_t LogMegabytes() const {
    return static_cast<int64_t>(std::filesystem::file_size(disk_->path() + "/analytics.sqlite-wal")) >> 20;
  }

  // In whole megabytes, rounded down.
  int64_t FreeMegabytes() const {
    struct statvfs room {};
    ::statvfs(disk_->path().c_str(), &room);
    return static_cast<int64_t>(room.f_bavail) * static_cast<int64_t>(room.f_frsize) >> 20;
  }

  server::AnalyticsBounds bounds{.events_per_install_and_day = 1'000'000, .events_per_address_and_day = 1'000'000};
  LogLines log;

 private:
  std::optional<SmallDisk> disk_;
  std::optional<server::Analytics> analytics_;
};

// Analytics never takes the players' room: on a disk with less free than it leaves them it keeps nothing, says so once,
// and tells the game to come back later, whose outbox keeps the events.
TEST_F(AnalyticsDiskTest, OnADiskShortOfRoomNothingIsKeptAndTheGameComesBackLater) {
  if (!Mount(8)) GTEST_SKIP() << "cannot mount a small disk here";
  EXPECT_EQ(Send(Batch({Event(1, "A")}).dump()), 507);
  EXPECT_EQ(Send(Batch({Event(2, "A")}).dump()), 507);
  EXPECT_EQ(
      std::ranges::count_if(log.lines(), [](const auto& line) { return line.find("keeps nothing") != line.npos; }), 1);
}

// A batch is judged by what it has written, whatever its events hold: one that would leave the players less than
// their room is undone, and the room it took is given back.
TEST_F(AnalyticsDiskTest, ABatchThatWouldTakeThePlayersRoomIsUndone) {
  if (!Mount(40)) GTEST_SKIP() << "cannot mount a small disk here";
  bounds.megabytes_left_free = 38;
  ASSERT_GE(FreeMegabytes(), 39);
  EXPECT_EQ(Send(LargeBatch(kInstall)), 507);
  EXPECT_GE(FreeMegabytes(), 39);
  EXPECT_EQ(Send(Batch({Event(1, "Small")}).dump()), 200) << "a batch that fits is kept";
}

// However many batches come at once, the players' room stays free, and the pages written ahead of the file count with
// what they will take in it. The disk is larger than the log that the players' store lets grow before it catches up.
TEST_F(AnalyticsDiskTest, AFloodOfLargeBatchesFromTenAddressesLeavesThePlayersTheirRoom) {
  if (!Mount(100)) GTEST_SKIP() << "cannot mount a small disk here";
  bounds.megabytes_left_free = 32;
  std::map<int, int> statuses;
  std::mutex counted;
  Analytics();
  {
    std::vector<std::jthread> senders;
    for (int address = 0; address < 10; ++address) {
      senders.emplace_back([&, address] {
        for (int n = 0;; ++n) {
          const int status = Send(LargeBatch(fmt::format("8f14e45f-ceea-467f-a0e6-{:06}{:06}", address, n)),
                                  fmt::format("192.0.2.{}", address));
          const std::lock_guard lock(counted);
          ++statuses[status];
          if (status != 200 && status != 503) return;
        }
      });
    }
  }
  EXPECT_GE(FreeMegabytes(), 32);
  EXPECT_LT(FreeMegabytes(), 40) << "analytics has the rest";
  EXPECT_LE(LogMegabytes(), 8) << "the log catches up every 4 MB, and is cut back";
  EXPECT_EQ(statuses, (std::map<int, int>{{200, statuses[200]}, {507, 10}}));
}

// The settings file's section and the port's own limit on a body, in the real server.
TEST(AnalyticsServerTest, TheBackendPortServesAnalyticsWithinTheBytesOfABatch) {
  TestServer server({"--country", "US", "analytics", "--bytes-per-batch", "2000", "--parameter-value-length", "5000"});
  const std::string fits = Batch({Event(1, "Click", kToday, {{"p", std::string(1000, 'v')}})}).dump();
  const std::string too_large = Batch({Event(2, "Click", kToday, {{"p", std::string(2000, 'v')}})}).dump();

  EXPECT_EQ(BareHttpClient(server.backend_port()).Ask("POST", "/analytics", "", fits).status, 200);
  const auto refused = BareHttpClient(server.backend_port()).Ask("POST", "/analytics", "", too_large);
  EXPECT_EQ(refused.status, 413);
  EXPECT_EQ(Json::parse(refused.body)["code"], 8);
  EXPECT_THAT(server.Admin({"events"}), testing::EndsWith("\tClick\t1"));
}

}  // namespace analytics_test
}  // namespace dicehaven
