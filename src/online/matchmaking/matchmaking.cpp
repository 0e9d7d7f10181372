#include "online/matchmaking/matchmaking.h"

#include "app/game_controller.h"
#include "base/numbers.h"
#include "engine/net/network.h"
#include "engine/prefs.h"
#include "kit/windows/global_pop_up.h"
#include "match/board/backgammon_service.h"
#include "match/flow/board_data.h"
#include "match/flow/clocks.h"
#include "match/match_systems.h"
#include "net/client/net_texts.h"
#include "net/client/room_client.h"
#include "online/matchmaking/matchmaking_views.h"
#include "online/reconnect/ping_exchange.h"
#include "online/reconnect/reconnect.h"
#include "protocol/key_codes.h"

namespace dicehaven {
namespace {

// Two sides, and two who watch.
constexpr int kRoomSize = 4;
// An invited friend waits 30 s for the inviter's room; a join that set out in time has arrived after a few more.
constexpr float kFriendsRoomWaitSeconds = 35;

bool IsIn(const GameContext& game, GameState state) { return game.hasGameState() && game.gameState().State == state; }
bool IsSearching(const GameContext& game) { return IsIn(game, GameState::RandomMatchMaking); }

// What a room must have for this player to sit down in it.
PropertyTable SearchTerms(const TableValues& table) {
  return {{RoomKeys::kGameVariant, DizozezaMirror::AppSettings().AppVersion + (table.TurboMode ? "Turbo" : "")},
          {RoomKeys::kMainGame, kGameName},
          {RoomKeys::kJoinable, "1"}};
}

bool IsFriendsTable(const CoreContext& core) {
  return core.currentBoard().value.MySubGameMode == TableValues::SubGameMode::Friends;
}

RoomOptions NewRoom(const CoreContext& core) {
  const TableValues& table = core.currentBoard().value;
  RoomOptions room = RoomOptions::WithRandomName();
  room.MaxPlayer = kRoomSize;
  // Until its creator is seated.
  room.IsVisible = false;
  room.CustomRoomProperties = SearchTerms(table);
  room.CustomRoomProperties.Merge({{RoomKeys::kStartingTime, QnDateTime::Now().ToNewString()},
                                   {RoomKeys::kTableId, std::to_string(table.Id)},
                                   {RoomKeys::kCreatorMmr, std::to_string(core.mMR().value)}});
  // An invited friend's room goes by the invitation's name, and no random join ever matches it.
  if (core.hasCreatingGameFromFriendsSection() && IsFriendsTable(core)) {
    room.Name = core.creatingGameFromFriendsSection().roomName;
    room.CustomRoomProperties.Set(RoomKeys::kJoinable, "0");
  }
  room.CustomPropertiesForLobby.clear();
  for (const auto& [key, value] : room.CustomRoomProperties) room.CustomPropertiesForLobby.push_back(key);
  return room;
}

void EndSearchAfterACut() {
  MultiPlayerView::instance->OnExitMatchMakingClicked();
  ShowPopUp(net_texts::kServerUnreachable, 3, Rgba::Red());
}

class AuthenticateToMasterServerSystem final : public GameReactiveSystem {
 public:
  AuthenticateToMasterServerSystem(Contexts& contexts, MatchSearch& search)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnAuthenticateToMasterClicked)), search_(search) {}

 private:
  void ExecuteBatch(Batch<GameEntity>) override {
    // A new rival starts a new series of rematches.
    if (game.hasP1WonMatches()) game.RemoveP1WonMatches();
    if (game.hasP2WonMatches()) game.RemoveP2WonMatches();

    if (Prefs::HasKey("GameInProgress")) return game.CreateEntity().isYouLeftGameInProgress(true);
    if (core.currentBoard().value.IsOnline() && core.isInterstitialProcessing() &&
        !GameController::instance->DebugMode) {
      return ShowPopUp(net_texts::kAdInProgress, 5, Rgba::Red());
    }
    search_ = {};
    game.ReplaceGameState(GameState::RandomMatchMaking);
    DizozezaMirror::ConnectToTheMaster("mirror multi player service", true);
  }

  MatchSearch& search_;
};

class JoinRandomRoomWithDizozezaConnectedEventSystem final : public GameReactiveSystem {
 public:
  JoinRandomRoomWithDizozezaConnectedEventSystem(Contexts& contexts, const MatchSearch& search)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnConnectedToMaster)), search_(search) {}

 private:
  bool Filter(const GameEntity& report) const override { return report.isOnQnConnectedToMaster() && IsSearching(game); }
  void Execute(GameEntity&) override {
    if (search_.asking_again) return DizozezaMirror::JoinRoom(search_.room);
    const bool invited = core.hasJoiningGameFromFriendsSection() && IsFriendsTable(core);
    if (invited) return DizozezaMirror::JoinRoom(core.joiningGameFromFriendsSection().roomName);
    const bool inviting = core.hasCreatingGameFromFriendsSection() && IsFriendsTable(core);
    if (BackgammonSerivce::instance->FastBotMatchmaking || inviting) return DizozezaMirror::CreateRoom(NewRoom(core));
    DizozezaMirror::JoinRandomRoom(SearchTerms(core.currentBoard().value));
  }

  const MatchSearch& search_;
};

