/*
 * Settles who has won a match and marks that seat. Offline, a change of `PositionX` has the board
 * judged here, and a won round is written to the room before the winner is declared. A result may
 * also arrive ready-made as a room property. Both ways end in `DeclareWinner`, which moves the
 * `Winner` flag.
 */
#include "match/flow/scoring.h"

#include "base/log.h"
#include "match/board/backgammon_service.h"
#include "match/flow/flow_features.h"
#include "match/flow/seats.h"
#include "match/match_room.h"
#include "match/match_systems.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace {

struct WriteRoomPropertiesForWinnerAsMasterPlayerSystem final : GameReactiveSystem {
  explicit WriteRoomPropertiesForWinnerAsMasterPlayerSystem(Contexts& contexts)
      : GameReactiveSystem(contexts, Added(GameMatcher::PositionX)) {}
  bool Filter(const GameEntity&) const override { return DizozezaMirror::IsOffline(); }
  void ExecuteBatch(Batch<GameEntity>) override {
    const auto result = ResultOnBoard(BackgammonSerivce::instance->board);
    const PropertyTable& room = DizozezaMirror::RoomProperties();
    const std::string round = room.Get(RoomKeys::kLastPlayedRound);
    const std::string finished = room.Get(RoomKeys::kLastFinishedRound);
    Log::Warning("WIN 1");
    if (!result) return;
    Log::Warning("WIN {}: {}, {}", result->winner == Seat::One ? 2 : 3, finished.empty() ? "0" : finished, round);
    // Checkers may go on changing position on a board that is already won. Once the write below
    // shows in the properties, both rounds read the same, say "3" and "3", and later batches stop
    // here.
    if (round == finished) return;
    Log::Warning("win flow, lastPlayedRound: {}, LastFinishedRound: {}", round, finished.empty() ? "0" : finished);

    DizozezaMirror::WriteRoomProperties({{RoomKeys::kGameState, std::string(RoundStateText(RoundState::Finished))},
                                         {RoomKeys::kLastFinishedRound, round}});
    DeclareWinner(*result);
  }
};

struct CreateWinnerFromServerSideSystem final : RoomPropertySystem {
  explicit CreateWinnerFromServerSideSystem(Contexts& contexts)
      : RoomPropertySystem(contexts, RoomKeys::kServerSideWinner) {}
  void OnValue(const std::string& value) override {
    // "0" means that there is no winner, so it is passed over quietly, while other text that does
    // not parse is logged.
    if (value == "0") return;
    const auto result = MatchResult::Parse(value);
    result ? DeclareWinner(*result) : LogMalformed(value);
  }
};

}  // namespace

void DeclareWinner(const MatchResult& result) {
  const GameEntityRef winner = PlayerAt(result.winner);
  if (!winner || winner->isWinner()) return;
  // The flag sits on one entity at a time, so the former holder loses it before the new winner
  // gets it.
  if (Game().isWinner()) Game().winnerEntity()->isWinner(false);
  winner->isWinner(true);
  winner->ReplaceWinType(result.type);
}

BackgammonScoringFeature::BackgammonScoringFeature(Contexts& contexts) : Feature("ScoringFeature") {
  Add<WriteRoomPropertiesForWinnerAsMasterPlayerSystem>(contexts);
  Add<CreateWinnerFromServerSideSystem>(contexts);
}

}  // namespace dicehaven
