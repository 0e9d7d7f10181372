/*
 * Schedules the player's reminders as the app is paused and cancels them as it comes back, so that
 * each pause builds them anew with the clock and language of that moment. The service takes the
 * delay and the pair of texts from the two free functions below, which depend on no scene.
 */
#include "shell/notifications/notification_service.h"

#include <algorithm>

#include "app/game_controller.h"
#include "base/date_time.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/notifications.h"
#include "engine/view.h"
#include "kit/language/language_service.h"
#include "shell/notifications/notification_texts.h"

namespace dicehaven {
namespace {

using std::chrono::seconds;

// 23 days of 86,400 seconds.
constexpr seconds kLongAbsence{1'987'200};
constexpr seconds kTestDelay{10};

// Brings the player back: at a pause, a notification at the next 22:00 of the game clock and one after a long absence;
// at the start and at every resume, none is left.
class NotificationService final : public Service<NotificationService> {
  void Start() override {
    // The scene's test mode holds only in debug mode; elsewhere the real notifications are
    // scheduled.
    if (!GameController::instance->DebugMode) test_mode_ = false;
    Notifications::CancelAll();
  }

  void OnApplicationPause(bool paused) override {
    if (paused) {
      SetNotifications();
    } else {
      Notifications::CancelAll();
    }
  }

  void SetNotifications() const {
    if (!Core().isSettingNotificationAllowed()) return;
    if (test_mode_) return Notifications::Schedule(kTestDelay, "Test Notification", "This is a test notification");

    const GameLanguage language = LanguageService::Current();
    const QnDateTime now = QnDateTime::Now();
    // Empty lists cost only the nightly notification; the one for a long absence follows either
    // way.
    if (const auto pair = PickNightsNotification(kNightsNotificationTitles, kNightsNotificationBodies)) {
      Notifications::Schedule(seconds(SecondsToNightlyNotification(now.Hour, now.Minute)), pair->first->In(language),
                              pair->second->In(language));
    } else {
      Log::Warning("There are no nightly notifications to draw from, so none is scheduled");
    }
    Notifications::Schedule(kLongAbsence, kLongAbsenceNotificationTitle.In(language),
                            kLongAbsenceNotificationBody.In(language));
  }

  bool test_mode_ = Field("testMode");
};
REGISTER_VIEW(NotificationService);

}  // namespace

int SecondsToNightlyNotification(int hour, int minute) {
  // Whole hours up to the last one before 22:00, then the rest of the current hour. 21:30 gives 0
  // + 1,800 seconds; 22:00 gives 23 hours + 3,600 seconds, a full day.
  return ((hour <= 21 ? 21 : 45) - hour) * 3600 + (60 - minute) * 60;
}

std::optional<std::pair<const LocalizedText*, const LocalizedText*>> PickNightsNotification(
    std::span<const LocalizedText> titles, std::span<const LocalizedText> bodies) {
  const size_t pairs = std::min(titles.size(), bodies.size());
  if (pairs == 0) return std::nullopt;
  // The index must stay below `pairs`, as a span does not check it.
  const auto index = static_cast<size_t>(Random().Range(0, static_cast<int>(pairs)));
  // The pointers lead into the caller's lists, which must outlive them.
  return std::pair(&titles[index], &bodies[index]);
}

}  // namespace dicehaven
