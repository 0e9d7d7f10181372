#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <functional>

namespace dicehaven {

// The machine's sleep and wake, as logind announces them on the system bus. While awake it holds logind's lock that
// delays a sleep until the game has heard of it. Without a system bus it hears nothing, and says so in the log once.
// It never waits for logind: the lock is asked for and comes when logind answers, which can take a second.
class SleepWatch final : public QObject {
  Q_OBJECT

 public:
  explicit SleepWatch(std::function<void(bool sleeping)> on_change, QDBusConnection bus = QDBusConnection::systemBus());

  bool sleeping() const { return sleeping_; }
  // Whether logind has handed over the lock.
  bool delays_sleep() const { return delay_.isValid(); }

 private Q_SLOTS:
  void PrepareForSleep(bool going_to_sleep);

 private:
  void DelaySleep();

  std::function<void(bool)> on_change_;
  QDBusConnection bus_;
  QDBusUnixFileDescriptor delay_;
  bool sleeping_ = false;
};

}  // namespace dicehaven
