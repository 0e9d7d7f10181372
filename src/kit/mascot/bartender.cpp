/*
 * Plays the mascot's clips and voices, and hides his copies when the player goes back. Most of the
 * Show methods call `Reset` first, which makes him visible without an offering, and then `Play`.
 * The scene reaches the sounds and the hiding through the names that `Create` exposes.
 */
#include "kit/mascot/bartender.h"

#include <fmt/core.h>

#include "base/random.h"
#include "engine/navigation.h"
#include "engine/scenes.h"
#include "kit/audio/audio_service.h"

namespace dicehaven {
namespace {

// What the events of his clips make him say.
struct VoiceHook {
  const char* name;
  const Clips::List& clips;
};

constexpr VoiceHook kVoiceHooks[] = {
    {"PlayGreetingSound", Clips::BartenderGreetings},
    {"PlayFarewellSound", Clips::BartenderFarewell},
    {"PlayCheerSound", Clips::BartenderCheer},
    {"PlaySighSound", Clips::BartenderSigh},
    {"PlayBusinesStartSound", Clips::BartenderStartOfBusiness},
    {"PlayBusinesFinishSound", Clips::BartenderEndOfBusiness},
};

class Poof final : public View {
  void Create() override {
    Expose("OnPoofFinished", [this] { node().SetActive(false); });
  }
};
REGISTER_VIEW(Poof);

}  // namespace

REGISTER_VIEW(Bartender);

void Bartender::Create() {
  Expose("SetActiveFalse", &Bartender::SetActiveFalse);
  Expose("TurnOff", &Bartender::ShowExitClip);
  Expose("PlayClapSound", [this] { StartRoutine(AudioService::instance->PlayClapSounds()); });
  for (const VoiceHook& hook : kVoiceHooks) {
    // The handler keeps a reference to the hook, which holds because `kVoiceHooks` has static
    // storage and outlives the view.
    Expose(hook.name, [&hook] { AudioService::instance->PlayRandomSoundFromList(hook.clips); });
  }
}

// Out of sight he is silent too.
void Bartender::OnDisable() {
  animator_.Stop();
  StopAllRoutines();
}

void Bartender::ShowEnterClip() {
  Reset();
  Play(Random().Range(1, 3) == 1 ? "move in panel" : "move in 2");
}

void Bartender::ShowPrizeClip() {
  Reset();
  Play("has a gift");
}

void Bartender::ShowOfferingClip_Gold() {
  Reset();
  // This has to follow `Reset`, which hides the offering.
  offering_.SetActive(true);
  offering_picture_.SetSprite(BartendersService::instance->Offering_Gold_Sprite);
  Play("business_enter");
}

void Bartender::ShowClapClip() {
  Reset();
  Play("win");
}

void Bartender::ShowSadClip() {
  Reset();
  Play("sad");
}

// There is no `Reset` here, so an offering in sight stays with him while he leaves, and a hidden
// copy is not brought back.
void Bartender::ShowExitClip() { Play("exit"); }

void Bartender::SetActiveFalse() { node().SetActive(false); }

void Bartender::Reset() {
  node().SetActive(true);
  offering_.SetActive(false);
}

// The clip's name is built from the scene's `firstName`: with "X" there, "win" plays "X
// Bartender_win".
void Bartender::Play(std::string_view clip) { animator_.Play(fmt::format("{} Bartender_{}", first_name_, clip)); }

REGISTER_VIEW(BartendersService);

void BartendersService::Start() {
  // The copies are gathered once, so one added to the canvas later is not hidden by `HideAll`.
  bartenders_ = Scenes::Canvas().GetViewsInChildren<Bartender>();
  HideAll();
  Navigation::OnBack(WhileAlive([this] { HideAll(); }));
}

void BartendersService::HideAll() {
  for (Bartender* bartender : bartenders_) bartender->SetActiveFalse();
}

}  // namespace dicehaven
