/*
 * Turns the spectate panel and its watch button into flags on the Core context, and lets two
 * reactive systems act on them. Closing the panel marks the listed matches for destruction. A
 * press on watch goes through a row of checks, each with its own pop-up, and then asks a player of
 * the selected match by private chat message.
 */
#include "online/spectate/spectate.h"

#include "app/game_controller.h"
#include "base/text.h"
#include "kit/windows/global_pop_up.h"
#include "net/client/chat_client.h"
#include "net/client/room_client.h"
#include "online/spectate/spectate_texts.h"

namespace dicehaven {
namespace {

constexpr float kRequestSeconds = 15;

class SpectatePanelMonoHandler final : public View {
  void Create() override {
    Expose("OnWatchSelectedGameClicked", [] { Core().CreateEntity().isOnWatchTheSelectedGameClicked(true); });
  }
  void OnEnable() override { Core().isOnSpectatePanel(true); }
  void OnDisable() override { Core().isOnSpectatePanel(false); }
};
REGISTER_VIEW(SpectatePanelMonoHandler);

class DeleteSpectateElementsWithOnSpectatePanelRemovedSystem final : public CoreReactiveSystem {
 public:
  explicit DeleteSpectateElementsWithOnSpectatePanelRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::OnSpectatePanel)) {}

 private:
  // Runs when the panel flag is removed, which SpectatePanelMonoHandler does in OnDisable. The
  // entities are only flagged here, and a SpectateElement following one blanks its row in
  // response.
  void Execute(CoreEntity&) override {
    for (CoreEntity& listed : core.GetGroup(CoreMatcher::SpectateElement)) listed.isCoreDestroyed(true);
  }
};

class SendChatMessageForGlobalSpectatingRequestSystem final : public CoreReactiveSystem {
 public:
  explicit SendChatMessageForGlobalSpectatingRequestSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::OnWatchTheSelectedGameClicked)) {}

 private:
  // Handles the whole batch at once, so several presses collected together send one request. The
  // backend check comes first because IsOpen reads the title data from that entity.
  void ExecuteBatch(Batch<CoreEntity>) override {
    const CoreEntityRef backend = core.backendEntity();
    if (!backend || !backend->hasBackendAuthenticate()) return ShowPopUp(spectate_texts::kNoGameData, 4);
    if (!IsOpen(*backend)) return ShowPopUp(spectate_texts::kClosed, 4);
    if (!core.isSelectedGameForSpectate()) return ShowPopUp(spectate_texts::kSelectAGame, 4);
    AskToWatch(core.selectedGameForSpectateEntity()->spectateElement().P1MetaData);
  }

  bool IsOpen(const CoreEntity& backend) const {
    // Only the presence of the key counts; its value is not read.
    return (backend.hasPlayfabTitleData() && backend.playfabTitleData().value.contains("SpectateAllowed")) ||
           core.isModerator() || GameController::instance->UnderDevelopment;
  }

  // A player's metadata ends with the backend id.
  void AskToWatch(const std::string& player_metadata) {
    core.isGlobalLoading(true);
    CoreEntity& timer = core.CreateEntity();
    timer.isSpectateRequestTimer(true);
    timer.AddDecreasingTimerCore(kRequestSeconds);
    ShowPopUp(spectate_texts::kFindingASeat, 3);
    // The last "-" field is the address, so "a-b-X" sends to X. The own id after the bar tells the
    // receiver who is asking.
    DizozezaMirrorClientManager_CHAT::instance->SendPrivateMessage("SpectateRequest|" + DizozezaMirror::MyUniqueId(),
                                                                   Split(player_metadata, "-").back());
  }
};

}  // namespace

SpectateFeature::SpectateFeature(Contexts& contexts) : Feature("SpectateFeature") {
  Add<DeleteSpectateElementsWithOnSpectatePanelRemovedSystem>(contexts);
  Add<SendChatMessageForGlobalSpectatingRequestSystem>(contexts);
}

}  // namespace dicehaven
