/*
 * Carries the Nakama login from request to loaded account through components, so the systems here
 * do not call each other. A request entity, made once the player has a name, opens the connection;
 * success makes the Nakama entity and puts a login result on it. That result wakes the systems
 * that load the account and the one that sets the authenticate flag, which in turn starts the
 * check for data to copy from PlayFab. Failed reads of statistics and user data are repeated,
 * while finding nothing counts as an answer.
 */
#include "backend/facade/nakama_feature.h"

#include "app/debug_service.h"
#include "app/game_controller.h"
#include "app/prefs_keys.h"
#include "app/title_data_system.h"
#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/nakama_v2_service.h"
#include "backend/playfab/playfab_login.h"
#include "base/text.h"
#include "engine/device.h"
#include "engine/prefs.h"

namespace dicehaven {
namespace {

Nakama_V2Service& TheNakama() { return *Nakama_V2Service::instance; }

class InitialzeRequestNakamaAuthenticateSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  // The login sends the player's name, which a first start makes only after a moment.
  void Initialize() override {
    // The first lambda is the condition waited for, the second the action. The request goes on an
    // entity of its own, because the Nakama entity exists only after a successful login.
    GameController::instance->DoActionWithDelay([this] { return core.hasMyName(); },
                                                [this] { core.CreateEntity().isRequestNakamaAuthenticate(true); });
  }
};

class NakamaDeviceAuthenticateWhenRequestNakamaAuthenticateSystem final : public CoreReactiveSystem {
 public:
  explicit NakamaDeviceAuthenticateWhenRequestNakamaAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::RequestNakamaAuthenticate)) {}

 private:
  // The batch itself is not looked at, so several requests collected together still open one
  // connection.
  void ExecuteBatch(Batch<CoreEntity>) override {
    Log::Info("NakamaV2...");
    DebugService::Log("NakamaV2 Authentication begins...");
    // A test build gets an account of its own on the same device.
    const std::string login_id = Device::Id() + (GameController::instance->PcBuild ? "Test6" : TheNakama().GameName);
    // Without the device's id, which is the account's password.
    DebugService::Log("NakamaV2 Authentication ...");
    TheNakama().Open(
        login_id, [this] { MakeNakamaEntity(); },
        [this](const std::string& why) {
          DebugService::LogError("NakamaV2 connection failed: " + why);
          FallbackToPlayfabIfNotIran();
        });
  }

  // The order matters: isNakama(true) makes the entity that the next lines write to, and the id
  // goes on before the login result, since the statistics system woken by that result reads the id
  // at once.
  void MakeNakamaEntity() {
    DebugService::Log("NakamaV2 Connected!");
    const NakamaLink& link = TheNakama().link();
    core.isNakama(true);
    core.nakamaEntity()->ReplaceNakamaId(link.user_id());
    core.nakamaEntity()->ReplaceNakamaLoginResult(link.client(), link.client()->session());
  }

  void FallbackToPlayfabIfNotIran() {
    // Only the exact text "Iran" stops here and leaves the player without a PlayFab request; with
    // another stored country the fallback goes ahead.
    if (Prefs::GetString("country") == "Iran") {
      return DebugService::LogError("Nakama failed and user is Iranian, not falling back to Playfab");
    }
    DebugService::Log("Nakama failed, falling back to Playfab device authenticate");
    RequestPlayfabLogin(game);
  }
};

// Wakes once, with the Nakama entity, when the login has succeeded.
class AfterLoginSystem : public CoreReactiveSystem {
 public:
  explicit AfterLoginSystem(Contexts& contexts) : CoreReactiveSystem(contexts, Added(CoreMatcher::NakamaLoginResult)) {}
};

// Turns the login result into the flag that IsNakamaLoggedIn reads and that wakes the first-login
// check below.
class CreateNakamaAuthenticateWhenNakamaLoginResultSystem final : public AfterLoginSystem {
  using AfterLoginSystem::AfterLoginSystem;

  void Execute(CoreEntity& nakama) override { nakama.isNakamaAuthenticate(true); }
};

