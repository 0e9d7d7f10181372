/*
 * Follows the game's notifications from their rules to the desktop. The first tests check pure
 * functions: the delay until 22:00, the drawing of a title with its body, and the quoting of words
 * for systemd units. The fixture then launches a game at a fixed time, where a pause fills a
 * pending list and a quit writes timer units into the profile. The next start takes those units
 * away, and a session bus records what the desktop and the service manager are asked to do.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "base/files.h"
#include "driver/game_test.h"
#include "ecs/ecs.h"
#include "engine/notifications.h"
#include "shell/notifications/notification_service.h"
#include "shell/notifications/notification_texts.h"
#include "support/session_bus.h"

namespace dicehaven {
namespace notifications_test {

namespace fs = std::filesystem;
using namespace std::chrono;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// 23 days of 86'400 seconds, which leads from 29 December to 21 January in the timer test.
constexpr seconds kLongAbsence{1'987'200};

TEST(NightlyNotification, ComesAtTheNext2200OfTheGameClock) {
  struct Case {
    int hour, minute, seconds;
  };
  // From 13:45 to 22:00 are 8 hours and 15 minutes, or 29'700 seconds. At 22:00 sharp the answer
  // is a whole day and not 0, and 22:30 leaves 23 and a half hours.
  for (const Case& each : {Case{13, 45, 29'700}, Case{0, 0, 79'200}, Case{21, 59, 60}, Case{22, 0, 86'400},
                           Case{22, 30, 84'600}, Case{23, 59, 79'260}}) {
    EXPECT_EQ(SecondsToNightlyNotification(each.hour, each.minute), each.seconds) << each.hour << ':' << each.minute;
  }
}

TEST(NightlyNotification, IsDrawnFromThePairsThatBothListsHold) {
  const std::vector<LocalizedText> titles{LocalizedText::All("A"), LocalizedText::All("B")};
  const std::vector<LocalizedText> one_body{LocalizedText::All("a")};
  // The pick is random, so it is repeated: a draw that ever reached title B, which has no body at
  // its index, would show up within the 20 tries.
  for (int draw = 0; draw < 20; ++draw) {
    const auto pair = PickNightsNotification(titles, one_body);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first->en + pair->second->en, "Aa");
  }
  EXPECT_FALSE(PickNightsNotification(titles, {}));
  EXPECT_FALSE(PickNightsNotification({}, one_body));
}

TEST(NotificationUnits, QuoteEachWordAsSystemdReadsItBack) {
  struct Case {
    std::string word, quoted;
  };
  // In a unit systemd expands % and $, so both are doubled to stay literal, and a semicolon
  // standing alone would separate two commands, so it is escaped, while one inside a word needs
  // only the quotes.
  for (const Case& each : {
           Case{"plain", "\"plain\""},
           Case{"", "\"\""},
           Case{"say \"hi\"", "\"say \\\"hi\\\"\""},
           Case{"back\\slash", "\"back\\\\slash\""},
           Case{"100% $HOME", "\"100%% $$HOME\""},
           Case{"two\nlines\ttab\x01", "\"two\\nlines\\ttab\\x01\""},
           Case{";", "\\;"},
           Case{"a;b", "\"a;b\""},
           Case{"چای دم کشیده", "\"چای دم کشیده\""},
       }) {
    EXPECT_EQ(Notifications::QuoteForUnit(each.word), each.quoted) << each.word;
  }
}

class NotificationsTest : public GameTest {
 protected:
  NotificationsTest() {
    // The game clock counts on the device's until a server has told it the time.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    options.start_time = sys_days{2026y / 12 / 29} + 13h + 45min;
  }

  std::string Units() const { return options.settings.profile + "/timers"; }

  // The profile's timers, each with its service.
  std::vector<std::string> TimerUnits() const {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error code a missing folder gives an empty walk instead of an exception, so a
    // profile without timers yields an empty list.
    for (const auto& file : fs::directory_iterator(Units(), ignored)) {
      if (file.path().extension() == ".timer") names.push_back(file.path().stem());
    }
    // A folder is listed in no fixed order; sorted, the name ending in -1 comes first, and the
    // tests rely on that to find the nightly one.
    std::ranges::sort(names);
    return names;
  }
  std::string Unit(const std::string& name) const { return ReadFile(Units() + "/" + name).value_or(""); }
};

TEST_F(NotificationsTest, APauseSchedulesTheNightlyAndTheLongAbsenceOnesAndAResumeWithdrawsThem) {
  LaunchToMenu();
  game().SetPaused(true);
  const std::vector<Notifications::Scheduled>& pending = Notifications::Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].delay, seconds(29'700));
  const auto night = std::ranges::find(kNightsNotificationTitles, pending[0].title, &LocalizedText::en);
  ASSERT_NE(night, kNightsNotificationTitles.end());
  // Title and body are drawn as a pair, so the body must stand at the index where the title was
  // found.
  EXPECT_EQ(pending[0].body, kNightsNotificationBodies[night - kNightsNotificationTitles.begin()].en);
  EXPECT_EQ(pending[1].delay, kLongAbsence);
  EXPECT_EQ(pending[1].title, "We miss you at the Tea House");

  game().SetPaused(false);
  EXPECT_TRUE(Notifications::Pending().empty());

  game().Tap("settings");
  game().Wait(0.5);
  game().Tap("setting:notifications");
  // The tap has switched notifications off, so the second pause must leave the list empty.
  ASSERT_FALSE(Core().isSettingNotificationAllowed());
  game().SetPaused(true);
  EXPECT_TRUE(Notifications::Pending().empty());
}

TEST_F(NotificationsTest, TheOnesDueAfterAQuitWaitAsEnabledTimersUntilTheNextStart) {
  LaunchToMenu();
  Quit();
  const std::vector<std::string> timers = TimerUnits();
  ASSERT_EQ(timers.size(), 2u);
  EXPECT_THAT(timers[0], ContainsRegex("^dicehaven-notification-[0-9a-f]{8}-1$"));
  // The delay is worked out from hours and minutes alone, so the seconds of the quit carry over
  // into 22:00 and are left open here. Persistent lets systemd make up for a time missed while the
  // machine was off.
  EXPECT_THAT(Unit(timers[0] + ".timer"),
              ContainsRegex("\nOnCalendar=2026-12-29 22:00:[0-5][0-9] UTC\nPersistent=true\n"));
  EXPECT_THAT(Unit(timers[1] + ".timer"), ContainsRegex("\nOnCalendar=2027-01-21 13:4[5-9]:[0-5][0-9] UTC\n"));
  EXPECT_THAT(Unit(timers[1] + ".service"),
              HasSubstr(" \"--profile\" \"" + options.settings.profile +
                        "\" \"--notify\" \"We miss you at the Tea House\" \"Your seat by the window is still free. "
                        "Come back for a game.\"\n"));
  // systemd counts a timer as enabled when timers.target.wants links to it.
  for (const std::string& timer : timers) {
    EXPECT_EQ(fs::read_symlink(Units() + "/timers.target.wants/" + timer + ".timer"),
              fs::path(Units()) / (timer + ".timer"));
  }

  LaunchToMenu();
  EXPECT_TRUE(TimerUnits().empty());
  EXPECT_TRUE(fs::is_empty(Units() + "/timers.target.wants"));
}

// The desktop's own: a notification shown by a timer of the quit game, closed at the next start, and the timers handed
// to the service manager at a quit and taken back at the start.
TEST_F(NotificationsTest, TheDesktopShowsTheOnesOfTheQuitGameAndTheNextStartClosesThem) {
  SessionBus bus;
  options.notifications.bus = bus.address();
  ASSERT_EQ(SessionBus::Run(
                {"dicehaven", "--profile", options.settings.profile, "--notify", "Çay \"demlendi\"", "100% $HOME"}),
            0);
  // The expected picture paths are absolute, in the data folder beside the running executable.
  const std::string data = fs::read_symlink("/proc/self/exe").replace_filename("data").string();
  EXPECT_EQ(bus.NextCall(), "Notify Dicehaven|Çay \"demlendi\"|100% $HOME|" + data +
                                "/art/notifications/ic_stat_em_default.png|" + data +
                                "/art/notifications/ic_large_em_default.png");

  LaunchToMenu();
  EXPECT_EQ(bus.NextCall(), "CloseNotification 1");
  Quit();
  const std::vector<std::string> timers = TimerUnits();
  ASSERT_EQ(timers.size(), 2u);
  // The manager has to reload before it can start units whose files are new.
  EXPECT_THAT(bus.CallsSoFar(),
              ElementsAre("Reload", "StartUnit " + timers[0] + ".timer", "StartUnit " + timers[1] + ".timer"));

  LaunchToMenu();
  // Taking back runs the other way round: the timers are stopped first, and the reload comes last.
  EXPECT_EQ(bus.NextCall(), "StopUnit " + timers[0] + ".timer");
  EXPECT_EQ(bus.NextCall(), "StopUnit " + timers[1] + ".timer");
  EXPECT_EQ(bus.NextCall(), "Reload");
  EXPECT_TRUE(TimerUnits().empty());
}

TEST_F(NotificationsTest, WithoutABusNothingIsShownAndTheNotifyRunSaysSo) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  EXPECT_EQ(SessionBus::Run({"dicehaven", "--profile", options.settings.profile, "--notify", "T", "B"}), 1);
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // Nothing was shown, so no record may be left for a later start to act on.
  EXPECT_FALSE(fs::exists(options.settings.profile + "/notifications-shown"));
}

}  // namespace notifications_test
}  // namespace dicehaven
