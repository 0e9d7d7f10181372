/*
 * Gathers what the PlayFab and Nakama logins deliver onto one backend entity. Initialize systems
 * create that entity, restore the stored priority and give the room client its source of
 * credentials. Reactive systems then wake when a login entity receives a component and copy it
 * across; title data, user data and statistics are taken from the current backend only, while the
 * id may come from the other. Title data closes a loop: once mirrored, it sets the priority that
 * decides which backend is current.
 */
#include "backend/facade/backend_feature.h"

#include "backend/facade/account_reads.h"
#include "backend/facade/backend_service.h"
#include "backend/facade/logins.h"
#include "backend/playfab/title_data_reader.h"
#include "backend/playfab/user_data_reader.h"
#include "base/log.h"
#include "engine/prefs.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

// In the title data and, so that it holds from the first frame of the next start, in the stored settings.
constexpr char kNakamaPriorityKey[] = "NakamaPriority";

// The login entity is looked up only after the flag says that it exists; the same goes for PlayFab
// below.
bool HasNakamaId(CoreContext& core) { return core.isNakama() && core.nakamaEntity()->hasNakamaId(); }
bool HasPlayfabId(CoreContext& core) { return core.isPlayfab() && core.playfabEntity()->hasPlayfabId(); }

class InitialBackendSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  // Raising the flag brings the backend entity into being. The systems below use
  // core.backendEntity() without a check, so this has to happen before any of them runs.
  void Initialize() override { core.isBackend(true); }
};

class IntialNakamaPrioritySystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  // Only the presence of the key counts, not the number stored under it.
  void Initialize() override { core.isNakamaPriority(Prefs::HasKey(kNakamaPriorityKey)); }
};

// The room server believes a player's id only on the word of the backend that issued it.
class OfferCredentialToRoomClientSystem final : public InitializeSystem {
 public:
  using InitializeSystem::ContextSystem;

 private:
  void Initialize() override {
    DizozezaMirror::SetCredentialSource([](auto answer) {
      // The two enums are kept apart, so the backend is translated into the room client's issuer
      // here. A failed fetch still answers, with nullopt in place of a credential, and the reason
      // is dropped.
      const auto vouch = [=](MyCurrentBackend backend, const std::string& token) {
        using enum Credential::Issuer;
        answer(Credential{backend == MyCurrentBackend::Nakama ? Nakama : PlayFab, token});
      };
      BackendService::FetchLoginToken(vouch, [=](const std::string&) { answer(std::nullopt); });
    });
  }
};

class CreateBackendAuthenticateSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBackendAuthenticateSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabAuthenticate), Added(CoreMatcher::NakamaAuthenticate)) {}

 private:
  // Works on the whole batch at once, since the result depends on both logins and not on the
  // entity that woke it. If PlayFab logs in first the component holds (true, false), and once
  // Nakama follows it is replaced with (true, true).
  void ExecuteBatch(Batch<CoreEntity>) override {
    const bool playfab = IsPlayFabLoggedIn(core), nakama = IsNakamaLoggedIn(core);
    if (playfab || nakama) core.backendEntity()->ReplaceBackendAuthenticate(playfab, nakama);
  }
};

// Wakes with the current backend's login entity when it receives a component. What the other delivers is not mirrored.
class MirrorSystem : public CoreReactiveSystem {
 protected:
  using CoreReactiveSystem::CoreReactiveSystem;

 private:
  // The backend entity carries copies of the same components, so writing one there matches the
  // trigger again; being neither login entity, it is turned away here, which keeps the mirror from
  // feeding itself. The current backend is asked for when the component arrives: if it changes
  // later, what the other one delivered earlier is not fetched after the fact.
  bool Filter(const CoreEntity& login) const final {
    if (login.isNakama()) return BackendService::CurrentBackend() == MyCurrentBackend::Nakama;
    return login.isPlayfab() && BackendService::CurrentBackend() == MyCurrentBackend::Playfab;
  }
};

class CreateBackendTitledataSystem final : public MirrorSystem {
 public:
  explicit CreateBackendTitledataSystem(Contexts& contexts)
      : MirrorSystem(contexts, Added(CoreMatcher::PlayfabTitleData)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity> logins) override {
    Log::Info("ShowTip");
    MirrorSystem::ExecuteBatch(logins);
  }
  void Execute(CoreEntity& login) override {
    core.backendEntity()->ReplacePlayfabTitleData(login.playfabTitleData().value);
  }
};

class CreateNakamaPriorityWhenTitleDataSystem final : public TitleDataSystem {
  using TitleDataSystem::TitleDataSystem;

  void OnTitleData(const TitleData& title_data) override {
    // As in the stored settings, the key alone decides: a title value of "0" still gives Nakama
    // priority, and only removing the key takes it away. The stored key is deleted then too, or
    // the next start would begin with the old priority.
    const bool has_priority = title_data.contains(kNakamaPriorityKey);
    core.isNakamaPriority(has_priority);
    has_priority ? Prefs::SetInt(kNakamaPriorityKey, 1) : Prefs::DeleteKey(kNakamaPriorityKey);
  }
};

