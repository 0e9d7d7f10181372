#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "meta/economy/videos/video_offer_days.h"

// Video offers: a small card that slides in on the main menu, at most once a visit, and once during each match
// against the computer, and offers tickets or a box for one clip. It lives for 15 seconds.
namespace dicehaven {

// Draws the offers, withdraws those that the rules forbid, sizes and times the rest, ends them, and pays the prize.
class VideoOfferingFeature final : public Feature {
 public:
  explicit VideoOfferingFeature(Contexts& contexts);
};

// The card, on whatever screen the player is.
class VideoOfferingView final : public View,
                                public IAnyCurrentVideoOfferingListener,
                                public IAnyCurrentVideoOfferingRemovedListener,
                                public IAnyDecreasingTimerCoreListener,
                                public IAnyVideoOfferingPrizeListener {
 private:
  void Create() override;
  void Start() override { Core().Listen(*this); }
  void OnAnyCurrentVideoOffering(CoreEntity& offer, VideoOfferingType type) override;
  void OnAnyCurrentVideoOfferingRemoved(CoreEntity&) override;
  void OnAnyDecreasingTimerCore(CoreEntity& timer, float seconds) override;
  void OnAnyVideoOfferingPrize(CoreEntity&, VideoOfferingType) override;
  void OnTapped();
  Routine SlideOut();
  // A left-to-right layout's x of the card's middle, where the card now stands.
  float Across(float x) const;

  const Node card_ = Field("offerCard");
  const Button button_ = Field("offerButton");
  const std::vector<Node> icons_ = Field("icons");
  const Node amount_ = Field("offerAmount");
  const Gauge ring_ = Field("offerRing");
  // Of the card's middle.
  const float in_x_ = Field("inX");
  const float out_x_ = Field("outX");
  const float menu_x_ = Field("menuX");
  const float menu_y_ = Field("menuY");
  const float match_y_ = Field("matchY");
  // The card stands on the menu of a language that reads from the right.
  bool mirrored_ = false;
};

}  // namespace dicehaven
