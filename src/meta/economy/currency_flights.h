#pragma once

#include "engine/view.h"

namespace dicehaven {

enum class CurrencyType { Coin, Ticket, Voucher };

// A handful of coins or tickets that bursts out, flies to its counter and is gone. Its clip times the move and the
// sounds.
class CreditCoinBrannocAnimationMonoHandler final : public View {
 public:
  // Without a destination, the counter that is in sight when the bundle sets off.
  void ShowAnimation(const Node& source, const Node& destination);

 private:
  void Create() override;

  void OnAnimationStartEvent();
  void OnAnimationMiddleEvent();
  void MoveThisToDestination();
  void OnAnimationFinishEvent();

  const CurrencyType type_ = Field("currency");
  const Animator animator_ = Field("animator");
  const float move_time_ = Field("moveTime");
  Node destination_;
};

// A single icon. Place it and show it: it pops up, flies to its counter and hides again.
class CreditCoin final : public View {
 public:
  Ease MoveEase = Ease::InOutQuad;

 private:
  void OnEnable() override;
  Routine Fly();

  const CurrencyType type_ = Field("currency");
};

// How every reward shows its coins and tickets arriving. It only shows: the balance is changed elsewhere.
class CreditCoinsParent final : public Service<CreditCoinsParent> {
 public:
  void ShowCoins(const Node& source, const Node& destination = {});
  // From the middle of the screen.
  void ShowTicketCoins();

  const Ref<CreditCoin> SingleCoin = Field("singleCoin");
  const Ref<CreditCoin> SingleTicket = Field("singleTicket");
  // Makes single icons that are shown together leave one by one.
  bool ShowAllCoins = false;
  Ease TestEase = Ease::Linear;

 private:
  void Create() override { Expose("ShowTestCoins", &CreditCoinsParent::ShowTestCoins); }
  void ShowTestCoins();
  void BringCountersIntoSight() const;

  const Ref<CreditCoinBrannocAnimationMonoHandler> coins_ = Field("coins");
  const Ref<CreditCoinBrannocAnimationMonoHandler> tickets_ = Field("tickets");
};

}  // namespace dicehaven
