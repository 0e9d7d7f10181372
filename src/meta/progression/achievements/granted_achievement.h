#pragma once

#include <deque>

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The pop-up of a won achievement: its picture, title and instruction, the kind of reward and the date. Grants that
// come together are shown one after another.
class GrantedAchievementView final : public Service<GrantedAchievementView>, public IAnyGrantAchievmentListener {
 public:
  // The debug tools' way to win a card again, past every check, and see it celebrated.
  void TestGrant(int id);

 private:
  void Create() override;
  void Start() override;
  void OnAnyGrantAchievment(CoreEntity& grant, int index) override;
  Routine ShowInTurn();
  void Show(int index);

  const Image icon_ = Field("icon");
  const Image reward_image_ = Field("rewardImage");
  const Text title_ = Field("titleText");
  const Text instruction_ = Field("instructionText");
  const Text reward_model_ = Field("rewardModelText");
  const Text date_ = Field("dateText");
  const Animator animator_ = Field("animator");
  const Particles pre_show_ = Field("preShowParticleSystem");
  const Particles poof_ = Field("poofParticle");

  std::deque<int> waiting_;
  RoutineHandle showing_;
};

// Fills the progress bars of the cards from the reports of what they count.
class CurrentProgressView final : public View, public IAnyCurrentProgressListener {
  void Start() override { Game().Listen(*this); }
  void OnAnyCurrentProgress(GameEntity& report, int id, int value) override;
};

}  // namespace dicehaven
