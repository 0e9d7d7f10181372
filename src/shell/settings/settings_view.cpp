/*
 * Drives the settings page, the drawer of a match and the setting switches wherever they stand.
 * Taps come in through the names given to `Expose`, and changes in the core come back through the
 * listeners registered in `Start`. A `SettingSwitch` keeps no setting itself: it reads the core
 * through the `SettingFlag` that its scene field names, and `SettingsView::ShowSwitches` makes the
 * gathered switches read again. The hints about Plus are remembered in `Prefs`, where a key's
 * presence, not its value, means seen.
 */
#include "shell/settings/settings_view.h"

#include "app/version.h"
#include "engine/prefs.h"
#include "engine/scenes.h"
#include "kit/audio/audio_service.h"
#include "kit/language/language_service.h"
#include "kit/windows/global_pop_up.h"
#include "shell/settings/setting_flags.h"
#include "shell/settings/settings_texts.h"

namespace dicehaven {
namespace {

// Shared by the button's badge and the page's explanation but written only when the button is
// pressed, so a `SettingsView` that starts after that press keeps the explanation hidden.
constexpr std::string_view kSeenPlusSettingsKey = "HasSeenPlusSettings";
constexpr std::string_view kSeenAutoMoveKey = "HasSeenPlusAutoMoveSetting";
constexpr float kMessageSeconds = 5;

// Returns a reference into the table itself, which lets a `SettingSwitch` hold it as a member; a
// key that the table lacks throws instead of yielding a dead switch.
const SettingFlag& FlagStoredAs(const std::string& key) {
  const auto flag = std::ranges::find(kSettingFlags, key, &SettingFlag::key);
  if (flag == std::end(kSettingFlags)) throw SceneError("no setting is stored as \"" + key + '"');
  return *flag;
}

class SettingsButtonView final : public View {
  void Create() override {
    new_badge_.SetActive(!Prefs::HasKey(kSeenPlusSettingsKey));
    Expose("OnNewPlusSettingsOpenClicked", [this] {
      new_badge_.SetActive(false);
      Prefs::SetInt(kSeenPlusSettingsKey, 1);
    });
  }

  Node new_badge_ = Field("newBadge");
};
REGISTER_VIEW(SettingsButtonView);

// The drawer of a match, which closes by itself so that it never hides the board for long.
class MatchSettingsView final : public View, public IAnySpectatingGameListener {
  void Create() override { Expose("OnIngameSettingPanelClicked", &MatchSettingsView::OnIngameSettingPanelClicked); }
  void Start() override { Core().Listen(*this); }

  void OnAnySpectatingGame(CoreEntity&, const std::string&, const std::string&, const std::string&, float,
                           int) override {
    // Calls `Slide` directly, because the tap handler refuses to close as well as to open while a
    // game is spectated.
    Slide(false);
  }

  void OnIngameSettingPanelClicked(bool in) {
    if (Core().hasSpectatingGame()) return ShowPopUp(kNotWhileSpectating, kMessageSeconds);
    Slide(in);
  }

  void Slide(bool in) {
    open_button_.SetActive(!in);
    close_button_.SetActive(in);
    drawer_.MoveTo((in ? drawer_in_ : drawer_out_).Position(), slide_seconds_)
        .SetEase(in ? Ease::OutBack : Ease::InBack);
    // The timer of an earlier opening must go first. With `openSeconds` at 5, a drawer opened at
    // 0, closed at 2 and opened again at 4 would otherwise shut at 5 instead of 9.
    closing_.Stop();
    if (in) closing_ = After(open_seconds_, [this] { Slide(false); });
  }

  Node open_button_ = Field("openButton");
  Node close_button_ = Field("closeButton");
  Node drawer_ = Field("drawer");
  Node drawer_in_ = Field("drawerIn");
  Node drawer_out_ = Field("drawerOut");
  float slide_seconds_ = Field("slideSeconds");
  float open_seconds_ = Field("openSeconds");
  RoutineHandle closing_;
};
REGISTER_VIEW(MatchSettingsView);

}  // namespace

class SettingSwitch final : public View {
 public:
  void Show() const { toggle_.SetOn(flag_.IsOn(Core())); }

 private:
  // A tap flips the switch at once, but the setting has the last word: the tap may have been refused.
  void Create() override {
    // The read is put off because one made within the click could come before the setting has
    // changed, and would set the toggle back to the old value.
    toggle_.OnClick([this] { After(0, [this] { Show(); }); });
  }

  Toggle toggle_ = node().As<Toggle>();
  const SettingFlag& flag_ = FlagStoredAs(Field("setting"));
};
REGISTER_VIEW(SettingSwitch);

REGISTER_VIEW(SettingsView);

void SettingsView::Create() {
  Expose("SetWhatIsPlayerDoing", &SettingsView::SetWhatIsPlayerDoing);
  Expose("OnSettingPanel", [](const SceneValue& on) { Core().isOnSettingsPanel(on.As<bool>()); });
  Expose("OnNewPlusSettingsCloseClicked", [this] { plus_explanation_.SetActive(false); });
  Expose("OnNewPlusSettingsAutoMoveClicked", &SettingsView::OnNewPlusSettingsAutoMoveClicked);
}

void SettingsView::Start() {
  Core().Listen(*this);
  // Gathered once from the whole canvas, not just this page; a switch added later is not in the
  // list. The pointers do not own the switches.
  switches_ = Scenes::Canvas().GetViewsInChildren<const SettingSwitch>();
  LanguageService::SetAllLanguagesString(version_text_, kGameVersion);
  auto_move_badge_.SetActive(!Prefs::HasKey(kSeenAutoMoveKey));
  plus_explanation_.SetActive(!Prefs::HasKey(kSeenPlusSettingsKey));
}

void SettingsView::ShowSwitches() const {
  for (const SettingSwitch* each : switches_) each->Show();
}

void SettingsView::OnAnySettingColor(CoreEntity&, CheckerColor color) {
  // Each checker is tested separately, so a colour that is neither black nor white hides both.
  black_checker_.SetActive(color == CheckerColor::Black);
  white_checker_.SetActive(color == CheckerColor::White);
}

void SettingsView::OnAnySettingMusic(CoreEntity&) { AudioService::instance->PlayTheRightMesic(); }
void SettingsView::OnAnySettingMusicRemoved(CoreEntity&) { AudioService::instance->PlayTheRightMesic(); }

void SettingsView::SetWhatIsPlayerDoing(bool on_settings) {
  Core().ReplaceWhatIsPlayerDoing(on_settings ? GamePagesToBrows::Settings : GamePagesToBrows::MainMenu);
}

void SettingsView::OnNewPlusSettingsAutoMoveClicked() {
  auto_move_badge_.SetActive(false);
  // The key must be tested before the next line writes it, or the explanation would never show.
  if (!Prefs::HasKey(kSeenAutoMoveKey)) ShowPopUp(kAutoMoveExplanation, kMessageSeconds);
  Prefs::SetInt(kSeenAutoMoveKey, 1);
}

}  // namespace dicehaven
