#pragma once

#include "ecs/ecs.h"
#include "engine/view.h"

namespace dicehaven {

// The dialog in which players change their name of their own accord, and what they hear of any typed name.
class ChangeYourNameView final : public Service<ChangeYourNameView>, public IAnyPlayerNameAlreadyTakenListener {
 public:
  // The backend has taken the name: whichever dialog asked for it closes.
  void ShowSuccessfulPanel();

 private:
  void Create() override;
  void OnEnable() override;
  void OnAnyPlayerNameAlreadyTaken(CoreEntity&) override;

  const InputField NameInputField = Field("nameInputField");
  const Panel success_panel_ = Field("successPanel");
  const std::vector<Panel> dialogs_ = Field("dialogs");
};

// The player has finished typing a name into `field`.
void CommitName(const InputField& field);
// What a name field starts with: the player's name, or nothing for a guest.
std::string NameToEdit();

}  // namespace dicehaven