// The inviter's room is gone: the invitation has come to nothing.
class EndInvitationWithJoinRoomFailedSystem final : public GameReactiveSystem {
 public:
  EndInvitationWithJoinRoomFailedSystem(Contexts& contexts, const MatchSearch& search)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnJoinRoomFailed)), search_(search) {}

 private:
  // A room asked for again after a cut ends the search in the way of a cut.
  bool Filter(const GameEntity&) const override {
    return IsSearching(game) && core.hasJoiningGameFromFriendsSection() && !search_.asked_again;
  }
  void Execute(GameEntity&) override { core.CreateEntity().isFriendGameInvitationRequestTookTooLong(true); }

  const MatchSearch& search_;
};

// An invitation that ends before its room is reached, by a time-out or a failed join, ends the search it began.
class EndSearchWithFriendGameSectionRemovedSystem final : public CoreReactiveSystem {
 public:
  explicit EndSearchWithFriendGameSectionRemovedSystem(Contexts& contexts)
      : CoreReactiveSystem(contexts, Removed(CoreMatcher::CreatingGameFromFriendsSection),
                           Removed(CoreMatcher::JoiningGameFromFriendsSection)) {}

 private:
  bool Filter(const CoreEntity&) const override { return IsSearching(game) && !DizozezaMirror::InRoom(); }
  void ExecuteBatch(Batch<CoreEntity>) override { MultiPlayerView::instance->OnExitMatchMakingClicked(); }
};

class CreateRoomWithJoinRandomRoomFailedSystem final : public GameReactiveSystem {
 public:
  explicit CreateRoomWithJoinRandomRoomFailedSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnJoinRandomFailed)) {}

 private:
  bool Filter(const GameEntity&) const override { return IsSearching(game); }
  void Execute(GameEntity&) override { DizozezaMirror::CreateRoom(NewRoom(core)); }
};

// No random join finds an invitation's hidden room, so once the invited friend has stopped waiting for it, whoever
// still sits there alone waits for nobody: the search ends as the invitation does, with its time-out.
class EndLonelyWaitInFriendsRoomSystem final : public GameReactiveSystem {
 public:
  explicit EndLonelyWaitInFriendsRoomSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnJoinedRoom)) {}

 private:
  bool Filter(const GameEntity&) const override {
    return IsSearching(game) && IsFriendsTable(core) && DizozezaMirror::InRoom() &&
           DizozezaMirror::RoomProperties().Get(RoomKeys::kJoinable) == "0";
  }
  void Execute(GameEntity&) override {
    GameController::instance->DoActionWithDelay(kFriendsRoomWaitSeconds,
                                                [this, room = DizozezaMirror::CurrentRoom()->Name] {
                                                  const QnmRoom* now = DizozezaMirror::CurrentRoom();
                                                  if (!IsSearching(game) || !now || now->Name != room) return;
                                                  core.CreateEntity().isFriendGameInvitationRequestTookTooLong(true);
                                                  MultiPlayerView::instance->OnExitMatchMakingClicked();
                                                });
  }
};

// The player may have cancelled while the server's answer was on its way.
class LeaveRoomJoinedOnMenuSystem final : public GameReactiveSystem {
 public:
  explicit LeaveRoomJoinedOnMenuSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnJoinedRoom)) {}

 private:
  bool Filter(const GameEntity&) const override { return IsIn(game, GameState::OnMenu); }
  void Execute(GameEntity&) override {
    DizozezaMirror::LeaveRoom();
    game.CreateEntity().isResetGame(true);
  }
};

// The room opens the round with its start, and from then on holds a seat of the match for each player, though the
// game's own start comes a few seconds later and the room's word of the opening later still.
class NoteStartDuringTheSearchSystem final : public RoomPropertySystem {
 public:
  NoteStartDuringTheSearchSystem(Contexts& contexts, MatchSearch& search)
      : RoomPropertySystem(contexts, RoomKeys::kStart), search_(search) {}

 private:
  void OnValue(const std::string&) override { search_.begun = IsSearching(game); }

  MatchSearch& search_;
};

