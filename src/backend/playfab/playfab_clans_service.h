#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/view.h"
#include "wire/playfab_records.h"

namespace dicehaven {

// PlayFab's groups, and what this run has learnt about them. Every call needs a PlayFab login; failures are only
// logged.
class PlayfabClansService final : public Service<PlayfabClansService> {
 public:
  // Learns the groups that `member` is in.
  void UpdateGroups(const EntityKey& member, OnResult<> done = {}, OnResult<> failed = {});
  void CreateGroup(const std::string& name, const EntityKey& founder);
  void DeleteGroup(const std::string& group_id);
  void InviteToGroup(const std::string& group_id, const EntityKey& guest);
  void AcceptInvitation(const std::string& group_id, const EntityKey& guest);
  // The application is accepted at once.
  void ApplyToGroup(const std::string& group_id, const EntityKey& applicant);
  void KickMember(const std::string& group_id, const EntityKey& member);
  void JoinTheChatRoom();

  // For trying a title out by hand.
  void Test_ListGorup(OnResult<> done = {}, OnResult<> failed = {});
  void Test_CreateGroup();
  void Test_InviteToClub(const std::string& club_name);
  std::optional<EntityKey> Test_GetSelfEntity() const;

  // The last successful PlayFab login.
  std::optional<LoginResult> Login;
  // Pairs of a member's id and a group's id.
  std::set<std::pair<std::string, std::string>> EntityGroupPairs;
  TextMap GroupNameById;

 private:
  void Remember(const EntityKey& member, const GroupWithName& group);

  const std::string chat_room_group_id_ = Field("chatRoomGroupId");
  const std::string test_account_id_ = Field("testAccountId");
};

// The place in the scene for PlayFab's parties. The game has none, so it offers nothing.
class PlayfabPartyService final : public View {};

}  // namespace dicehaven
