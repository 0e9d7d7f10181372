#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <functional>

namespace dicehaven {

// The machine's sleep and wake, as logind announces them on the system bus. While awake it holds logind's lock that
// delays a sleep until the game has heard of it. Without a system bus it hears nothing, and says so in the log once.
class SleepWatch final : public QObject {
  Q_OBJECT

 public:
  explicit SleepWatch(std::function<void(bool sleeping)> on_change);

  bool sleeping() const { return sleeping_; }

 private slots:
  void PrepareForSleep(bool going_to_sleep);

 private:
  void DelaySleep();

  std::function<void(bool)> on_change_;
  QDBusUnixFileDescriptor delay_;
  bool sleeping_ = false;
};

}  // namespace dicehaven