// Before the room's start there is no match to lose. After it the room keeps the seat, as it does for any match, and
// the offer to come back stands for it. The start may have been on its way when the connection went, and only the
// room can tell a start that was lost from one that never came: a search that sat in a room asks for it again, once,
// under the next connection.
class EndSearchWithDisconnectSystem final : public GameReactiveSystem {
 public:
  EndSearchWithDisconnectSystem(Contexts& contexts, MatchSearch& search)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnDisconnected)), search_(search) {}

 private:
  bool Filter(const GameEntity&) const override { return IsSearching(game); }
  void Execute(GameEntity&) override {
    if (std::exchange(search_.begun, false) && game.isSelf()) return game.ReplaceGameState(GameState::NormalGame);
    search_.asking_again = false;
    if (!search_.room.empty() && !std::exchange(search_.asked_again, true)) {
      search_.asking_again = true;
      return DizozezaMirror::ConnectToTheMaster("a search cut off in its room", false);
    }
    EndSearchAfterACut();
  }

  MatchSearch& search_;
};

// The room of the search, and, after a cut, what it answers when asked for again: no room, no match; a room that has
// begun the match has kept the seat, and the start that the cut kept from the game is heard now; a room that has not
// begun goes on with the search.
class FollowTheRoomOfTheSearchSystem final : public GameReactiveSystem {
 public:
  FollowTheRoomOfTheSearchSystem(Contexts& contexts, MatchSearch& search)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnJoinedRoom), Added(GameMatcher::OnQnJoinRoomFailed)),
        search_(search) {}

 private:
  bool Filter(const GameEntity&) const override { return IsSearching(game); }
  void Execute(GameEntity& event) override {
    const bool answers_the_cut = std::exchange(search_.asking_again, false);
    if (event.isOnQnJoinRoomFailed()) {
      if (answers_the_cut) EndSearchAfterACut();
      return;
    }
    if (!DizozezaMirror::InRoom()) return;
    search_.room = DizozezaMirror::CurrentRoom()->Name;
    if (!answers_the_cut || !DizozezaMirror::RoomProperties().Has(RoomKeys::kStart)) return;
    Log::Info("The room {} began the match while the connection was cut", search_.room);
    search_.start_heard_late = true;
    // As an echo would arrive, outside any system: every system of the start wakes to it, at once.
    Network::Post([] { Game().CreateEntity().AddOnQnRoomPropertiesUpdate(PropertyTable{{RoomKeys::kStart, "0"}}); });
  }

  MatchSearch& search_;
};

// The match has gone on in the room meanwhile, so once the game's start is made the room is read back, as after any
// rejoin.
class ReadBackTheRoomWithLateStartSystem final : public GameReactiveSystem {
 public:
  ReadBackTheRoomWithLateStartSystem(Contexts& contexts, MatchSearch& search)
      : GameReactiveSystem(contexts, Added(GameMatcher::StartGame)), search_(search) {}

 private:
  bool Filter(const GameEntity& start) const override { return start.isStartGame(); }
  void Execute(GameEntity&) override {
    if (std::exchange(search_.start_heard_late, false)) game.ReplaceReconnectState(ReconnectStateEnum::Reconnected);
  }

  MatchSearch& search_;
};

class ShowOpponentWithStartSystem final : public GameReactiveSystem {
 public:
  explicit ShowOpponentWithStartSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::OnQnRoomPropertiesUpdate)) {}

 private:
  bool Filter(const GameEntity& update) const override {
    return update.hasOnQnRoomPropertiesUpdate() && !IsIn(game, GameState::OnMenu);
  }
  void Execute(GameEntity& update) override {
    const PropertyTable& changes = update.onQnRoomPropertiesUpdate().propertiesThatChanged;
    const std::optional<float> seconds = ParseFloat(changes.Get(RoomKeys::kStart));
    if (!seconds) return;
    MatchMakingAnimatorMono_Rw::instance->ShowAnimationAndStartGame(*seconds);
    MultiPlayerView::instance->OnOpponentFound();
  }
};

}  // namespace

BackgammonMirrorFeatures::BackgammonMirrorFeatures(Contexts& contexts) : Feature("MirrorFeatures") {
  Add<AuthenticateToMasterServerSystem>(contexts, search_);
  Add<JoinRandomRoomWithDizozezaConnectedEventSystem>(contexts, search_);
  Add<CreateRoomWithJoinRandomRoomFailedSystem>(contexts);
  Add<EndInvitationWithJoinRoomFailedSystem>(contexts, search_);
  Add<EndSearchWithFriendGameSectionRemovedSystem>(contexts);
  Add<EndLonelyWaitInFriendsRoomSystem>(contexts);
  Add<LeaveRoomJoinedOnMenuSystem>(contexts);
  Add<NoteStartDuringTheSearchSystem>(contexts, search_);
  Add<EndSearchWithDisconnectSystem>(contexts, search_);
  Add<FollowTheRoomOfTheSearchSystem>(contexts, search_);
  Add<ReadBackTheRoomWithLateStartSystem>(contexts, search_);
  Add<ShowOpponentWithStartSystem>(contexts);

  Add<ProcessManualDisconnectSystem>(contexts);
  Add<DisconnectAndReconnecFeature>(contexts);
  Add<PingExchangeFeature>(contexts);
}

}  // namespace dicehaven
