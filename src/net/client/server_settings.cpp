/*
 * Turns title data and developer switches into the server address, ports and transport that the
 * room client connects with. ParseEndpoint reads each text. The self-hosted and "Mirror" keys go
 * straight into the shared AppSettings, while the transfer keys first become the TransferToMirror
 * component, whose change a reactive system then writes to the same settings. Transfer texts that
 * parsed are also kept in Prefs, so the next start can use them again. All writers overwrite the
 * same fields, so the order in which the systems are added matters.
 */
#include "net/client/server_settings.h"

#include "app/game_controller.h"
#include "app/settings.h"
#include "app/title_data_system.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/prefs.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

constexpr char kLocalTestServer[] = "127.0.0.1";
constexpr char kSelfHostedKey[] = "Dorrik_Photon_Realtime";

// An address, a port and, where the format has one, the kind of transport.
struct Endpoint {
  std::string address;
  int port = 0;
  std::string kind;
};

// Where fields are separated by '-', which a host name may hold too, the address runs up to the first number.
std::optional<Endpoint> ParseEndpoint(const std::string& text, std::string_view separator, size_t field_count) {
  std::vector<std::string> fields = Split(text, separator);
  // With three fields wanted, "my-host-7000-U" splits into four; "host" is no number, so it is
  // joined back on, leaving "my-host", "7000" and "U". The loop stops at field_count, so fields[1]
  // exists at each test.
  while (separator == "-" && fields.size() > field_count && !ParseInt(fields[1])) {
    fields[0] += "-" + fields[1];
    fields.erase(fields.begin() + 1);
  }
  // The size is tested first because a short text may have no fields[1]. A missing port then also
  // ends the next condition before fields[0] is touched.
  const std::optional<int> port = fields.size() < field_count ? std::nullopt : ParseInt(fields[1]);
  if (!port || fields[0].empty()) {
    Log::Error("Ignoring a malformed room server setting: {}", text);
    return std::nullopt;
  }
  return Endpoint{fields[0], *port, fields.size() > 2 ? fields[2] : ""};
}

void UseServer(const std::string& address, int port, ConnectionProtocol protocol) {
  RoomAppSettings& settings = DizozezaMirror::AppSettings();
  settings.Server = address;
  // Sets the voice port too, which the self-hosted keys below leave alone.
  settings.PortRealtime = settings.PortChat = settings.PortVoice = port;
  settings.Protocol = protocol;
}

class CreateDorrikSelfHostedPhotonRealtimeServerSettingsWithTitleDataSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    // Both keys are tried in turn, so a well-formed TCP entry overwrites the first one, and an
    // absent or malformed entry leaves the settings as they were.
    for (const char* key : {kSelfHostedKey, "Dorrik_Photon_Realtime_TCP"}) {
      const auto server = data.contains(key) ? ParseEndpoint(data.at(key), "-", 3) : std::nullopt;
      if (!server) continue;
      RoomAppSettings& settings = DizozezaMirror::AppSettings();
      settings.Server = server->address;
      settings.PortRealtime = settings.PortChat = server->port;
      // A kind other than "U" or "T" changes the address and ports but keeps the current protocol.
      if (server->kind == "U") settings.Protocol = ConnectionProtocol::Udp;
      if (server->kind == "T") settings.Protocol = ConnectionProtocol::Tcp;
    }
  }
};

class CreateUseSelfHostedServerInsteadSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    if (!data.contains(kSelfHostedKey)) return;
    // The key's presence decides, not its value.
    if (data.contains("UseSelfHostAnyway")) {
      GameController::ColorfulDebug("UseSelfHostAnyway", Rgba::Yellow());
      return core.isUseSelfHostedServerInstead(true);
    }
    // The country may not be known yet, so the check is handed over together with the condition it
    // needs: FlagPlayersInIran reads userIp without testing for it. Being static and going through
    // Core(), it does not depend on this system.
    GameController::instance->DoActionWithDelay([] { return Core().hasUserIp(); }, FlagPlayersInIran);
  }

  static void FlagPlayersInIran() {
    if (Core().userIp().Country == "Iran") Core().isUseSelfHostedServerInstead(true);
  }
};

