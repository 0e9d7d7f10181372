/*
 * Follows analytics events from the game that raises them, through the outbox file in the profile,
 * to the server that counts them. The first tests read the file after playing; the outbox tests
 * open `AnalyticsOutbox` directly on files of their own; the sending tests give the game a
 * scripted server whose status they choose; the last one uses the real server across an outage.
 * Throughout, an event gets a number, waits in the file, and leaves once the server has taken it
 * or refused it for good. Game time drives the sending, so tests wait past its 30-second interval.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/analytics/analytics_outbox.h"
#include "app/analytics/analytics_service.h"
#include "backend/server_test.h"
#include "base/files.h"
#include "base/text.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/device.h"
#include "engine/net/scripted_peer.h"
#include "match/flow/scoring.h"

namespace dicehaven {
namespace analytics_test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

std::vector<std::string> OutboxLines() {
  // A missing file reads as no lines at all.
  return SplitSkippingEmpty(ReadFile(Device::ProfilePath("analytics.jsonl")).value_or(""), "\n");
}

class Analytics : public GameTest {
 protected:
  Analytics() {
    LaunchToMenu();
    // Lines the launch itself wrote are passed over, so a test sees only what it caused.
    already_read_ = OutboxLines().size();
  }

  // Each as its name and its parameters.
  std::vector<std::string> NewEvents() {
    game().Frame();
    std::vector<std::string> events;
    // The file is read once for the call, while the mark is a member and moves on, so the next
    // call starts after these events.
    for (const auto lines = OutboxLines(); already_read_ < lines.size(); ++already_read_) {
      auto line = nlohmann::ordered_json::parse(lines[already_read_]);
      events.push_back(line["name"].get<std::string>() +
                       (line.contains("parameters") ? line["parameters"].dump() : ""));
    }
    return events;
  }

 private:
  size_t already_read_ = 0;
};

TEST_F(Analytics, TheMenusButtonsReportTheirTaps) {
  game().Tap("shop");
  EXPECT_THAT(NewEvents(), testing::Contains(R"(Click{"Menu":"shop"})"));
}

TEST_F(Analytics, ALostMatchIsReportedAndLeadsBackToAWorkingMenu) {
  // The first tap brings the card beside the middle there, against the computer.
  for (int tap = 0; tap < 2; ++tap) {
    game().Tap("table:5");
    game().Wait(1);
  }
  game().Wait(10);
  EXPECT_FALSE(Core().isOnMainMenu());
  EXPECT_EQ(Core().whatIsPlayerDoing().BrowsingPage, GamePagesToBrows::InOfflineGame);

  Game().ReplaceGameState(GameState::GameFinished);
  // The winner is declared by hand, and for this seat the game is expected to report "BotWin_".
  DeclareWinner({Seat::Two});
  game().WaitFor("score:menu");
  EXPECT_THAT(NewEvents(), testing::IsSupersetOf({StartsWith("Offline_finished_bot"), StartsWith("BotWin_")}));

  game().Tap("score:menu");
  game().WaitFor("settings");
  EXPECT_TRUE(Core().isOnMainMenu());
  EXPECT_FALSE(Core().isOnScoringSectionState());
  EXPECT_EQ(Core().whatIsPlayerDoing().BrowsingPage, GamePagesToBrows::MainMenu);
}

TEST_F(Analytics, EveryKindOfRequestBecomesOneLineInTheProfile) {
  AnalyticsService::SendCustomEvent("two\nlines\xFF");
  Core().CreateEntity().AddDorrikAnalyticEvent("SpentCoin", "Bet", -50);
  const CoreEntityRef typed = Core().CreateEntity();
  typed->AddSendNewAnalyticMultipleParamEvent(NewAnalyticEventType::RevenueAd, {{"value", 0.5}, {"currency", "USD"}});

  EXPECT_THAT(NewEvents(),
              ElementsAre("two\nlines\uFFFD", R"(SpentCoin{"Bet":-50})", R"(RevenueAd{"value":0.5,"currency":"USD"})"));
  // The entity that carried the request is gone after the frame, so the reference no longer holds.
  EXPECT_FALSE(typed);
}

// The outbox alone, on files of a folder of its own.
class Outbox : public testing::Test {
 protected:
  ~Outbox() override { std::filesystem::remove_all(folder_); }

  // Each call reads the same two files anew, so opening a second time stands for a restart.
  AnalyticsOutbox Open() const { return AnalyticsOutbox(path, folder_ + "/install.json"); }
  static std::vector<int64_t> Numbers(const AnalyticsOutbox& outbox) {
    // Asks for as many events as the outbox keeps and for 64 << 20 bytes, 64 MB, so one batch
    // holds everything. An empty outbox gives no batch, which becomes an empty list.
    const auto batch = outbox.Oldest(AnalyticsOutbox::kKept, 64 << 20);
    std::vector<int64_t> numbers;
    if (!batch) return numbers;
    const auto body = nlohmann::json::parse(batch->body);
    for (const auto& event : body["events"]) numbers.push_back(event["seq"]);
    return numbers;
  }

  // `mkdtemp` writes the unique name over the X's in place, so it needs the string's own buffer.
  // This member has to stay above `path`, which is built from it.
  std::string folder_ = [] {
    std::string folder = std::filesystem::temp_directory_path() / "outbox-test-XXXXXX";
    return std::string(mkdtemp(folder.data()));
  }();
  std::string path = folder_ + "/analytics.jsonl";
  static constexpr char kTime[] = "2026-12-29T05:20:11.123Z";
};

TEST_F(Outbox, TwelveThousandEventsMadeOfflineLeaveTheNewestTenThousandOverARestart) {
  {
    AnalyticsOutbox outbox = Open();
    // Numbers begin at 1, so here an event's number equals its `n`. Keeping the newest 10,000 of
    // 12,000 drops 1 to 2000 and leaves 2001 to 12,000, in the file as well as in memory.
    for (int i = 1; i <= 12'000; ++i) outbox.Add("Click", {{"n", int64_t{i}}}, kTime);
    EXPECT_EQ(outbox.size(), 10'000u);
  }
  AnalyticsOutbox outbox = Open();
  const auto numbers = Numbers(outbox);
  ASSERT_EQ(numbers.size(), 10'000u);
  EXPECT_EQ(numbers.front(), 2001);
  EXPECT_EQ(numbers.back(), 12'000);
  EXPECT_EQ(SplitSkippingEmpty(ReadFile(path).value(), "\n").size(), 10'000u);
}

TEST_F(Outbox, DamagedLinesAreSkippedAndTheOlderFormIsNumberedAfterTheRest) {
  // An event in all else, but nested deeper than the reader's stack.
  const std::string deep = R"({"seq":8,"time":"2026-12-29T05:20:11.123Z","name":"Deep","more":)" +
                           std::string(100'000, '[') + std::string(100'000, ']') + "}\n";
  WritePrivateFile(path, deep + R"({"seq":5,"time":"2026-12-29T05:20:11.123Z","name":"Kept"})"
                                "\nnot json\n"
                                R"({"seq":6,"time":"yesterday","name":"NoTime"})"
                                "\n"
                                R"({"time":"2026-12-28 10:00:00","event":"Older","parameters":{"Bet":-50}})"
                                "\n"
                                R"({"seq":7,"time":"2026-12-29T05:20:12Z","name":"AlsoKept","parameters":{"p":[1]}})"
                                "\n"
                                R"({"seq":9,"time":"2026-12-29T05:20:13Z","name":"Last"})"
                                "\n"
                                R"({"seq":10,"time":"2026-12-29T05:)");
  AnalyticsOutbox outbox = Open();
  outbox.Add("New", {}, kTime);

  // The older form has no number and gets the one after the highest kept: 9 + 1 = 10, although it
  // stands before 9 in the file. The event added next gets 11.
  EXPECT_THAT(Numbers(outbox), ElementsAre(5, 9, 10, 11));
  const auto lines = SplitSkippingEmpty(ReadFile(path).value(), "\n");
  ASSERT_EQ(lines.size(), 4u);
  const auto older = nlohmann::json::parse(lines[2]);
  EXPECT_EQ(older["name"], "Older");
  EXPECT_EQ(older["parameters"]["Bet"], -50);
  // The older time has no zone and is read as local time, so the UTC result depends on the
  // machine. Far enough east 10:00 falls on the 27th, and some zones shift the minutes too.
  EXPECT_THAT(older["time"].get<std::string>(), testing::MatchesRegex(R"(2026-12-2[78]T[0-9]{2}:[0-9]{2}:00\.000Z)"));
}

TEST_F(Outbox, SentEventsLeaveForGoodAndTheirNumbersAreNotGivenAgain) {
  std::string install;
  {
    AnalyticsOutbox outbox = Open();
    install = outbox.install();
    for (int i = 0; i < 3; ++i) outbox.Add("Click", {}, kTime);
    // Removes everything up to and including that number, so of 1, 2 and 3 only 3 stays.
    outbox.Remove(2);
    EXPECT_THAT(Numbers(outbox), ElementsAre(3));
    outbox.Remove(3);
  }
  AnalyticsOutbox outbox = Open();
  EXPECT_EQ(outbox.install(), install);
  EXPECT_EQ(outbox.size(), 0u);
  // The outbox is empty by now, yet the next number is 4 and not 1, so the last number given has
  // to outlive the events themselves. A reused number would look to the server like an event it
  // already has.
  outbox.Add("Click", {}, kTime);
  EXPECT_THAT(Numbers(outbox), ElementsAre(4));
}

TEST_F(Outbox, ABatchTakesTheOldestWithinItsCountAndBytes) {
  AnalyticsOutbox outbox = Open();
  EXPECT_FALSE(outbox.Oldest(500, 1 << 20));
  // One more than the count asked for, so the limit of 500 is what cuts the batch.
  for (int i = 0; i < 501; ++i) outbox.Add("Click", {{"p", std::string(100, 'v')}}, kTime);

  const auto full = outbox.Oldest(500, 1 << 20);
  EXPECT_EQ(full->count, 500u);
  EXPECT_EQ(full->last_sequence_number, 500);
  const auto body = nlohmann::json::parse(full->body);
  EXPECT_EQ(body["install"], outbox.install());
  EXPECT_EQ(body["events"].size(), 500u);
  // With its 100 letters, number, time and name an event takes about 180 bytes, so five come to
  // some 900 and a sixth would pass 1000.
  EXPECT_EQ(outbox.Oldest(500, 1000)->count, 5u);
  // One event larger than a batch still goes, for the server to refuse.
  EXPECT_EQ(outbox.Oldest(500, 10)->count, 1u);
}

// The real game against a server that answers as a test says.
class AnalyticsSending : public GameTest {
 protected:
  // The launch is left to each test, so that it can choose `status` first.
  AnalyticsSending() { options.settings.analytics_server = server_.url() + "/analytics"; }

  std::vector<ScriptedHttpPeer::Request> Batches() const { return server_.requests(); }

  // Read anew at each request, so a change counts from the next batch on.
  int status = 200;

 private:
  ScriptedHttpPeer server_{[this](const ScriptedHttpPeer::Request&) {
    return ScriptedHttpPeer::Answer{status, R"({"code":3,"message":"As the test says."})"};
  }};
};

TEST_F(AnalyticsSending, ATakenMalformedOrOversizedBatchLeavesTheOutboxAndAFailedOneIsTriedAgainLater) {
  // A batch answered with 400 or 413 would be refused again however often it was sent, so it is
  // dropped like a taken one. A 500 may pass, so its events stay. That round comes last, and its
  // leftovers reach no other round.
  for (const auto& [answer, leaves] : {std::pair{200, true}, {400, true}, {413, true}, {500, false}}) {
    SCOPED_TRACE(answer);
    status = answer;
    LaunchToMenu();
    AnalyticsService::SendCustomEvent("Marked");
    const size_t sent_before = Batches().size();
    game().Wait(30.5);
    ASSERT_GT(Batches().size(), sent_before);
    EXPECT_THAT(Batches().back().body, HasSubstr(R"("name":"Marked")"));
    EXPECT_EQ(Batches().back().headers.at("content-type"), "application/json");
    EXPECT_EQ(AnalyticsService::Outbox().size() == 0, leaves);
    Quit();
  }
}

TEST_F(AnalyticsSending, AfterAFailureTheOutboxWaitsLongerEachTime) {
  status = 500;
  LaunchToMenu();
  AnalyticsService::SendCustomEvent("Waiting");
  std::vector<int> tries;
  const size_t before = Batches().size();
  // Notes the time, in steps of 5 seconds, at which each new batch arrives. If the first comes at
  // 30, the others follow at 60, 120 and 240, within the 250 watched.
  for (int time = 5; time <= 250; time += 5) {
    game().Wait(5);
    if (Batches().size() > before + tries.size()) tries.push_back(time);
  }
  // One interval after the first failure, then two, then four.
  ASSERT_EQ(tries.size(), 4u);
  EXPECT_THAT((std::vector{tries[1] - tries[0], tries[2] - tries[1], tries[3] - tries[2]}), ElementsAre(30, 60, 120));
}

TEST_F(AnalyticsSending, ThePauseOfTheDriverSendsTheOutboxAtTheResume) {
  LaunchToMenu();
  // Lets the launch's own events go out first, so the count taken next stays still until the
  // resume.
  game().Wait(30.5);
  const size_t before = Batches().size();
  game().SetPaused(true);
  AnalyticsService::SendCustomEvent("WhileAway");
  game().Frame();
  EXPECT_EQ(Batches().size(), before);

  game().SetPaused(false);
  game().Frame();
  // Exactly one batch goes, in the first frame after the pause, without waiting for the interval.
  ASSERT_EQ(Batches().size(), before + 1);
  const auto batch = nlohmann::json::parse(Batches().back().body);
  EXPECT_EQ(batch["events"].back()["name"], "WhileAway");
  // The install's own id, never the device's, which is a login's secret.
  EXPECT_EQ(batch["install"], AnalyticsService::Outbox().install());
  EXPECT_THAT(Batches().back().body, Not(HasSubstr(Device::Id())));
  EXPECT_EQ(AnalyticsService::Outbox().size(), 0u);
}

TEST_F(AnalyticsSending, TheQuitSendsWhatIsLeft) {
  LaunchToMenu();
  AnalyticsService::SendCustomEvent("AtTheEnd");
  Quit();
  ASSERT_FALSE(Batches().empty());
  EXPECT_THAT(Batches().back().body, HasSubstr(R"("name":"AtTheEnd")"));
  // The emptied outbox is still there as a file of no bytes, not deleted.
  EXPECT_EQ(ReadFile(options.settings.profile + "/analytics.jsonl"), "");
}

class AnalyticsServer : public ServerTest {};

TEST_F(AnalyticsServer, EventsMadeWithTheServerDownAreCountedOnceEachWhenItIsBack) {
  server_.Stop();
  LaunchToMenu();
  for (int i = 0; i < 30; ++i) AnalyticsService::SendCustomEvent("Offline_" + std::to_string(i));
  // Long enough for an attempt to be made and to fail while the server is down.
  game().Wait(31);
  Quit();
  // As if the game were killed after the server took the batch and before the outbox let it go.
  const std::string outbox_path = options.settings.profile + "/analytics.jsonl";
  const std::string install_path = options.settings.profile + "/analytics_install.json";
  // Copied while the events are still unsent. The install file is needed too, as it holds the id
  // the batch is sent under.
  const std::string outbox = ReadFile(outbox_path).value(), install = ReadFile(install_path).value();

  server_.Start();
  LaunchToMenu();
  game().Wait(31);
  EXPECT_EQ(AnalyticsService::Outbox().size(), 0u);
  Quit();
  // The old files bring back the same install with the same event numbers, so the game sends again
  // what the server has already counted.
  WritePrivateFile(outbox_path, outbox);
  WritePrivateFile(install_path, install);
  LaunchToMenu();
  game().Wait(31);

  std::map<std::string, std::string> counts;
  for (const std::string& line : Split(server_.Admin({"events"}), "\n")) {
    // Rows without exactly three columns are skipped; the second column is taken as the event's
    // name and the third as its count.
    if (const auto columns = Split(line, "\t"); columns.size() == 3) counts[columns[1]] = columns[2];
  }
  // A lost event would give an empty text here, and one counted at both sendings would give "2".
  for (int i = 0; i < 30; ++i) EXPECT_EQ(counts["Offline_" + std::to_string(i)], "1") << i;
}

}  // namespace analytics_test
}  // namespace dicehaven
