#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QProcess>
#include <filesystem>

#include "driver/game_test.h"
#include "engine/internal/sleep_watch.h"

namespace dicehaven {
namespace sleep_watch_test {

constexpr char kLogin[] = "org.freedesktop.login1";
constexpr char kManagerPath[] = "/org/freedesktop/login1";

// logind as the watch meets it, on a bus of the test's own: it holds the requests for the lock until told to answer,
// and announces sleep and wake.
class FakeLogind final : public QDBusVirtualObject {
 public:
  explicit FakeLogind(const QString& address) : bus_(QDBusConnection::connectToBus(address, "fake-logind")) {
    bus_.registerVirtualObject(kManagerPath, this);
    bus_.registerService(kLogin);
  }
  ~FakeLogind() override {
    bus_.unregisterObject(kManagerPath);
    QDBusConnection::disconnectFromBus("fake-logind");
  }

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
    if (message.member() != "Inhibit") return false;
    EXPECT_EQ(message.arguments().value(0).toString(), "sleep");
    EXPECT_EQ(message.arguments().value(3).toString(), "delay");
    message.setDelayedReply(true);
    asked_.push_back(message);
    return true;
  }

  int asked() const { return static_cast<int>(asked_.size()); }
  // Hands the oldest request a lock: the read end of a pipe whose write end is returned, which sees the lock let go.
  int Answer() {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    bus_.send(asked_.front().createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[0]))));
    ::close(ends[0]);
    asked_.erase(asked_.begin());
    return ends[1];
  }
  void Announce(bool sleeping) {
    bus_.send(QDBusMessage::createSignal(kManagerPath, "org.freedesktop.login1.Manager", "PrepareForSleep")
              << sleeping);
  }

 private:
  QDBusConnection bus_;
  std::vector<QDBusMessage> asked_;
};

// Whether anybody still holds the other end of the pipe.
bool LetGo(int write_end) {
  pollfd end{.fd = write_end, .events = POLLOUT};
  return ::poll(&end, 1, 0) == 1 && (end.revents & POLLERR);
}

class SleepWatchTest : public GameTest {
 protected:
  SleepWatchTest() {
    // Qt's bus connections live on its application.
    LaunchScene("");
    bus_daemon_.start("dbus-daemon",
                      {"--session", "--nofork", "--nopidfile", "--print-address=1",
                       "--address=unix:tmpdir=" + QString::fromStdString(std::filesystem::temp_directory_path())});
    if (!bus_daemon_.waitForReadyRead(5000)) throw std::runtime_error("dbus-daemon gave no address");
    address_ = QString::fromUtf8(bus_daemon_.readLine()).trimmed();
  }
  ~SleepWatchTest() override {
    QDBusConnection::disconnectFromBus("game");
    bus_daemon_.kill();
    bus_daemon_.waitForFinished();
  }

  QDBusConnection GameBus() const { return QDBusConnection::connectToBus(address_, "game"); }

  // Lets the buses' messages through until `done` holds, for five seconds at most, and deletes what was let go as a
  // frame does.
  static bool Await(const std::function<bool()>& done) {
    for (const QDeadlineTimer deadline(5000); !deadline.hasExpired();) {
      if (done()) return true;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
  }

  QProcess bus_daemon_;
  QString address_;
};

TEST_F(SleepWatchTest, AsksForTheLockWithoutWaitingAndHoldsItWhileAwake) {
  FakeLogind logind(address_);
  std::vector<bool> heard;
  // logind answers on the watch's own thread here, so a watch that waited for the answer would never get it.
  SleepWatch watch([&](bool sleeping) { heard.push_back(sleeping); }, GameBus());
  ASSERT_TRUE(Await([&] { return logind.asked() == 1; }));
  EXPECT_FALSE(watch.delays_sleep());
  const int first_lock = logind.Answer();
  ASSERT_TRUE(Await([&] { return watch.delays_sleep(); }));
  EXPECT_FALSE(LetGo(first_lock));

  logind.Announce(true);
  ASSERT_TRUE(Await([&] { return !heard.empty(); }));
  EXPECT_TRUE(watch.sleeping());
  EXPECT_FALSE(watch.delays_sleep());
  EXPECT_TRUE(LetGo(first_lock));

  // Awake again, it asks again; a lock that comes after the next sleep has begun is let go at once.
  logind.Announce(false);
  ASSERT_TRUE(Await([&] { return logind.asked() == 1; }));
  logind.Announce(true);
  ASSERT_TRUE(Await([&] { return heard.size() == 3; }));
  const int late_lock = logind.Answer();
  ASSERT_TRUE(Await([&] { return LetGo(late_lock); }));
  EXPECT_FALSE(watch.delays_sleep());
  EXPECT_THAT(heard, testing::ElementsAre(true, false, true));
  for (const int end : {first_lock, late_lock}) ::close(end);
}

TEST_F(SleepWatchTest, WithoutLogindTheGameGoesOnUnlocked) {
  SleepWatch watch([](bool) { FAIL() << "nothing announces sleep here"; }, GameBus());
  QCoreApplication::processEvents();
  EXPECT_FALSE(watch.sleeping());
  EXPECT_FALSE(watch.delays_sleep());
}

}  // namespace sleep_watch_test
}  // namespace dicehaven
