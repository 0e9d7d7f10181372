#include <gmock/gmock.h>
#include <signal.h>

#include "app/prefs_keys.h"
#include "base/log.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/prefs.h"
#include "shell/support/support.h"
#include "support/test_server.h"

namespace dicehaven {
namespace support_test {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr char kSaidHello[] = "Ach41";

TEST(PreparedMail, TheSubjectEndsWithTheBackendIdWhenThereIsOne) {
  EXPECT_EQ(PreparedMail("help@dicehaven.example", ""),
            "mailto:help@dicehaven.example?subject=Contact%20Backgammon%20Support%20Team&body=Enter%20Text%20Here%3A");
  EXPECT_EQ(PreparedMail("help@dicehaven.example", "0f3c-X"),
            "mailto:help@dicehaven.example?subject=Contact%20Backgammon%20Support%20Team0f3c-X<--- DO NOT DELETE "
            "THIS&body=Enter%20Text%20Here%3A");
  EXPECT_EQ(MyEscapeURL("a+b é&"), "a%2Bb%20%C3%A9%26");
}

// Every line of the log from the first call on. The game's own filter wraps whichever handler it finds, once a run,
// so this one stays to the end of the process.
std::vector<std::string>& LogLines() {
  static std::vector<std::string> lines;
  static const bool installed = [] {
    static LogHandler previous;
    previous = Log::SetHandler([](LogLevel level, std::string_view line) {
      lines.emplace_back(line);
      previous(level, line);
    });
    return true;
  }();
  (void)installed;
  return lines;
}

class SupportTest : public GameTest {
 protected:
  SupportTest() { log_.clear(); }

  // From the menu or from Settings.
  void OpenContact() {
    // What is opened is logged, as in a run with the log on.
    Log::SetEnabled(true);
    if (game().CanTap("settings")) game().Tap("settings");
    game().Wait(0.5);
    game().Tap("setting:contact");
    game().Wait(0.5);
  }
  void OpenBugReport() {
    OpenContact();
    game().Tap("contact:bug");
    game().Wait(0.5);
  }
  void Send(const std::string& report) {
    game().Tap("bugReport:text");
    game().Type(report);
    game().Tap("bugReport:send");
    game().Frame();
  }
  bool Opened(const std::string& url) const { return std::ranges::count(log_, "Opening " + url) == 1; }

  std::vector<std::string>& log_ = LogLines();
};

TEST_F(SupportTest, EachContactButtonOpensItsLinkAndCountsForTheAchievementAndAnEmptyLinkHasNone) {
  LaunchToMenu();
  OpenContact();
  EXPECT_FALSE(game().CanTap("contact:email"));
  EXPECT_FALSE(game().CanTap("contact:messenger"));
  game().Tap("contact:page");
  EXPECT_TRUE(Opened(Settings::Current().UrlOf("/feedback?kind=contact&lang=en")));
  EXPECT_TRUE(Prefs::HasKey(kSaidHello));

  options.settings.support_email = "help@dicehaven.example";
  options.settings.messenger = "https://messenger.example/dicehaven";
  options.settings.report_player_page = "https://dicehaven.example/report";
  LaunchToMenu();
  OpenContact();
  for (const auto& [button, url] : std::initializer_list<std::pair<const char*, const char*>>{
           {"contact:email", "mailto:help@dicehaven.example?subject="},
           {"contact:messenger", "https://messenger.example/dicehaven"},
           {"contact:reportPlayer", "https://dicehaven.example/report"}}) {
    Prefs::DeleteKey(kSaidHello);
    log_.clear();
    game().Tap(button);
    EXPECT_THAT(log_, Contains(HasSubstr("Opening " + std::string(url)))) << button;
    EXPECT_TRUE(Prefs::HasKey(kSaidHello)) << button;
  }
}

TEST_F(SupportTest, AnEmptyReportIsRefusedAndOneWithoutALoginIsKeptAndGoesNowhere) {
  LaunchToMenu();
  OpenBugReport();
  game().Tap("bugReport:send");
  game().Wait(0.2);
  EXPECT_TRUE(game().Shows("Please write a report!"));
  game().Wait(3.5);
  EXPECT_FALSE(game().Shows("Please write a report!"));

  Send("dice stuck");
  game().Wait(0.5);
  EXPECT_TRUE(game().Shows("no internet connection available!"));
  EXPECT_TRUE(game().Shows("dice stuck"));
  EXPECT_FALSE(game().CanTap("bugThanks:accept"));
  EXPECT_FALSE(Prefs::HasKey("BugReport"));
}

TEST_F(SupportTest, APersianReportIsPreviewedWithArabicYehAndSentAsTyped) {
  LaunchToMenu();
  OpenBugReport();
  game().Tap("bugReport:text");
  game().Type("یکی");
  game().Frame();
  const std::vector<std::string> texts = game().Texts();
  // The final yeh, joined: Arabic's form and never Persian's.
  EXPECT_THAT(texts, Contains(HasSubstr("\uFEF2")));
  EXPECT_THAT(texts, Not(Contains(HasSubstr("\uFBFD"))));
  EXPECT_THAT(texts, Contains("یکی"));
}

class BugReportTest : public SupportTest {
 protected:
  BugReportTest() {
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }

