#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "protocol/turn_clock.h"
#include "rooms/room_records.h"
#include "rules/board.h"
#include "rules/die.h"
#include "server/rooms/play_check.h"
#include "server/rooms/seat_clocks.h"

namespace dicehaven::server {

// Removes from a player's write what only the server, or only somebody else, may say. Returns why, when it does.
std::string StrikeForbiddenKeys(PropertyTable& changes, std::string_view writer_id);

// Who wrote, as the room knows them.
struct Writer {
  std::optional<Seat> seat;  // none for a spectator
  bool is_master = false;
};

// What becomes of one write.
struct Ruling {
  // Why it is refused; empty when it is not. A refused write is stored nowhere.
  std::string refusal;
  // What to store and echo in its place: the write itself, or with the server's dice.
  PropertyTable stored;
  // What the server writes after it, which is usually nothing.
  PropertyTable verdict;
  // A round has opened: the last one's end is to be struck from the room.
  bool opens_round = false;
  // The round's play has begun, and its first turn is due.
  bool begins_play = false;
};

// The referee of one room. It follows the rounds, holds the board, the roll and the clocks, and judges every write of
// the keys that decide a match: the board, the dice, the turn, the game's state, a round's start and the seats of the
// computer. It declares each round's result once, from its own board and clocks.
class Referee {
 public:
  struct Options {
    // For tests, which choose them: the dice, boards and turns that a client writes are kept unchecked.
    bool test_moves = false;
    Seconds grace{2};  // For what is on the wire when a clock runs out.
    std::vector<int> turbo_tables;
  };

  Referee() = default;
  explicit Referee(Options options) : options_(options) {}

  Ruling Judge(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes, RandomSource& random,
               Clock::time_point now);
  // Between two people the server draws the first turn. Nothing when it is not due.
  PropertyTable DrawFirstTurn(const QnmRoom_Server& room, RandomSource& random, Clock::time_point now);
  // A message between the members: rematches and the doubling cube.
  // Against the computer the master's game tells of its answer.
  void Hear(const QnmRoom_Server& room, const Writer& sender, int op_code, std::string_view text,
            Clock::time_point now);

  // The clock of the seat on turn, as a game that comes back to the match is told it; nothing while no turn runs.
  std::optional<TurnClock> ClockOnTurn(Clock::time_point now) const;
  // When the server must look at the clocks again; nothing while no clock runs.
  std::optional<Clock::time_point> NextLook() const;
  // The result when the running clock is out, with the grace. Nothing otherwise.
  PropertyTable LookAtClocks(const QnmRoom_Server& room, Clock::time_point now);
  // The seat stayed away too long.
  PropertyTable Abandon(const QnmRoom_Server& room, Seat seat);

  bool RoundIsOpen() const { return phase_ == Phase::Opened || phase_ == Phase::Playing; }
  // The seat that gave up the latest round or ran out of time in it, if one did.
  std::optional<Seat> Forfeiter() const { return forfeiter_; }
  const SeatClocks& Clocks() const { return clocks_; }

 private:
  enum class Phase { Idle, Opened, Playing, Over };
  // One position of the turn: the board and the dice used to reach it.
  struct Step {
    Board board;
    DiceSet used = 0;
  };

  Ruling GiveUp(const QnmRoom_Server& room, Seat seat, const PropertyTable& changes);
  std::string JudgeOutsideRound(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes,
                                Ruling& ruling);
  std::string JudgeOpening(const Writer& writer, const PropertyTable& changes, Ruling& ruling);
  std::string JudgeInPlay(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes,
                          RandomSource& random, Clock::time_point now, Ruling& ruling);
  std::string JudgeRoll(const PropertyTable& changes, RandomSource& random, Ruling& ruling);
  std::string JudgeMove(const PropertyTable& changes);
  std::string JudgeTurn(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes,
                        Clock::time_point now, Ruling& ruling);
  std::string JudgeClaim(const QnmRoom_Server& room, Clock::time_point now, Ruling& ruling);
  std::string TakeBoardAsWritten(const PropertyTable& changes);
  std::string ActsForTurn(const QnmRoom_Server& room, const Writer& writer) const;
  bool Answers(const QnmRoom_Server& room, const Writer& sender) const;

  void OpenRound();
  bool MayOpenAgain(const QnmRoom_Server& room, const PropertyTable& changes) const;
  void StartTurn(const QnmRoom_Server& room, Seat seat, Clock::time_point now);
  void NoteHeldClocks(const PropertyTable& changes, Clock::time_point now);
  // The round is lost by the one who gave it up, if one did, else by `loser`.
  PropertyTable Forfeit(const QnmRoom_Server& room, Seat loser, bool says_finished = true);
  PropertyTable Declare(const std::string& result, bool says_finished = true);
  std::optional<Seat> RunningSeat() const;
  std::optional<Clock::time_point> RunsOutAt() const;

  Options options_;
  Phase phase_ = Phase::Idle;
  std::optional<Seat> forfeiter_;
  // Of the round in play.
  Board board_ = Board::Opening();
  std::optional<Seat> turn_;
  std::optional<Roll> roll_;
  Roll dice_;                // as the room holds them
  std::vector<Step> steps_;  // from the turn's start to the latest position
  SeatClocks clocks_;
  // A double that waits for its answer, and until when.
  std::optional<Seat> answerer_;
  Clock::time_point answer_due_;
  // A rematch that each side has asked for or accepted.
  std::optional<Seat> rematch_asked_by_;
  bool rematch_agreed_ = false;
};

}  // namespace dicehaven::server
