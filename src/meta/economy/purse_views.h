#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"

// A screen shows the player's coins and tickets by placing `PurseCounters {}`; these two keep all of them up to date.
namespace dicehaven {

// Every counter of one currency, from the back of the scene to its front.
class Counters {
 public:
  void Add(const Property& figure, const Node& icon) { counters_.push_back({figure, icon}); }
  void Show(int amount) const;
  void Pulse() const;
  // The foremost icon in sight, where a flight ends.
  Node Destination() const;

 private:
  struct Counter {
    Property figure;
    Node icon;
  };

  std::vector<Counter> counters_;
};

// Counts from the old balance to the new one; a gain waits for its coins to land.
class CreditView final : public Service<CreditView>,
                         public IAnyCreditListener,
                         public IAnyNotEnoughCreditListener,
                         public IAnyCreditIncreasionAnimationListener {
 public:
  Counters counters;

 private:
  void Create() override;
  void Start() override { Core().Listen(*this); }
  void OnAnyCredit(CoreEntity&, int balance) override;
  // While a video of the day is left to watch, the player short of coins is offered the slots; otherwise the dialog
  // that tells where coins come from.
  void OnAnyNotEnoughCredit(CoreEntity&) override;
  void OnAnyCreditIncreasionAnimation(CoreEntity& request, Vec2) override { request.Destroy(); }

  Routine CreditCr(int from, int to);

  const Panel not_enough_popup_ = Field("notEnoughCoinsPopup");
};

class TicketView final : public Service<TicketView>, public IAnyTicketListener, public IAnyNotEnoughTicketListener {
 public:
  Counters counters;

 private:
  void Start() override { Core().Listen(*this); }
  void OnAnyTicket(CoreEntity&, int count) override { counters.Show(count); }
  void OnAnyNotEnoughTicket(CoreEntity&) override { not_enough_popup_.Show(); }

  const Panel not_enough_popup_ = Field("notEnoughTicketPopup");
};

}  // namespace dicehaven