// The current backend's id wins; the other's stands in while it has none.
class CreateBackendIdSystem final : public CoreReactiveSystem {
 public:
  explicit CreateBackendIdSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabId), Added(CoreMatcher::NakamaId)) {}

 private:
  void ExecuteBatch(Batch<CoreEntity>) override {
    Log::Info("BackendId");
    // NotConnection counts as PlayFab first here.
    const bool nakama_first = BackendService::CurrentBackend() == MyCurrentBackend::Nakama;
    const int branch = nakama_first ? 1 : 2;
    Log::Info("BackendId{}", branch);
    for (const int choice : {1, 2}) {
      // The first choice is the preferred backend, the second the other. With Nakama current,
      // choice 1 gives true == true, so Nakama, and choice 2 gives true == false, so PlayFab. With
      // PlayFab current the two swap. If neither has an id the loop ends and BackendId stays as it
      // was.
      const bool nakama = nakama_first == (choice == 1);
      if (!(nakama ? HasNakamaId(core) : HasPlayfabId(core))) continue;
      // The digits tell the path: "BackendId21" is PlayFab preferred and found, "BackendId22" is
      // Nakama standing in for it.
      Log::Info("BackendId{}{}", branch, choice);
      return core.backendEntity()->ReplaceBackendId(nakama ? core.nakamaEntity()->nakamaId().id
                                                           : core.playfabEntity()->playfabId().value);
    }
  }
};

class CreateBackendUserDataSystem final : public MirrorSystem {
 public:
  explicit CreateBackendUserDataSystem(Contexts& contexts)
      : MirrorSystem(contexts, Added(CoreMatcher::PlayfabUserData)) {}

 private:
  void Execute(CoreEntity& login) override {
    core.backendEntity()->ReplacePlayfabUserData(login.playfabUserData().value);
  }
};

class CreateBackendPlayerStatisticsSystem final : public MirrorSystem {
 public:
  explicit CreateBackendPlayerStatisticsSystem(Contexts& contexts)
      : MirrorSystem(contexts, Added(CoreMatcher::PlayerStatistics)) {}

 private:
  void Execute(CoreEntity& login) override {
    Log::Info("{}", login.isNakama() ? "Nakama_PlayerStatistics" : "Playfab_PlayerStatistics");
    core.backendEntity()->ReplacePlayerStatistics(login.playerStatistics().value);
    // Raised after the values are in place, so whoever reacts to the flag finds them on the
    // entity.
    core.backendEntity()->isRecieveStatistics(true);
  }
};

// Lets an operator find a player's account on the other backend.
class SendBackendIdToServerSystem final : public CoreReactiveSystem {
 public:
  explicit SendBackendIdToServerSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Added(CoreMatcher::PlayfabId), Added(CoreMatcher::NakamaId)) {}

 private:
  // Looks at both logins and not at the entity that woke it, so the id that arrives second sets
  // off the upload, whichever it is.
  bool Filter(const CoreEntity&) const override { return HasPlayfabId(core) && HasNakamaId(core); }
  void ExecuteBatch(Batch<CoreEntity>) override {
    // The PlayFab id stands first: ids "A1" and "b2" are stored as "A1||b2".
    const std::string ids = core.playfabEntity()->playfabId().value + "||" + core.nakamaEntity()->nakamaId().id;
    // The backend is chosen when the upload runs, so a held one goes to whichever is current by
    // then.
    OnceRead(AccountPart::UserData, [ids] { BackendService::UpdateUserData({.Data = {{"BackendsId", ids}}}); });
  }
};

}  // namespace

BackendFeature::BackendFeature(Contexts& contexts, const SystemMaker& statistics_reader,
                               const SystemMaker& user_data_reader)
    : Feature("BackendFeature") {
  // The entity comes first, as the rest writes to it. Title data then follows its path: received
  // from PlayFab, mirrored to the backend entity, read there for the priority.
  Add<InitialBackendSystem>(contexts);
  Add<IntialNakamaPrioritySystem>(contexts);
  Add<OfferCredentialToRoomClientSystem>(contexts);
  Add<CreateBackendAuthenticateSystem>(contexts);
  Add<RecieveTitleDataFromPlayfabSystem>(contexts);
  Add<CreateBackendTitledataSystem>(contexts);
  Add<CreateNakamaPriorityWhenTitleDataSystem>(contexts);
  Add<CreateBackendIdSystem>(contexts);
  Add<CreateBackendUserDataSystem>(contexts);
  Add<CreateBackendPlayerStatisticsSystem>(contexts);
  // The callers' makers build these two readers; they are added after the mirrors that supply the
  // backend entity.
  Add(statistics_reader(contexts));
  Add(user_data_reader(contexts));
  Add<SendBackendIdToServerSystem>(contexts);
}

}  // namespace dicehaven
