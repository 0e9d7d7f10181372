#pragma once

#include "protocol/op_codes.h"

namespace dicehaven {

// Only a round being played and one that is over are the room's too, which says them in its own words.
enum class GameState { NormalGame, OnMenu, GameFinished, RandomMatchMaking, FriendsMatchMaking };
constexpr GameState GameStateOf(RoundState round) {
  return round == RoundState::Finished ? GameState::GameFinished : GameState::NormalGame;
}

// Who plays a seat; `None` while it is empty.
enum class PlayerController { Player, Bot, Spectator, None };
enum class PlayerConnectionState { Connected, Disconnected };
// The side of the screen on which a seat's panel stands; `Bot` is the bottom.
enum class PlayerSitPosition { Bot, Left, Top, Right };
enum class TimerStateEnum { GameNotStarted, NormalTurnTime, ExtraTime, WaitingForKick };

enum class RematchButtonType { Request, Accept, Decline };
enum class RematchState { RequestSent, RequestReceived, RequestAccepted };
enum class EligibilityForRematchRemovedCause {
  Coin,
  Ticket,
  OpLeft,
  // The rival has left the room of the finished match, so nobody is there to answer.
  OpLeftScoreScreen,
  Declined,
  TimeOut,
  DeclinedSelf,
  ManualLeaving,
  GameStart
};

}  // namespace dicehaven