  void LogIn() {
    LaunchToMenu();
    ASSERT_TRUE(game().WaitUntil([] { return Core().backendEntity()->hasBackendAuthenticate(); }));
    id_ = Core().backendEntity()->backendId().value;
  }
  bool Thanked() {
    return game().WaitUntil([this] { return game().CanTap("bugThanks:accept"); }, 5);
  }

  TestServer server;
  std::string id_;
};

TEST_F(BugReportTest, AReportCountsOnceTheBackendHasItAndEachReplacesTheLast) {
  LogIn();
  OpenBugReport();
  Send("dice stuck");
  ASSERT_TRUE(Thanked());
  EXPECT_EQ(Prefs::GetInt("BugReport"), 1);
  EXPECT_THAT(log_, Contains("SentReportToPlayfab"));
  game().Tap("bugThanks:accept");
  game().Wait(0.5);
  EXPECT_TRUE(
      game().WaitUntil([&] { return server.Admin({"reports"}).starts_with(id_ + "\t1 report\tdice stuck Date: "); }, 3))
      << server.Admin({"reports"});

  // Spaces are a report too.
  OpenBugReport();
  EXPECT_FALSE(game().Shows("dice stuck"));
  Send("   ");
  ASSERT_TRUE(Thanked());
  EXPECT_EQ(Prefs::GetInt("BugReport"), 2);
  game().Wait(1);
  EXPECT_EQ(server.Admin({"stat", "get", id_, "BugReport"}), "2");
  EXPECT_THAT(server.Admin({"reports"}),
              testing::MatchesRegex(id_ + "\t2 reports\t    Date: 20[0-9-]+ [0-9:]+ Version: .+"));
}

TEST_F(BugReportTest, WithTheServerDownTheReportStaysAndNothingIsCounted) {
  LogIn();
  OpenBugReport();
  server.Kill();
  Send("dice stuck");
  ASSERT_TRUE(game().WaitUntil([this] { return game().Shows("no internet connection available!"); }, 30));
  EXPECT_TRUE(game().Shows("dice stuck"));
  EXPECT_FALSE(game().CanTap("bugThanks:accept"));
  EXPECT_FALSE(Prefs::HasKey("BugReport"));
  EXPECT_FALSE(Core().isGlobalLoading());
}

// The refusal of an empty report answered the tap before: it goes at once when the next Send begins its wait.
TEST_F(BugReportTest, TheRefusalOfAnEmptyReportGoesWhenTheNextIsSent) {
  LogIn();
  OpenBugReport();
  game().Tap("bugReport:send");
  game().Wait(0.5);
  ASSERT_TRUE(game().Shows("Please write a report!"));
  // The server takes the connection and answers nothing until it goes on.
  ASSERT_EQ(kill(server.process(), SIGSTOP), 0);
  Send("dice stuck");
  game().Wait(0.6);
  EXPECT_TRUE(Core().isGlobalLoading());
  EXPECT_FALSE(game().Shows("Please write a report!"));
  ASSERT_EQ(kill(server.process(), SIGCONT), 0);
  ASSERT_TRUE(game().WaitUntil([] { return !Core().isGlobalLoading(); }, 30));
}

// Once a wait is long enough to notice, the busy cover puts the open report out of sight, so that "One moment…" and
// its tip are never drawn over the report's words and its Send. The report comes back as the cover goes.
TEST_F(SupportTest, TheBusyCoverPutsTheReportOutOfSightUntilItGoes) {
  LaunchToMenu();
  OpenBugReport();
  game().Tap("bugReport:text");
  game().Type("dice stuck");
  game().Frame();
  Core().isGlobalLoading(true);
  game().Wait(1.5);
  EXPECT_TRUE(game().Shows("One moment…"));
  EXPECT_FALSE(game().Shows("dice stuck"));
  EXPECT_FALSE(game().Shows("Report a bug"));
  Core().isGlobalLoading(false);
  game().Wait(0.5);
  EXPECT_FALSE(game().Shows("One moment…"));
  EXPECT_TRUE(game().Shows("dice stuck"));
  EXPECT_TRUE(game().CanTap("bugReport:send"));
}

}  // namespace support_test
}  // namespace dicehaven
