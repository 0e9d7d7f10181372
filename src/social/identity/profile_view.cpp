/*
 * Ties the profile page to the core context in both directions. The handlers exposed in `Create`
 * fill the fields, copy the id or pass on what was typed, and the listeners registered in `Start`
 * show the values that come back. A typed e-mail is therefore not shown as saved until another
 * system has accepted it and set `MyEmail`.
 */
#include "backend/facade/playfab_client_api.h"
#include "ecs/ecs.h"
#include "engine/view.h"
#include "kit/input/input_service.h"
#include "kit/language/language_service.h"
#include "match/flow/player_view.h"
#include "social/identity/country.h"
#include "social/identity/rename_views.h"

namespace dicehaven {
namespace {

// The profile page, and the player's name wherever the menu shows it.
class ProfileView final : public View,
                          public IAnyMyNameListener,
                          public IAnyMyEmailListener,
                          public IAnyPleasePutRightEmailListener,
                          public IAnyBackendIdListener,
                          public IAnyMyGenderListener,
                          public IAnyMyEstateListener,
                          public IAnyUserIpListener,
                          public ICoreAnyPingListener {
  static constexpr float kWrongEmailSeconds = 3;
  static constexpr float kCopiedSeconds = 2;

  void Create() override {
    Expose("OnProfileButtonClicked", &ProfileView::FillInputFields);
    Expose("OnNameEndValueChanged", [this] { CommitName(NameInputField); });
    // Each commit makes a new entity, so the same wrong address entered twice is judged, and
    // warned about, twice.
    Expose("OnMailEndValueChanged",
           [this] { Core().CreateEntity().AddEmailInputFieldValue(MailInputField.GetText()); });
    Expose("OnCopyPlayfabIdClicked", &ProfileView::CopyId);
  }

  void Start() override {
    Core().Listen(*this);
    // The player search finds neighbours by this statistic.
    InputService::instance->WriteEstate = [](int province) {
      PlayFabClientAPI::UpdatePlayerStatistics({.Statistics = {{"Estate", province}}});
    };
  }

  void FillInputFields() {
    // Filling the fields from the current values drops text that was typed earlier but not
    // accepted.
    NameInputField.SetText(NameToEdit());
    MailInputField.SetText(Core().hasMyEmail() ? Core().myEmail().Value : "");
  }

  void CopyId() {
    // Needs the backend's id, which is why `OnAnyBackendId` turns the copy button on only when the
    // id is there.
    InputService::instance->CopyToClipboard(Core().backendEntity()->backendId().value);
    ShowBriefly(CopiedPanel, kCopiedSeconds, copied_);
  }

  void ShowBriefly(const Node& note, float seconds, RoutineHandle& hiding) {
    note.SetActive(true);
    // Without this, an earlier timer would cut a repeated note short. A second copy after 1.5
    // seconds keeps the panel up until 3.5, not 2.
    hiding.Stop();
    hiding = After(seconds, [note] { note.SetActive(false); });
  }

  void OnAnyMyName(CoreEntity&, const std::string& name) override {
    // The labels get the name by way of `SetPlayersText`, while the input field gets the form
    // meant for editing, as it does when the page opens.
    for (const Text& text : NameTexts) LanguageService::SetPlayersText(text, name);
    NameInputField.SetText(NameToEdit());
  }

  void OnAnyMyEmail(CoreEntity&, const std::string& address) override { node().Set("savedEmail", address); }

  void OnAnyPleasePutRightEmail(CoreEntity&) override {
    ShowBriefly(PleasePutRightEmailPanel, kWrongEmailSeconds, wrong_email_);
  }

  void OnAnyBackendId(CoreEntity&, const std::string& id) override {
    // An id is the same in every language, so it is set for all of them at once.
    LanguageService::SetAllLanguagesString(PlayfabIdText, id);
    CopyButton.SetActive(true);
  }

  void OnAnyMyGender(CoreEntity&, Gender gender) override { node().Set("isFemale", gender == Gender::Female); }

  void OnAnyMyEstate(CoreEntity&, int province) override { EstatesDropdown.SetIndex(province); }

  void OnAnyUserIp(CoreEntity&, const std::string&, const std::string& country, const std::string& code) override {
    LanguageService::SetText(CountryText, CountryName(code, country));
    // Exactly one of the two is shown: the provinces to choose from in Iran, the country's name
    // elsewhere. The test uses the English name as `UserIp` holds it, not the translated one.
    CountryText.SetActive(country != kIran);
    EstatesDropdown.SetActive(country == kIran);
  }

  void OnAnyPing(CoreEntity& entity, int milliseconds) override {
    // Pings of entities without `MyAvatar` are passed over, and while a game is being watched the
    // text is left as it is.
    if (!entity.hasMyAvatar() || Core().hasSpectatingGame()) return;
    // A ping of 0 hides the text instead of showing a zero.
    PingText.SetActive(milliseconds != 0);
    ShowPing(PingText, milliseconds);
  }

  const std::vector<Text> NameTexts = Field("nameTexts");
  const InputField NameInputField = Field("nameInputField");
  const InputField MailInputField = Field("mailInputField");
  const Node PleasePutRightEmailPanel = Field("pleasePutRightEmailPanel");
  const Text PlayfabIdText = Field("playfabIdText");
  const Node CopyButton = Field("copyButton");
  const Node CopiedPanel = Field("copiedPanel");
  const Dropdown EstatesDropdown = Field("estatesDropdown");
  const Text CountryText = Field("countryText");
  const Text PingText = Field("pingText");
  // Each panel has its own timer, so showing one note does not disturb the hiding of the other.
  RoutineHandle wrong_email_;
  RoutineHandle copied_;
};
REGISTER_VIEW(ProfileView);

}  // namespace
}  // namespace dicehaven
