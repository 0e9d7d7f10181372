/*
 * Puts together the systems of online play and takes two settings from the title data: the kind of
 * opponent allowed and the game variant. Title data systems write them to the core context. For
 * the variant, a view listens there, picks the word for this version and passes it to the game
 * controller and the connection settings.
 */
#include "online/online_features.h"

#include "app/game_controller.h"
#include "app/title_data_system.h"
#include "app/version.h"
#include "base/enum_names.h"
#include "base/text.h"
#include "match/flow/flow_features.h"
#include "net/client/in_room_messages.h"
#include "net/client/room_client.h"
#include "net/client/server_settings.h"
#include "social/ingamechat/ingame_chat_feature.h"

namespace dicehaven {
namespace {

class CreateOnlinePvpModeInitializeSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  // Gives the mode a value before any title data has come.
  void Initialize() override { core.ReplaceOnlinePvpMode(OnlinePvpModes::PlayerAndBot); }
};

class CreateOnlinePvpModeWithPlayfabTitleDataSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    // A missing or unknown name leaves the mode as it was.
    if (const auto mode = ParseEnum<OnlinePvpModes>(ValueOf(data, "OnlinePvpMode"))) core.ReplaceOnlinePvpMode(*mode);
  }
};

class CreateGameVariantWithPlayfabTitleDataSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    const std::string variants = ValueOf(data, "GameVariant");
    // An empty value keeps the variants already held and wakes no listener.
    if (!variants.empty()) core.ReplaceGameVariant(variants);
  }
};

// `variants` reads "0.0.0-A|2.5.1-B": a word for each version, where 0.0.0 stands for all the others.
std::optional<std::string> VariantWord(std::string_view variants, std::string_view version) {
  // The version must match as a whole, and the first match wins. In the example above, "2.5.1"
  // gives "B", while "2.5.10" gives nothing and leaves the caller to ask for "0.0.0", which gives
  // "A". An entry without a dash is passed over.
  for (const std::string& entry : Split(variants, "|")) {
    const std::vector<std::string> fields = Split(entry, "-");
    if (fields.size() >= 2 && fields[0] == version) return fields[1];
  }
  return std::nullopt;
}

class GameVariantView final : public View, public IAnyGameVariantListener {
  void Create() override { Core().Listen(*this); }

  void OnAnyGameVariant(CoreEntity&, const std::string& variants) override {
    std::optional<std::string> word = VariantWord(variants, kGameVersion);
    if (!word) word = VariantWord(variants, "0.0.0");
    // With neither an own entry nor one for the others, the variant and the connection settings
    // stay as they are.
    if (!word) return;
    GameController::instance->GameVariant = *word;
    // Word "B" and table 3 make "B+3"; with no table chosen yet it is "B+0".
    const int table = Core().hasCurrentBoard() ? Core().currentBoard().value.Id : 0;
    DizozezaMirror::AppSettings().AppVersion = *word + "+" + std::to_string(table);
  }
};
REGISTER_VIEW(GameVariantView);

}  // namespace

OnlineFeatures::OnlineFeatures(Contexts& contexts) : Feature("OnlineFeatures") {
  Add<TransferToMirrorFeature>(contexts);
  Add<RematchFeature>(contexts);

  Feature& pvp_mode = Add<Feature>("OnlinePvpStatFeature");
  pvp_mode.Add<CreateOnlinePvpModeInitializeSystem>(contexts);
  pvp_mode.Add<CreateOnlinePvpModeWithPlayfabTitleDataSystem>(contexts);

  Add<IngameChatFeature>(contexts);
  // Last, so that what the others ask to send goes out in the same frame.
  Add<PhotonSendAndReceiveFeature>(contexts);
}

// Only the writing of the variants is a system here; GameVariantView, registered as a view, does
// the rest.
GameVariantFeature::GameVariantFeature(Contexts& contexts) : Feature("GameVariantFeature") {
  Add<CreateGameVariantWithPlayfabTitleDataSystem>(contexts);
}

}  // namespace dicehaven
