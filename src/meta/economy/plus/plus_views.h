#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

// What shows the Plus membership, and the taps that ask for its perks.
namespace dicehaven {

// Says that an item needs Plus, whenever `PleaseBuyPlusAccount` is raised.
class PleaseBuyPlusView final : public View, public IAnyPleaseBuyPlusAccountListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyPleaseBuyPlusAccount(CoreEntity&) override;
};

// A scene's look without Plus and with it, and the days the membership has left. Once a member, always a member in
// the look of this run: a membership taken away here is given back a moment later if the backend still holds it.
class PlusAccountView final : public View,
                              public IAnyPlusAccountListener,
                              public IAnyPlusMembershipExpirationTimeListener,
                              public IAnyLootPlusExpirationTimeListener {
  void Start() override;
  void OnAnyPlusAccount(CoreEntity&) override { ShowPlusLook(true); }
  void OnAnyPlusMembershipExpirationTime(CoreEntity&, const QnDateTime& expiry) override { ShowDaysLeft(expiry); }
  void OnAnyLootPlusExpirationTime(CoreEntity&, const QnDateTime& expiry) override { ShowDaysLeft(expiry); }

  void ShowPlusLook(bool plus) const;
  void ShowDaysLeft(const QnDateTime& expiry) const;

  const std::vector<Node> without_plus_ = Field("withoutPlus");
  const std::vector<Node> with_plus_ = Field("withPlus");
  const Text days_text_ = Field("daysText");
  const Text days_words_ = Field("daysWords");
};

// The button that takes the gift a membership brings, and the gifts in hand, which it adds to.
class PlusGiftConsumptionView final : public View, public IAnyMyCurrentGiftsStockListener {
  void Create() override;
  void Start() override { Core().Listen(*this); }
  void OnAnyMyCurrentGiftsStock(CoreEntity&, int gifts) override;

  const Node stock_ = Field("stock");
};

// The field of the settings where a gift code is typed: a code that paid leaves it empty for the next one.
class GiftCodeFieldView final : public View, public IAnyGiftCodeRedeemedListener {
  void Start() override { Core().Listen(*this); }
  void OnAnyGiftCodeRedeemed(CoreEntity&) override { field_.SetText(""); }

  const InputField field_ = Field("field");
};

// The daily ticket bonus: a ticket to tap while it can be taken, a countdown to midnight once it has been, the marks on
// the menu while it waits. The membership's systems play its faces.
class PlusTicketConsumptionView final : public Service<PlusTicketConsumptionView>,
                                        public IAnyPlusDailyTicketListener,
                                        public IAnyPlusDailyTicketRemovedListener,
                                        public IAnyDecreasingTimerCoreListener {
 public:
  // "+5" over the widget, for six seconds.
  void ShowText();
  void ShowTicketConsumptionAnimation() const { animator_.Play("ShowTimer"); }
  void ShowTicketReadyAnimation() const { animator_.Play("ShowTicket"); }

  // The bonus being taken.
  int Amount = 0;

 private:
  void Create() override;
  void Start() override;
  void OnAnyPlusDailyTicket(CoreEntity&) override { ShowMenuSigns(true); }
  void OnAnyPlusDailyTicketRemoved(CoreEntity&) override { ShowMenuSigns(false); }
  void OnAnyDecreasingTimerCore(CoreEntity& timer, float seconds) override;

  void ShowMenuSigns(bool shown) const;
  Routine FadeAmount();

  const Node menu_sign_ = Field("menuSign");
  const Node menu_sign1_ = Field("menuSign1");
  const Text amount_text_ = Field("amountText");
  const Animator animator_ = Field("animator");
  const Text timer_text_ = Field("timerText");
  RoutineHandle fading_;
};

}  // namespace dicehaven