// A player of whom Nakama knows nothing yet may have a past on PlayFab. The stored objects are the only mark of a copy.
class CheckFirstTimeLoginToNakamaWhenAuthenticateSystem final : public CoreReactiveSystem {
 public:
  explicit CheckFirstTimeLoginToNakamaWhenAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::NakamaAuthenticate)) {}

 private:
  static constexpr float kCopyDelay = 4;

  // The two collections are checked apart, so an account that has user data but no statistics gets
  // just its statistics copied. What PlayFab holds is tested when Nakama answers; if nothing has
  // arrived from there by then, no copy is scheduled.
  void ExecuteBatch(Batch<CoreEntity>) override {
    WhenMissing(NakamaLink::kUserData, [this](const CoreEntity& playfab) {
      if (playfab.hasPlayfabUserData())
        GameController::instance->DoActionWithDelay(kCopyDelay, [this] { CopyUserData(); });
    });
    WhenMissing(Nakama_V2Service::kStatistics, [this](const CoreEntity& playfab) {
      if (playfab.hasPlayerStatistics())
        GameController::instance->DoActionWithDelay(kCopyDelay, [this] { CopyStatistics(); });
    });
  }

  void WhenMissing(const char* collection, std::function<void(const CoreEntity& playfab)> action) {
    // An empty optional means that there is no stored object. An object that exists but holds no
    // keys still counts as synced. A failed read is only logged, so it is not mistaken for a
    // missing object and cannot start a copy.
    const auto check = [=, this](const std::optional<TextMap>& stored) {
      if (stored) return Log::Info("Test : Storage object exists — user has already synced before.");
      Log::Info("Test : No storage object found with this key — likely the user's first time.");
      if (core.isPlayfab()) action(*core.playfabEntity());
    };
    TheNakama().link().ReadRecords(collection, {}, check, [](const std::string& why) { Log::Error("{}", why); });
  }

  // The PlayFab records are read when the delay has passed, not when the copy was scheduled, so
  // changes made in between are included. Only each record's value is taken over.
  void CopyUserData() {
    UpdateUserDataRequest request;
    for (const auto& [key, record] : core.playfabEntity()->playfabUserData().value) request.Data[key] = record.Value;
    BackendService::UpdateUserData(
        request, [](const auto&) { Log::Info("Data updated successfully"); },
        [](const PlayFabError& error) { Log::Error("Error updating data: {}", error.GenerateErrorReport()); });
  }

  void CopyStatistics() {
    UpdatePlayerStatisticsRequest request;
    for (const StatisticValue& statistic : core.playfabEntity()->playerStatistics().value) {
      request.Statistics.push_back({statistic.StatisticName, statistic.Value});
    }
    // PlayFab would add the rating to itself.
    if (BackendService::CurrentBackend() == MyCurrentBackend::Playfab) {
      // With a rating of 1200, sending it back to PlayFab would make it 2400. For another backend
      // the rating stays in the request and is copied with the rest.
      std::erase_if(request.Statistics,
                    [](const auto& update) { return update.StatisticName == PrefsKeys::MMRS2Key(); });
    }
    BackendService::UpdatePlayerStatistics(
        request, [](const auto&) { Log::Info("✅ Player statistics updated successfully!"); },
        [](const PlayFabError& error) {
          Log::Error("❌ [UpdatePlayerStatistics] Error: {}", error.GenerateErrorReport());
        });
  }
};

class CreateNakamaTitleDataWhenNakamaLoginResultSystem final : public AfterLoginSystem {
  using AfterLoginSystem::AfterLoginSystem;

  void Execute(CoreEntity& nakama) override {
    Log::Info("nakamaTitleData");
    // The callback keeps a reference to the entity, which must therefore outlive the request. The
    // failure callback is empty: unlike the two reads below, this one is not repeated here.
    TheNakama().GetTitleData(
        [&nakama](const TextMap& title_data) {
          Log::Info("nakamaTitleData4");
          nakama.ReplacePlayfabTitleData(title_data);
        },
        {});
  }
};

// Uploads wait for the first read, so it is repeated until it has an answer.
void ReadAgainSoon(std::function<void()> read) {
  // There is no limit on the tries. Each failed answer schedules one more read, so a long outage
  // costs one read per part about every five seconds.
  constexpr float kSecondsBetweenTries = 5;
  GameController::instance->DoActionWithDelay(kSecondsBetweenTries, std::move(read));
}

