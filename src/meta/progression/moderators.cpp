/*
 * Turns a record in the player's user data into the Moderator flag, and shows the nodes reserved
 * for moderators once that flag is raised. Nothing here lowers the flag or hides the nodes again.
 */
#include "meta/progression/moderators.h"

#include "backend/facade/user_data_system.h"
#include "engine/view.h"

namespace dicehaven {
namespace {

struct CreateModeratorWithUserDataSystem final : UserDataSystem {
  using UserDataSystem::UserDataSystem;
  void OnUserData(const UserData& data) override {
    // Only the presence of the record counts; its value is not read.
    if (data.contains("Moderator")) core.isModerator(true);
  }
};

// Shows what only moderators see.
class ModeratorService final : public Service<ModeratorService>, public IAnyModeratorListener {
  void Start() override {
    Core().Listen(*this);
    SetActive(moderator_objects_, false);
  }
  void OnAnyModerator(CoreEntity&) override { SetActive(moderator_objects_, true); }

  std::vector<Node> moderator_objects_ = Field("moderatorObjects");
};
REGISTER_VIEW(ModeratorService);

}  // namespace

ModeratorsFeature::ModeratorsFeature(Contexts& contexts) : Feature("ModeratorsFeature") {
  Add<CreateModeratorWithUserDataSystem>(contexts);
}

}  // namespace dicehaven
