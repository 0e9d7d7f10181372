#include "engine/internal/sleep_watch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "base/log.h"

namespace dicehaven {
namespace {

constexpr char kLogin[] = "org.freedesktop.login1";
constexpr char kManagerPath[] = "/org/freedesktop/login1";
constexpr char kManager[] = "org.freedesktop.login1.Manager";

}  // namespace

SleepWatch::SleepWatch(std::function<void(bool)> on_change, QDBusConnection bus)
    : on_change_(std::move(on_change)), bus_(std::move(bus)) {
  if (!bus_.isConnected()) {
    Log::Info("There is no system bus, so the game does not pause when the machine sleeps");
    return;
  }
  if (!bus_.connect(kLogin, kManagerPath, kManager, "PrepareForSleep", this, SLOT(PrepareForSleep(bool)))) {
    Log::Info("The system bus does not announce sleep, so the game does not pause when the machine sleeps: {}",
              bus_.lastError().message().toStdString());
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
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(inhibit), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
    // It holds the answer, and so a copy of the lock.
    answer->deleteLater();
    const QDBusPendingReply<QDBusUnixFileDescriptor> lock = *answer;
    if (lock.isError()) {
      Log::Info("The machine may sleep before the game pauses: {}", lock.error().message().toStdString());
    } else if (!sleeping_) {
      // A lock that comes once the machine has begun to sleep would hold the sleep up; it goes as it came.
      delay_ = lock.value();
    }
  });
}

}  // namespace dicehaven
