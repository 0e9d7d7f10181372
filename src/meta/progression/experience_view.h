#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"
#include "engine/widgets.h"

namespace dicehaven {

// Moves all ExperienceBars together. Points that were just earned first float up as a label; what the device or the
// account merely remembers is shown at once.
class ExperienceView final : public Service<ExperienceView>, public IAnyExperienceListener, public IAnyLevelListener {
 public:
  // The change of experience in this frame was earned.
  void NoteGain(int points) { gain_ += points; }

  // Where the label appears, usually a bar of the screen. Whoever grants experience sets it first.
  Node FloatingXpStart;

 private:
  void Start() override { Core().Listen(*this); }
  void OnAnyExperience(CoreEntity& player, int) override { Follow(player); }
  void OnAnyLevel(CoreEntity& player, int) override { Follow(player); }

  void Follow(const CoreEntity& player);
  Routine Celebrate(int level, float fill);
  Routine FloatLabel();
  void Show(int level, float fill) const;

  const Handle bars_ = Field("bars");
  const Node label_ = Field("floatingXp");
  // The bursts of a level gained that screens keep behind what they show; the others have the one over everything.
  const std::vector<Particles> level_up_bursts_ = Field("levelUpBursts");
  const float fill_seconds_ = Field("sliderFillTime");
  RoutineHandle celebration_;
  // Until its label has been seen.
  int gain_ = 0;
};

}  // namespace dicehaven
