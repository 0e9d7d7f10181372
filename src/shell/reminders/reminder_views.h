#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

class RedDotNotificationView;

// The bell's badge and its pop-up of reminder rows, and the two hands that point at the daily reward and the day's
// tickets.
class YouHaveNewRedDotNotificationView final : public Service<YouHaveNewRedDotNotificationView>,
                                               public IAnyNumberOfRedDotNotificationListener {
 public:
  // A new row at the end of the list. Whoever makes it gives it its entity.
  RedDotNotificationView& InstantiateNotificationViewAndAddListeners() const;
  // Each shows its hand for a few seconds.
  void ShowDailyRewardPointingHand();
  void ShowDailyTicketPointingHand();

  const Panel NotifPopUp = Field("notifPopUp");

 private:
  void Start() override;
  void OnAnyNumberOfRedDotNotification(CoreEntity& entity, int value) override;
  Routine Point(Node hand);

  const Prefab row_ = Field("row");
  const Node Parent = Field("rows");
  const Node badge_ = Field("badge");
  const Node DailyRewardPointingHand = Field("dailyRewardPointingHand");
  const Node DailyTicketPointingHand = Field("dailyTicketPointingHand");
};

// One reminder: its words, a tap that leads to where it is done, and a close button. It goes with its entity.
class RedDotNotificationView final : public View,
                                     public IYouHaveNewRedDotNotificationListener,
                                     public ICoreDestroyedListener {
 public:
  CoreEntityRef LinkedEntity;

 private:
  void Create() override;
  void OnYouHaveNewRedDotNotification(CoreEntity& entity, TutorialNotificationType type) override;
  void OnCoreDestroyed(CoreEntity& entity) override;
  void OnClicked();
  void OnCloseMeClicked();

  const Text MyText = Field("words");
};

}  // namespace dicehaven
