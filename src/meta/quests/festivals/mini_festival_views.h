#pragma once

#include "ecs/ecs.h"
#include "engine/audio.h"
#include "engine/view.h"
#include "values/quest_types.h"

// The panels of the three mini festivals: a bar of the wins the player has been shown, the festival's prizes, and the
// menu's icon that opens it while its festival runs. A panel moves the shown wins forward as it opens, which opens the
// prizes they reach, and opens by itself once a festival on the menu. Valentine and the Chinese New Year play their
// own music while their panel is open.
namespace dicehaven {

// What the three have in common; `Own` is the view's festival.
template <class Self, MiniFestival Own>
class MiniFestivalEventViewOf : public Service<Self>,
                                public IAnyMiniFestivalEventListener,
                                public IAnyMiniFestivalEventProgressListener,
                                public IAnyMiniFestivalEventPreviousProgressListener,
                                public IAnyOnMainMenuListener {
 public:
  // As the panel opens: the bar moves to the wins, and so the prizes they reach open.
  void StartOnFestivalView();
  // Shows the menu icon's mark of a prize that waits to be claimed.
  void ShowUnclaimedPrize(bool waiting) const { YouHavePrizeNotification.SetActive(waiting); }

  MiniFestival Type = MiniFestival::None;

 protected:
  void Create() override;
  void Start() override;
  void OnAnyMiniFestivalEvent(CoreEntity& entity, MiniFestival value) override;
  void OnAnyMiniFestivalEventProgress(CoreEntity& entity, int value) override;
  void OnAnyMiniFestivalEventPreviousProgress(CoreEntity& entity, int value) override;
  void OnAnyOnMainMenu(CoreEntity& entity) override;

  bool IsOwn() const { return Type == Own; }
  void FillBar(int progress, float seconds) const;
  Routine Reveal(int progress);
  // The music of the panel, and back.
  void ChangeMusic(bool to_panel);
  Routine SwitchMusic(AudioClip clip);
  // From a match, the wins it brought.
  void ClickOnBackToMenu();

  const Panel MiniFestivalPopup = this->Field("popup");
  const Node MenuIcon = this->Field("menuIcon");
  const Gauge ProgressBar = this->Field("progressBar");
  const Node Pointer = this->Field("pointer");
  const Node YouHavePrizeNotification = this->Field("prizeMark");

  bool firstTimeOnMenu = true;
  AudioClip clipBeforeMusicChange;
};

class MiniFestivalEventView_Nowruz final
    : public MiniFestivalEventViewOf<MiniFestivalEventView_Nowruz, MiniFestival::Nowruz> {};
class MiniFestivalEventView_Valentine final
    : public MiniFestivalEventViewOf<MiniFestivalEventView_Valentine, MiniFestival::Valentine> {};
class MiniFestivalEventView_ChineseNewYear final
    : public MiniFestivalEventViewOf<MiniFestivalEventView_ChineseNewYear, MiniFestival::ChineseNewYear> {};

// The running festival's view shows its mark; nothing shows without its scene.
void ShowUnclaimedMiniFestivalPrize(MiniFestival festival, bool waiting);

}  // namespace dicehaven
