/*
 * Drives the welcome through the `FirstTime` step on the core context. At start the stored step is
 * loaded into it, unless the welcome is finished. A click on a pop-up applies the answer and
 * replaces the step with the next one; the view hears of that and swaps the pop-ups, while a
 * reactive system stores the new step. The patch notes share the view, but wait for a run without
 * a welcome.
 */
#include "shell/first_time/first_time.h"

#include "app/settings.h"
#include "app/version.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "kit/mascot/bartender.h"
#include "meta/collection/collection_features.h"

namespace dicehaven {
namespace {

constexpr std::string_view kStepKey = "FirstTimeStep";
constexpr std::string_view kPatchNotesKey = "PatchNotes";
constexpr float kPatchNotesDelay = 0.5f;
constexpr float kCollectionUploadDelay = 1;
constexpr int kManAvatar = 0;
constexpr int kWomanAvatar = 1;

void ChooseBiggerDie(bool accepted) { Core().isSettingMoveWithBiggerDice(accepted); }
void ChooseTextChat(bool accepted) { Core().isSettingTextChat(accepted); }
void ChooseColor(bool white) { Core().ReplaceSettingColor(white ? CheckerColor::White : CheckerColor::Black); }

void ChoosePortrait(bool man) {
  Core().ReplaceMyGender(man ? Gender::Male : Gender::Female);
  Core().ReplaceMyAvatar(man ? kManAvatar : kWomanAvatar);
  // Or the next login would bring back the avatar that the backend knows.
  UploadChosenItems(Core());
}

// What each step does with the player's answer. In the first and the last two only the bartender speaks.
constexpr void (*kChoices[])(bool answer) = {
    nullptr, ChooseBiggerDie, ChooseTextChat, ChooseColor, ChoosePortrait, nullptr, nullptr,
};
// One past the last step, here 7. Stored steps are indexes into `kChoices`, so a change to the
// table's order or length shifts where a half-finished welcome resumes and what counts as
// finished.
constexpr int kFinishedStep = std::size(kChoices);

void UploadStartingCollection() {
  Log::Info("isSendCollectionDataToPlayfab: 3");
  Core().CreateEntity().isSendCollectionDataToPlayfab(true);
}

class FirstTimeView final : public Service<FirstTimeView>, public IAnyFirstTimeListener {
  void Create() override {
    for (int step = 0; step < kFinishedStep; ++step) {
      Expose(fmt::format("OnFirstStepClicked_{}", step), [step](const SceneValue& answer) {
        // Steps without a choice ignore the answer and just move on.
        if (kChoices[step]) kChoices[step](answer.As<bool>());
        Core().ReplaceFirstTime(step + 1);
      });
    }
  }

  void Start() override {
    Core().Listen(*this);
    // Asked once a run, by which time a welcome still to be done should have set `FirstTime`.
    After(kPatchNotesDelay, [this] { ShowPatchNotesOnce(); });
  }

  // The first step of a run opens under the loading screen, where the bartender would greet nobody.
  void OnEnable() override {
    if (Core().hasFirstTime()) AnimateBartender(Core().firstTime().Step);
  }

  void OnAnyFirstTime(CoreEntity&, int step) override {
    // On a resumed welcome this hides a pop-up that this run never showed. `steps` needs a panel
    // for each of the 7 steps, or `at` throws; step 7 hides the last and shows none.
    if (step > 0) pop_ups_.at(step - 1).Hide();
    if (step < kFinishedStep) pop_ups_.at(step).Show();
    if (step == 0) After(kCollectionUploadDelay, UploadStartingCollection);
    // While the node is hidden the clip is left to `OnEnable`, which plays it for the step held by
    // then.
    if (node().IsShown()) AnimateBartender(step);
  }

  void AnimateBartender(int step) const {
    if (step == 0) bt0_->ShowEnterClip();
    if (step == 5) bt5_->ShowEnterClip();
    if (step == 6) bt6_->ShowClapClip();
  }

  void ShowPatchNotesOnce() const {
    // `FirstTime` stays set after the last step, so a run that began with the welcome shows no
    // patch notes. The version isn't stored then either, and the next run shows them.
    if (Core().hasFirstTime() || Prefs::GetString(kPatchNotesKey) == kGameVersion) return;
    patch_notes_popup_.Show();
    Prefs::SetString(kPatchNotesKey, kGameVersion);
  }

  std::vector<Panel> pop_ups_ = Field("steps");
  Ref<Bartender> bt0_ = Field("bt0");
  Ref<Bartender> bt5_ = Field("bt5");
  Ref<Bartender> bt6_ = Field("bt6");
  Panel patch_notes_popup_ = Field("patchNotesPopup");
};
REGISTER_VIEW(FirstTimeView);

class LoadFirstTimeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  void Initialize() override {
    if (Settings::Current().skip_intro) {
      // Stored, not just skipped, so later runs without this setting show neither the welcome nor
      // this version's patch notes.
      Prefs::SetInt(kStepKey, kFinishedStep);
      Prefs::SetString(kPatchNotesKey, kGameVersion);
    }
    const int step = std::max(0, Prefs::GetInt(kStepKey));
    // At step 7 the component is never set, which is how the view knows that no welcome is on.
    if (FirstTimeView::instance && step < kFinishedStep) core.ReplaceFirstTime(step);
  }
};

class SaveFirstTimeSystem final : public CoreReactiveSystem {
 public:
  explicit SaveFirstTimeSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::FirstTime)) {}

 private:
  bool Filter(const CoreEntity& entity) const override { return entity.hasFirstTime(); }
  // Stores the finished step 7 too, which keeps the welcome from opening again.
  void Execute(CoreEntity& entity) override { Prefs::SetInt(kStepKey, entity.firstTime().Step); }
};

}  // namespace

FirstTimeFeature::FirstTimeFeature(Contexts& contexts) : Feature("FirstTimeFeature") {
  Add<LoadFirstTimeSystem>(contexts);
  Add<SaveFirstTimeSystem>(contexts);
}

}  // namespace dicehaven
