#pragma once

#include "engine/view.h"

namespace dicehaven {

// One copy of the mascot. A window that he hosts has its own, and names it with `Ref<Bartender>`. Each Show… brings
// him into sight; he stays until he leaves by his exit clip or the player goes back.
class Bartender final : public View {
 public:
  void ShowEnterClip();
  void ShowPrizeClip();
  void ShowOfferingClip_Gold();
  void ShowClapClip();
  void ShowSadClip();
  void ShowExitClip();
  void SetActiveFalse();

 private:
  void Create() override;
  void OnDisable() override;

  void Reset();
  void Play(std::string_view clip);

  std::string first_name_ = Field("firstName");
  Animator animator_ = Field("animator");
  Node offering_ = Field("offering");
  Image offering_picture_ = Field("offeringPicture");
};

// Knows every copy, and hides them all when the player goes back.
class BartendersService final : public Service<BartendersService> {
 public:
  void HideAll();

  const Sprite Offering_Gold_Sprite = Field("goldOffering");

 private:
  void Start() override;

  std::vector<Bartender*> bartenders_;
};

}  // namespace dicehaven
