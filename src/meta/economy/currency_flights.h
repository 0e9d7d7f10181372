#pragma once

#include "engine/view.h"
#include "values/item_catalogue.h"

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

// A single icon. Place it and show it: it pops up, holds, flies to its counter and hides again.
class CreditCoin final : public View {
 public:
  Ease MoveEase = Ease::InOutQuad;
  // Shows it where it stands, to leave after a hold of this length; one in flight starts again from there.
  void SendOff(float hold_seconds);

 private:
  static constexpr float kHoldSeconds = 0.3f;

  void OnEnable() override;
  Routine Fly(float hold_seconds);

  const CurrencyType type_ = Field("currency");
  float hold_seconds_ = kHoldSeconds;
};

// How every reward shows its coins and tickets arriving. It only shows: the balance is changed elsewhere.
class CreditCoinsParent final : public Service<CreditCoinsParent> {
 public:
  void ShowCoins(const Node& source, const Node& destination = {});
  // From the middle of the screen.
  void ShowTicketCoins();
  // The voucher burst: `amount` vouchers of the quality, at most as many as it has pictures, burst out and fade.
  void ShowVoucherCoins(int amount, ProductQuality quality);

  // Single icons, which come with a flight of their currency when a reward shows all its coins.
  const std::vector<Ref<CreditCoin>> CreditCoins = Field("creditCoins");
  const std::vector<Ref<CreditCoin>> TicketCoins = Field("ticketCoins");
  // Raised by a reward that shows all its coins: the next flight of coins or tickets brings the single icons too, from
  // where it sets off, each to leave after a hold of its own so that they go one by one. That flight lowers it.
  bool ShowAllCoins = false;
  // The bundle of coins, where it bursts out and flies.
  const Node& CoinBundle() const { return coins_->node(); }
  Ease TestEase = Ease::Linear;

 private:
  void Create() override { Expose("ShowTestCoins", &CreditCoinsParent::ShowTestCoins); }
  void ShowTestCoins();
  void BringCountersIntoSight() const;
  void SendSingleIcons(const std::vector<Ref<CreditCoin>>& icons, const Node& source);

  const Ref<CreditCoinBrannocAnimationMonoHandler> coins_ = Field("coins");
  const Ref<CreditCoinBrannocAnimationMonoHandler> tickets_ = Field("tickets");
  const Handle new_vouchers_ = Field("newVouchersForAnimation");
  const Animator vouchers_animator_ = Field("vouchersAnimator");
};

}  // namespace dicehaven
