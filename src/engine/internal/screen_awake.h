#pragma once

#include <QDBusConnection>
#include <QObject>
#include <optional>

namespace dicehaven {

// Keeps the screen from blanking or locking while the game runs: the desktop session's screen saver is asked on the
// session bus to hold off, and told again when the game ends; a game that dies is let go of by the bus itself. Without
// a session bus or a screen saver on it nothing is asked, and the log says so once. It never waits for the answer.
class ScreenAwake final : public QObject {
  Q_OBJECT

 public:
  explicit ScreenAwake(QDBusConnection bus = QDBusConnection::sessionBus());
  ~ScreenAwake() override;

  // Whether the screen saver has agreed.
  bool holds() const { return cookie_.has_value(); }

 private:
  QDBusConnection bus_;
  std::optional<uint> cookie_;
};

}  // namespace dicehaven
