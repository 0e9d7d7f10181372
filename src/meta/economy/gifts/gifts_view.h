/*
 * Declares the single view that shows the player how a gift exchange stands. It listens to Core,
 * and its handlers mostly set a text or open and close a panel, keeping no exchange state of their
 * own. The nodes handed in by buttons elsewhere are its only data that changes after construction.
 */
#pragma once

#include <vector>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "kit/mascot/bartender.h"

namespace dicehaven {

// The gifts panel, the word of each step of an exchange, and the gift buttons of the menu and of the match.
class GiftsView final : public Service<GiftsView>,
                        public IAnyMyCurrentGiftsStockListener,
                        public IAnyMyNumberOfGiftsToOtherPlayersListener,
                        public IAnyMyReceivedGiftsListener,
                        public IAnyGiftsLoadingListener,
                        public IAnyGiftsLoadingRemovedListener,
                        public IAnyLoadingGiftDataFailedListener,
                        public IAnyLoadingGiftDataSuccessfulListener,
                        public IAnyBuyingGiftSuccessfulListener,
                        public IAnyGiftRequestSentListener,
                        public IAnyGiftRequestSentRemovedListener,
                        public IAnyGiftRequestReceivedListener,
                        public IAnyGiftRequestReceivedRemovedListener,
                        public IAnyTargetAcceptedGiftRequestListener,
                        public IAnyTargetDeclinedGiftRequestListener,
                        public IAnyRecievedActualGiftListener,
                        public IAnyNotEnoughGiftsListener,
                        public IAnyOnMainMenuListener,
                        public IAnyOnMainMenuRemovedListener {
 public:
  // The buttons stand in other screens, and hand in what the view shows and hides of them.
  void AddMenuMark(Node mark);
  // The two nodes belong to one button: the loading is shown while that button's request waits for
  // an answer.
  void AddMatchButton(Node button, Node loading);

 private:
  void Create() override;
  // Registers the view with Core, so none of the handlers below are called through Core before it
  // has run.
  void Start() override;

  // The three counts arrive as totals, not as differences, and each call overwrites the text shown
  // before.
  void OnAnyMyCurrentGiftsStock(CoreEntity&, int number) override;
  void OnAnyMyNumberOfGiftsToOtherPlayers(CoreEntity&, int number) override;
  void OnAnyMyReceivedGifts(CoreEntity&, int number) override;
  void OnAnyGiftsLoading(CoreEntity&) override;
  void OnAnyGiftsLoadingRemoved(CoreEntity&) override;
  void OnAnyLoadingGiftDataFailed(CoreEntity&) override;
  void OnAnyLoadingGiftDataSuccessful(CoreEntity&) override;
  void OnAnyBuyingGiftSuccessful(CoreEntity&, int) override;
  // The id of the player asked, from which the panel's name is looked up while on the main menu.
  void OnAnyGiftRequestSent(CoreEntity&, const std::string& target) override;
  void OnAnyGiftRequestSentRemoved(CoreEntity&) override;
  void OnAnyGiftRequestReceived(CoreEntity&, const std::string& giver) override;
  void OnAnyGiftRequestReceivedRemoved(CoreEntity&) override;
  void OnAnyTargetAcceptedGiftRequest(CoreEntity&) override;
  void OnAnyTargetDeclinedGiftRequest(CoreEntity&) override;
  void OnAnyRecievedActualGift(CoreEntity&, const std::string&) override;
  void OnAnyNotEnoughGifts(CoreEntity&) override;
  void OnAnyOnMainMenu(CoreEntity&) override;
  void OnAnyOnMainMenuRemoved(CoreEntity&) override;

  // Does nothing but log when the seat across the board is empty.
  void OnOpponentGiftClicked();
  void ShowMarks(bool shown);
  // The answer has come, one way or the other.
  void EndWaiting();
  void Celebrate();
  // Runs over several frames and has to be started with StartRoutine. Its caller stops the earlier
  // run first.
  Routine ShowFailedNote();

  std::vector<Node> menu_marks_;
  // Grows in step with match_loadings_, so equal indexes belong to the same button, though each
  // list is shown and hidden as a whole.
  std::vector<Node> match_buttons_;
  std::vector<Node> match_loadings_;

  // The fields are looked up by name during construction and are const, so a field's name here
  // must match the one it is bound to.
  const Text stock_text_ = Field("stockText");
  const Text given_text_ = Field("givenText");
  const Text received_text_ = Field("receivedText");
  const Node panel_mark_ = Field("panelMark");
  const Node failed_note_ = Field("failedNote");
  const Panel purchase_panel_ = Field("purchasePanel");
  // Open for as long as the GiftRequestSent component exists; the received panel follows its own
  // component in the same way.
  const Panel sent_panel_ = Field("sentPanel");
  const Panel received_panel_ = Field("receivedPanel");
  const Panel accepted_panel_ = Field("acceptedPanel");
  const Panel rejected_panel_ = Field("rejectedPanel");
  const Panel actual_received_panel_ = Field("actualReceivedPanel");
  const Text sent_name_ = Field("sentName");
  const Text received_name_ = Field("receivedName");
  // Each bartender plays its clip as its panel opens. The sent panel is the only one without a
  // bartender.
  const Ref<Bartender> successful_bartender_ = Field("successfulBartender");
  const Ref<Bartender> received_bartender_ = Field("receivedBartender");
  const Ref<Bartender> accepted_bartender_ = Field("acceptedBartender");
  const Ref<Bartender> declined_bartender_ = Field("declinedBartender");
  const Ref<Bartender> actual_received_bartender_ = Field("actualReceivedBartender");
};

}  // namespace dicehaven
