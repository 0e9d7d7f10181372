#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "meta/shop/special_offer_rules.h"

namespace dicehaven {

class SpecialOfferProduct;

// The weekend offer's button on the main menu and the panel that it opens: what the offer holds, and a countdown to its
// end by the backend's clock. The offer is not sold, so the panel opens only from the button. The countdown runs while
// the panel is open; each opening asks the backend for the time again.
class SpecialOfferView final : public Service<SpecialOfferView>,
                               public IAnySpecialOfferListener,
                               public IAnySpecialOfferRemovedListener,
                               public IAnyOnSpecialOfferClickedListener,
                               public IAnySpecialOfferRemainingTimeListener,
                               public IAnyOnSpecialOfferPanelRemovedListener {
 public:
  // Shows what the card holds on the panel.
  void SetTexts(const SpecialOfferProduct& card) const;

 private:
  void Create() override;
  void Start() override;

  void OnAnySpecialOffer(CoreEntity&, int package_id) override;
  void OnAnySpecialOfferRemoved(CoreEntity&) override { menu_button_.SetActive(false); }
  void OnAnyOnSpecialOfferClicked(CoreEntity&) override;
  void OnAnySpecialOfferRemainingTime(CoreEntity&, int hours, int minutes, int seconds) override;
  void OnAnyOnSpecialOfferPanelRemoved(CoreEntity&) override;

  void Reopen(const QnDateTime& backend_time);
  void StartCountdown(const special_offer::TimeLeft& left);
  Routine CountDown();

  const Node menu_button_ = Field("menuButton");
  const Panel panel_ = Field("panel");
  const Text name_text_ = Field("nameText");
  const Text plus_text_ = Field("plusText");
  const Text coins_text_ = Field("coinsText");
  const Text tickets_text_ = Field("ticketsText");
  const Text boxes_text_ = Field("boxesText");
  const Image dice_picture_ = Field("dicePicture");
  const Image dice_face_ = Field("diceFace");
  // Hours, minutes and seconds, tens and units.
  const std::vector<Image> digits_ = Field("digits");
  // The pictures of 0 to 9, in the figures of the language of the moment.
  std::vector<Sprite> TimeSprites() const { return Field("timeSprites"); }

  RoutineHandle countdown_;
};

// Tells the offer's view whether its panel is in sight, so that the countdown stops when it closes.
class SpecialOfferMonoHandler final : public View {
 private:
  void OnEnable() override { Core().isOnSpecialOfferPanel(true); }
  void OnDisable() override { Core().isOnSpecialOfferPanel(false); }
};

}  // namespace dicehaven
