/*
 * Sends requests about PlayFab groups and keeps a local picture of them in EntityGroupPairs and
 * GroupNameById. That picture changes only inside the callbacks of successful answers, so a
 * refused call leaves it as it was. Callbacks capture their arguments by value, since the answer
 * may come after the caller's references have ended.
 */
#include "backend/playfab/playfab_clans_service.h"

#include "backend/facade/playfab_client_api.h"
#include "base/log.h"
#include "ecs/ecs.h"

namespace dicehaven {
namespace {

void OnSharedError(const PlayFabError& error) {
  // Each text is passed as an argument and not as the format, so that braces in it are printed as
  // they are.
  for (const std::string& line : {error.ErrorMessage, error.ApiEndpoint, error.Error, error.GenerateErrorReport()}) {
    Log::Error("{}", line);
  }
}

// A call whose answer says nothing that the request did not.
void Send(const std::string& name, const GroupRequest& request, OnResult<> done) {
  // Puts the group path before the name and runs `done` on success only; an error is logged and
  // goes no further.
  ThePlayFabClient().Call<GroupRequest, EmptyResponse>(
      "/Group/" + name, request, [=](EmptyResponse) { done(); }, OnSharedError);
}

}  // namespace

REGISTER_VIEW(PlayfabClansService);
REGISTER_VIEW(PlayfabPartyService);

// Adds each listed group to the local picture and removes none. `done` runs after the whole list
// has been noted, also when the list is empty, and `failed` runs after the error has been logged.
void PlayfabClansService::UpdateGroups(const EntityKey& member, OnResult<> done, OnResult<> failed) {
  const auto listed = [=, this](const ListMembershipResponse& list) {
    Log::Info("OnListGroups");
    for (const GroupWithName& group : list.Groups) {
      Log::Info("{{ GroupName: {}, Group: {} }} pairthing", group.GroupName, group.Group.Id);
      Remember(member, group);
    }
    done();
  };
  const auto report = [=](const PlayFabError& error) {
    OnSharedError(error);
    failed();
  };
  Log::Info("ListingGroups");
  PlayFabCall<GroupRequest, ListMembershipResponse>{"/Group/ListMembership"}({.Entity = member}, listed, report);
}

void PlayfabClansService::CreateGroup(const std::string& name, const EntityKey& founder) {
  const auto created = [=, this](const GroupWithName& group) {
    Log::Info("Group Created: {} - {}", group.GroupName, group.Group.Id);
    // The answer carries the new group's id, which the request could not know, so the founder's
    // pair can only be stored here.
    Remember(founder, group);
  };
  Log::Info("CreateGroup");
  PlayFabCall<GroupRequest, GroupWithName>{"/Group/CreateGroup"}({.GroupName = name, .Entity = founder}, created,
                                                                 OnSharedError);
}

void PlayfabClansService::DeleteGroup(const std::string& group_id) {
  Send("DeleteGroup", {.Group = {group_id}}, [=, this] {
    Log::Info("Group Deleted: {}", group_id);
    // A group can stand in many pairs, one for each known member, so the whole set is searched.
    // Its name is stored once, under the id.
    std::erase_if(EntityGroupPairs, [&](const auto& pair) { return pair.second == group_id; });
    GroupNameById.erase(group_id);
  });
}

void PlayfabClansService::InviteToGroup(const std::string& group_id, const EntityKey& guest) {
  Send("InviteToGroup", {.Group = {group_id}, .Entity = guest}, [] { Log::Info("OnInvite response"); });
}

void PlayfabClansService::AcceptInvitation(const std::string& group_id, const EntityKey& guest) {
  Send("AcceptGroupInvitation", {.Group = {group_id}, .Entity = guest}, [=, this] {
    Log::Info("Entity Added to Group: {} to {}", guest.Id, group_id);
    // Only the pair is stored. The answer holds no group name, so GroupNameById learns it from
    // UpdateGroups.
    EntityGroupPairs.emplace(guest.Id, group_id);
  });
}

void PlayfabClansService::ApplyToGroup(const std::string& group_id, const EntityKey& applicant) {
  const GroupRequest application{.Group = {group_id}, .Entity = applicant};
  const auto accepted = [=] { Log::Info("Entity Added to Group: {} to {}", applicant.Id, group_id); };
  // The second call is sent only after the first has succeeded, since there must be an application
  // to accept. Both carry the same group and entity.
  Send("ApplyToGroup", application, [=] { Send("AcceptGroupApplication", application, accepted); });
}

void PlayfabClansService::KickMember(const std::string& group_id, const EntityKey& member) {
  Send("RemoveMembers", {.Group = {group_id}, .Members = {member}}, [=, this] {
    Log::Info("Entity kicked from Group: {} to {}", member.Id, group_id);
    // Erases by value, and does nothing when the pair was not known.
    EntityGroupPairs.erase({member.Id, group_id});
  });
}

void PlayfabClansService::JoinTheChatRoom() {
  const auto self = Test_GetSelfEntity();
  // Without a login there is no entity to add, and nothing is sent.
  if (!self) return;
  Send("AddMembers", {.Group = {chat_room_group_id_}, .Members = {*self}},
       [] { Log::Info("Joined_New_PlayfabChatRoom"); });
}

void PlayfabClansService::Test_ListGorup(OnResult<> done, OnResult<> failed) {
  if (const auto self = Test_GetSelfEntity()) UpdateGroups(*self, done, failed);
}

void PlayfabClansService::Test_CreateGroup() {
  const auto self = Test_GetSelfEntity();
  if (!self) return;
  Log::Info("id: {}", self->Id);
  Log::Info("type: {}", self->Type);
  CreateGroup("PublicChatRoom1", *self);
}

// Runs in a chain: the account is looked up, the player's own groups are listed, and then the
// invitation goes out. The list has to come first, because the club's id is found through
// GroupNameById.
void PlayfabClansService::Test_InviteToClub(const std::string& club_name) {
  if (!Test_GetSelfEntity()) return;
  // Takes any arguments, so that the same function serves as an error handler and as a plain
  // callback. It lifts the loading cover on success and on either failure.
  const auto uncover = [](const auto&...) { Core().isGlobalLoading(false); };
  const auto found = [=, this](const GetAccountInfoResult& account) {
    const auto invite = [=, this] {
      uncover();
      // The map is keyed by id, so a name is found by going through it. Each known group with that
      // name sends an invitation, and an unknown name sends none.
      for (const auto& [id, name] : GroupNameById) {
        if (name == club_name) InviteToGroup(id, account.AccountInfo.TitleInfo.TitlePlayerAccount);
      }
    };
    Test_ListGorup(invite, uncover);
  };
  Core().isGlobalLoading(true);
  PlayFabClientAPI::GetAccountInfo({.PlayFabId = test_account_id_}, found, uncover);
}

std::optional<EntityKey> PlayfabClansService::Test_GetSelfEntity() const {
  if (Login) return Login->EntityToken.Entity;
  Log::Info("login result null");
  return std::nullopt;
}

void PlayfabClansService::Remember(const EntityKey& member, const GroupWithName& group) {
  // Indexing overwrites, so a renamed group gets its new name, while the set ignores a pair it
  // already holds.
  GroupNameById[group.Group.Id] = group.GroupName;
  EntityGroupPairs.emplace(member.Id, group.Group.Id);
}

}  // namespace dicehaven
