/*
 * Holds off the desktop's screen saver over the session bus while the object lives: the
 * constructor asks without waiting, the answer's cookie is kept, and the destructor hands it back.
 */
#include "engine/internal/screen_awake.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "base/log.h"

namespace dicehaven {
namespace {

constexpr char kScreenSaver[] = "org.freedesktop.ScreenSaver";
constexpr char kScreenSaverPath[] = "/org/freedesktop/ScreenSaver";

}  // namespace

ScreenAwake::ScreenAwake(QDBusConnection bus) : bus_(std::move(bus)) {
  if (!bus_.isConnected()) {
    Log::Info("There is no session bus, so the screen may sleep while the game runs");
    return;
  }
  QDBusMessage inhibit = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver, "Inhibit");
  inhibit << "Dicehaven"
          << "A game is being played";
  // As a child of this object the watcher dies with it, so a late answer never reaches the lambda.
  auto* answer = new QDBusPendingCallWatcher(bus_.asyncCall(inhibit), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
    // Not deleted at once, as it is still emitting this signal.
    answer->deleteLater();
    const QDBusPendingReply<uint> cookie = *answer;
    if (cookie.isError()) {
      Log::Info("The screen may sleep while the game runs: {}", cookie.error().message().toStdString());
    } else {
      cookie_ = cookie.value();
    }
  });
}

ScreenAwake::~ScreenAwake() {
  // Empty without a bus or after a refusal.
  if (!cookie_) return;
  QDBusMessage release = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver, "UnInhibit");
  release << *cookie_;
  // Sent without waiting for a reply, so destruction isn't held up.
  bus_.call(release, QDBus::NoBlock);
}

}  // namespace dicehaven