class EditServerSettingsWithPlayfabTitleDataSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    const auto server = data.contains("Mirror") ? ParseEndpoint(data.at("Mirror"), "_", 2) : std::nullopt;
    // The text needs just an address and a port, so the transport is fixed to UDP.
    if (server) UseServer(server->address, server->port, ConnectionProtocol::Udp);
  }
};

struct TransferKey {
  const char* name;
  int local_port;
  bool local_is_udp;
};
// Both entries write the same component, so when both are usable the TCP one, coming later,
// replaces the other. The local port and transport apply only under the local server switch.
constexpr TransferKey kTransferKeys[] = {{"TransferToMirror", 7779, true}, {"TransferToMirror_TCP", 7780, false}};

// Returns whether the text was used, and so is worth keeping for the next start.
bool Transfer(CoreContext& core, const TransferKey& key, const std::string& text) {
  // The switch wins over the text, which is not even parsed. Returning false keeps the text out of
  // Prefs.
  if (GameController::instance->UseLocalServerInstead) {
    core.ReplaceTransferToMirror(kLocalTestServer, key.local_port, key.local_is_udp);
    return false;
  }
  const std::optional<Endpoint> server = ParseEndpoint(text, "_", 3);
  // "host_7000_Udp" selects UDP; any other third field selects TCP.
  if (server) core.ReplaceTransferToMirror(server->address, server->port, server->kind == "Udp");
  return server.has_value();
}

class LoadTransferToMirrorSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

  void Initialize() override {
    for (const TransferKey& key : kTransferKeys) {
      // The result is ignored, as the text is already in Prefs.
      if (Prefs::HasKey(key.name)) Transfer(core, key, Prefs::GetString(key.name));
    }
  }
};

class CreateTransferToMirrorSystem final : public TitleDataSystem {
 public:
  using TitleDataSystem::TitleDataSystem;

 private:
  void OnTitleData(const TitleData& data) override {
    for (const TransferKey& key : kTransferKeys) {
      if (!data.contains(key.name)) {
        // A key that has gone from the title data is forgotten. One that is present but not used,
        // being malformed or overruled by the local switch, leaves the earlier saved text in
        // place.
        Prefs::DeleteKey(key.name);
      } else if (Transfer(core, key, data.at(key.name))) {
        Prefs::SetString(key.name, data.at(key.name));
      }
    }
  }
};

class EditServerSettingsWithTransferToMirrorSystem final : public CoreReactiveSystem {
 public:
  explicit EditServerSettingsWithTransferToMirrorSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::TransferToMirror)) {}

 private:
  // Execute reads the component unchecked, so an entity without it must be stopped here.
  bool Filter(const CoreEntity& entity) const override { return entity.hasTransferToMirror(); }
  void Execute(CoreEntity& entity) override {
    const auto& [address, port, is_udp] = entity.transferToMirror();
    UseServer(address, port, is_udp ? ConnectionProtocol::Udp : ConnectionProtocol::Tcp);
  }
};

}  // namespace

// Chooses the address alone; ports and protocol are still those in AppSettings.
std::string RoomServerAddress() {
  const GameController& switches = *GameController::instance;
  if (switches.UseThisServerAddressInstead) return switches.ServerAddressToUseInstead;
  if (switches.UseLocalServerInstead) return kLocalTestServer;
  const std::string& named = DizozezaMirror::AppSettings().Server;
  return named.empty() ? Settings::Current().server_host : named;
}

PhotonSelfHostedServerMiniFeature::PhotonSelfHostedServerMiniFeature(Contexts& contexts)
    : Feature("PhotonSelfHostedServerMiniFeature") {
  Add<CreateDorrikSelfHostedPhotonRealtimeServerSettingsWithTitleDataSystem>(contexts);
  Add<CreateUseSelfHostedServerInsteadSystem>(contexts);
  Add<EditServerSettingsWithPlayfabTitleDataSystem>(contexts);
}

TransferToMirrorFeature::TransferToMirrorFeature(Contexts& contexts) : Feature("TransferToMirrorFeature") {
  Add<LoadTransferToMirrorSystem>(contexts);
  Add<CreateTransferToMirrorSystem>(contexts);
  Add<EditServerSettingsWithTransferToMirrorSystem>(contexts);
}

}  // namespace dicehaven
