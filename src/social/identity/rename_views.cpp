/*
 * Both rename dialogs send the typed text into the core context through CommitName, which only
 * creates an entity, so the verdict arrives later. ChangeYourNameView handles that verdict for
 * either dialog: a taken name raises a pop-up, and an accepted one comes in through
 * ShowSuccessfulPanel. NameToEdit fills the input field of both.
 */
#include "social/identity/rename_views.h"

#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "social/identity/identity_texts.h"
#include "social/identity/names.h"

namespace dicehaven {
namespace {

constexpr int kNamedAchievement = 20;
constexpr char kInterruptedTableKey[] = "ChosenTableBeforeChangeName";

void ReopenInterruptedTable() {
  // Without a stored id nothing opens, and an id that matches no table in the list opens none
  // either.
  if (!Prefs::HasKey(kInterruptedTableKey)) return;
  for (BoardData* table : BoardDataConfigService::instance->BoardDatasList) {
    if (table->Id == Prefs::GetInt(kInterruptedTableKey)) table->ChoseMe();
  }
}

// The dialog that stays until the account has a name that may be shown to others.
class ForceRenameView final : public View, public IAnyForceRenameListener {
  static constexpr float kFlashSeconds = 1;

  void Create() override {
    Core().Listen(*this);
    Expose("OnNameEndValueChanged", [this] { CommitName(NameInputField); });
  }

  // The same event has two effects. With the popup closed, it fills the field and opens the popup;
  // with the popup already open, the text stays as typed and the warning turns red over one
  // second, then white over another.
  void OnAnyForceRename(CoreEntity&, RenameReson) override {
    if (!popup.IsOpen()) {
      // The refused name, so that the player sees what to change.
      NameInputField.SetText(NameToEdit());
      return popup.Show();
    }
    WarningText.ColorTo(Rgba::Red(), kFlashSeconds).OnComplete([this] {
      WarningText.ColorTo(Rgba::White(), kFlashSeconds);
    });
  }

  const Panel popup = node().As<Panel>();
  const Text WarningText = Field("warningText");
  const InputField NameInputField = Field("nameInputField");
};
REGISTER_VIEW(ForceRenameView);

}  // namespace

REGISTER_VIEW(ChangeYourNameView);

void ChangeYourNameView::Create() {
  Core().Listen(*this);
  Expose("OnNameEndValueChanged", [this] { CommitName(NameInputField); });
  Expose("OnNameChangeAcknowledged", ReopenInterruptedTable);
}

void ChangeYourNameView::OnEnable() { NameInputField.SetText(NameToEdit()); }

void ChangeYourNameView::OnAnyPlayerNameAlreadyTaken(CoreEntity&) {
  ShowPopUp(identity_texts::kNameTaken, identity_texts::kPopUpSeconds);
}

void ChangeYourNameView::ShowSuccessfulPanel() {
  for (const Panel& dialog : dialogs_) dialog.Hide();
  success_panel_.Show();
  Core().CreateEntity().AddRequestAchievment(kNamedAchievement);
}

void CommitName(const InputField& field) { Core().CreateEntity().AddNameInputFieldValue(field.GetText()); }

std::string NameToEdit() {
  // A player without a name takes the same path as a guest and starts with an empty field.
  const std::string name = Core().hasMyName() ? Core().myName().Value : "";
  return GuestNumber(name) ? "" : name;
}

}  // namespace dicehaven
