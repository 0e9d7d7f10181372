#include "engine/internal/sleep_watch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

#include "base/log.h"

namespace dicehaven {
namespace {

constexpr char kLogin[] = "org.freedesktop.login1";
constexpr char kManagerPath[] = "/org/freedesktop/login1";
constexpr char kManager[] = "org.freedesktop.login1.Manager";
// The game's start waits for logind's answer this long at most.
constexpr int kPatienceMilliseconds = 1000;

}  // namespace

SleepWatch::SleepWatch(std::function<void(bool)> on_change) : on_change_(std::move(on_change)) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    Log::Info("There is no system bus, so the game does not pause when the machine sleeps");
    return;
  }
  if (!bus.connect(kLogin, kManagerPath, kManager, "PrepareForSleep", this, SLOT(PrepareForSleep(bool)))) {
    Log::Info("The system bus does not announce sleep, so the game does not pause when the machine sleeps: {}",
              bus.lastError().message().toStdString());
    return;
  }
  DelaySleep();
}

void SleepWatch::PrepareForSleep(bool going_to_sleep) {
  sleeping_ = going_to_sleep;
  on_change_(going_to_sleep);
  // Letting go of the lock lets the machine sleep.
  if (going_to_sleep) {
    delay_ = {};
  } else {
    DelaySleep();
  }
}

// Without the lock the machine sleeps as soon as it has announced it, perhaps before the game could pause.
void SleepWatch::DelaySleep() {
  QDBusMessage inhibit = QDBusMessage::createMethodCall(kLogin, kManagerPath, kManager, "Inhibit");
  inhibit << "sleep"
          << "Dicehaven"
          << "The game pauses first"
          << "delay";
  const QDBusReply<QDBusUnixFileDescriptor> lock =
      QDBusConnection::systemBus().call(inhibit, QDBus::Block, kPatienceMilliseconds);
  if (lock.isValid()) {
    delay_ = lock.value();
  } else {
    Log::Info("The machine may sleep before the game pauses: {}", lock.error().message().toStdString());
  }
}

}  // namespace dicehaven