class CreateNakamaPlayerStatisticsWhenNakamaLoginResultSystem final : public AfterLoginSystem {
  using AfterLoginSystem::AfterLoginSystem;

  void Execute(CoreEntity& nakama) override {
    const std::string id = nakama.nakamaId().id;
    const auto deliver = [&nakama, id](const std::vector<StatisticValue>& statistics) {
      nakama.ReplacePlayerStatistics(statistics);
      Log::Info("Fetched {} stats for user {}", statistics.size(), id);
    };
    TheNakama().GetStatisticsUserData(deliver, [this, &nakama, id](const std::string& why) {
      Log::Error("[Stats Fetch Error] user: {}, error: {}", id, why);
      // Any reason other than "no data" says nothing about the account, so the whole read starts
      // again with the same entity.
      if (why != Nakama_V2Service::kNoDataFound) return ReadAgainSoon([this, &nakama] { Execute(nakama); });
      // Having no statistics is an answer too. The part is marked as read before the upload is
      // requested, because uploads wait for that mark.
      MarkRead(AccountPart::Statistics);
      UploadOncePerDevice();
    });
  }

  // The mark lies in the device's preferences, so a second account on the same device does not
  // upload again. Only the key's presence is tested; the stored "0" counts as done.
  void UploadOncePerDevice() {
    constexpr char kUploadedKey[] = "NakamaLoginResult";
    if (Prefs::HasKey(kUploadedKey)) return;
    Log::Info("Send_nakama_PlayerStatistics ");
    Prefs::SetString(kUploadedKey, "0");
    core.CreateEntity().isSendPlayfabStatistics(true);
  }
};

class CreateNakamaUserDataWhenNakamaLoginResultSystem final : public AfterLoginSystem {
  using AfterLoginSystem::AfterLoginSystem;

  void Execute(CoreEntity& nakama) override {
    const auto deliver = [&nakama](const UserDataMap& data) { nakama.ReplacePlayfabUserData(data); };
    // The same deliver serves both outcomes, so whoever watches for the user data component sees a
    // new account and an old one alike.
    TheNakama().GetUserData(deliver, [this, &nakama, deliver](const std::string& why) {
      // Features wait for the user data, so a new account gets an empty set rather than none.
      why == Nakama_V2Service::kNoDataFound ? deliver({}) : ReadAgainSoon([this, &nakama] { Execute(nakama); });
    });
  }
};

class CreateNakamaOtherDataWhenNakamaLoginResultSystem final : public AfterLoginSystem {
  using AfterLoginSystem::AfterLoginSystem;

  void Execute(CoreEntity&) override {
    OnceRead(AccountPart::Profile, [] { TheNakama().UpdateUserProfile({}, {}, {}, {}); });
  }
};

// The host takes effect at the next start.
class SaveNakamaHostWhenTitleDataSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& title_data) override {
    const std::string host = ValueOf(title_data, Nakama_V2Service::kHostKey);
    // A blank host, such as one of two spaces, leaves the saved host as it is.
    if (Trim(host).empty()) return;
    Log::Error("Setting the NakamaHost: {}", host);
    Prefs::SetString(Nakama_V2Service::kHostKey, host);
  }
};

}  // namespace

// Added in the order in which the login proceeds: the request, the connection, the flag, the check
// that the flag wakes, then the loading of the account.
NakamaFeature::NakamaFeature(Contexts& contexts) : Feature("NakamaFeature") {
  Add<InitialzeRequestNakamaAuthenticateSystem>(contexts);
  Add<NakamaDeviceAuthenticateWhenRequestNakamaAuthenticateSystem>(contexts);
  Add<CreateNakamaAuthenticateWhenNakamaLoginResultSystem>(contexts);
  Add<CheckFirstTimeLoginToNakamaWhenAuthenticateSystem>(contexts);
  Add<CreateNakamaTitleDataWhenNakamaLoginResultSystem>(contexts);
  Add<CreateNakamaPlayerStatisticsWhenNakamaLoginResultSystem>(contexts);
  Add<CreateNakamaUserDataWhenNakamaLoginResultSystem>(contexts);
  Add<CreateNakamaOtherDataWhenNakamaLoginResultSystem>(contexts);
  Add<SaveNakamaHostWhenTitleDataSystem>(contexts);
}

}  // namespace dicehaven
