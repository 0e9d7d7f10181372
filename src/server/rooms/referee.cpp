#include "server/rooms/referee.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "protocol/op_codes.h"
#include "rules/result.h"

namespace dicehaven::server {
namespace {

bool Says(const PropertyTable& table, RoundState state) {
  return ReadRoundState(table.Get(RoomKeys::kGameState)) == state;
}

std::string FinishedText() { return std::string(RoundStateText(RoundState::Finished)); }

// The keys that decide a match. Others pass as the players write them.
bool IsJudged(std::string_view key) {
  static const std::string judged[] = {
      RoomKeys::kBoardData,      RoomKeys::kTurn,   RoomKeys::kGameState, RoomKeys::kStart,  RoomKeys::kBotData,
      RoomKeys::kFakePlayerData, RoomKeys::Dice(1), RoomKeys::Dice(2),    RoomKeys::Dice(3), RoomKeys::Dice(4)};
  return std::ranges::find(judged, key) != std::end(judged);
}

bool HasDice(const PropertyTable& changes) {
  for (int id = 1; id <= kDiceCount; ++id) {
    if (changes.Has(RoomKeys::Dice(id))) return true;
  }
  return false;
}

// The stored dice with the written ones over them; nothing when one does not read.
std::optional<Roll> MergedDice(const Roll& stored, const PropertyTable& changes) {
  Roll dice = stored;
  for (int id = 1; id <= kDiceCount; ++id) {
    const std::string* text = changes.Find(RoomKeys::Dice(id));
    if (!text) continue;
    const std::optional<Die> die = Die::Parse(*text);
    if (!die) return std::nullopt;
    dice[id] = *die;
  }
  return dice;
}

bool KeepsNumbers(const Roll& roll, const Roll& dice) {
  for (int id = 1; id <= kDiceCount; ++id) {
    if (dice[id].number != roll[id].number) return false;
  }
  return true;
}

bool IsCleared(const PropertyTable& changes) {
  for (int id = 1; id <= kDiceCount; ++id) {
    const std::string* text = changes.Find(RoomKeys::Dice(id));
    if (text && Die::Parse(*text) != Die{}) return false;
  }
  return true;
}

// A roll as a client would write it: two numbers, and the extra moves of a double.
std::optional<Roll> WrittenRoll(const PropertyTable& changes) {
  const std::optional<Roll> dice = MergedDice(Roll(), changes);
  if (!dice || !(*dice)[1].available || !(*dice)[2].available) return std::nullopt;
  const Roll roll((*dice)[1].number, (*dice)[2].number);
  return KeepsNumbers(roll, *dice) ? std::optional(roll) : std::nullopt;
}

PropertyTable DiceProperties(const Roll& roll) {
  PropertyTable properties;
  for (int id = 1; id <= kDiceCount; ++id) properties.Set(RoomKeys::Dice(id), roll[id].ToString());
  return properties;
}

bool HasComputer(const QnmRoom_Server& room, Seat seat) {
  return std::ranges::count(room.ComputerSeats(), SeatId(seat)) > 0;
}

Clock::duration Ticks(Seconds seconds) { return std::chrono::duration_cast<Clock::duration>(seconds); }

// Rounded up, so that a game that counts them down never declares a loss before the server's clock has run out.
int WholeSeconds(Seconds seconds) { return static_cast<int>(std::ceil(seconds.count())); }

}  // namespace

std::string StrikeForbiddenKeys(PropertyTable& changes, std::string_view writer_id) {
  std::string reason;
  if (changes.Has(RoomKeys::kServerSideWinner)) reason = "only the server declares the winner";
  changes.Remove(RoomKeys::kServerSideWinner);
  if (changes.Has(RoomKeys::kManualDc) && changes.Get(RoomKeys::kManualDc) != writer_id) {
    reason = "a player gives up only for itself";
    changes.Remove(RoomKeys::kManualDc);
  }
  return reason;
}

Ruling Referee::Judge(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes,
                      RandomSource& random, Clock::time_point now) {
  Ruling ruling{.stored = changes};
  if (RoundIsOpen() && changes.Has(RoomKeys::kManualDc) && writer.seat) return GiveUp(room, *writer.seat, changes);
  // Who writes that the game is over once it is says nothing new.
  const bool judged = std::ranges::any_of(changes, [&](const PropertyTable::Entry& entry) {
    return IsJudged(entry.first) &&
           !(entry.first == RoomKeys::kGameState && ReadRoundState(entry.second) == RoundState::Finished &&
             Says(room.customProperties(), RoundState::Finished));
  });
  if (judged) {
    switch (phase_) {
      case Phase::Idle:
      case Phase::Over: ruling.refusal = JudgeOutsideRound(room, writer, changes, ruling); break;
      case Phase::Opened: ruling.refusal = JudgeOpening(writer, changes, ruling); break;
      case Phase::Playing: ruling.refusal = JudgeInPlay(room, writer, changes, random, now, ruling); break;
    }
    if (!ruling.refusal.empty()) return {.refusal = ruling.refusal};
  }
  if (RoundIsOpen()) NoteHeldClocks(changes, now);
  return ruling;
}

// Anyone may give up, and so decides the round; what else the write says about it counts for nothing. The result
// comes when a game says that the round is over, or when the clock or the rejoin window would end it.
Ruling Referee::GiveUp(const QnmRoom_Server& room, Seat seat, const PropertyTable& changes) {
  Ruling ruling;
  for (const PropertyTable::Entry& entry : changes) {
    if (!IsJudged(entry.first)) ruling.stored.Set(entry.first, entry.second);
  }
  if (!forfeiter_) forfeiter_ = seat;
  if (Says(changes, RoundState::Finished)) {
    ruling.stored.Set(RoomKeys::kGameState, FinishedText());
    ruling.verdict = Forfeit(room, seat, false);
  }
  return ruling;
}

// Between rounds only the master writes, and only the start of the next round or the seats of the computer.
std::string Referee::JudgeOutsideRound(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes,
                                       Ruling& ruling) {
  // The game clears the dice after the move that ends a round.
  const bool only_dice = std::ranges::none_of(
      changes, [](const auto& entry) { return IsJudged(entry.first) && !entry.first.starts_with("Dice"); });
  if (only_dice && IsCleared(changes) && writer.seat) return "";
  if (!writer.is_master) return "only the master starts a round";
  const bool seats_change = changes.Has(RoomKeys::kBotData) || changes.Has(RoomKeys::kFakePlayerData);
  if (seats_change && phase_ != Phase::Idle) return "the seats of the computer are given before the first round";
  for (const PropertyTable::Entry& entry : changes) {
    const std::string_view key = entry.first;
    const bool allowed = key == RoomKeys::kStart || key == RoomKeys::kBotData || key == RoomKeys::kFakePlayerData;
    if (IsJudged(key) && !allowed) return fmt::format("\"{}\" is written outside a round", key);
  }
  if (phase_ == Phase::Over && !MayOpenAgain(room, changes)) return "no rematch was agreed";
  if (changes.Has(RoomKeys::kStart)) {
    OpenRound();
    ruling.opens_round = true;
  }
  return "";
}

// After a round, the next starts at a rematch: between people only once both have agreed, and against the computer
// when the master says so, since it answers for the computer.
bool Referee::MayOpenAgain(const QnmRoom_Server& room, const PropertyTable& changes) const {
  const bool agreed = rematch_agreed_ || !room.ComputerSeats().empty();
  const bool rematch = changes.Has(RoomKeys::kRematch) || room.customProperties().Has(RoomKeys::kRematch);
  // "Rematch" itself passes as it is written; the start that follows it is what opens the round.
  return agreed && rematch;
}

void Referee::OpenRound() {
  const Options options = options_;
  *this = Referee(options);
  phase_ = Phase::Opened;
}

// The master lays out the opening and says that play begins.
std::string Referee::JudgeOpening(const Writer& writer, const PropertyTable& changes, Ruling& ruling) {
  if (!writer.is_master) return "only the master lays out the board";
  if (!Says(changes, RoundState::Playing)) return "the round has not begun";
  const std::optional<Board> board = Board::Parse(changes.Get(RoomKeys::kBoardData));
  if (!board || !SamePosition(*board, Board::Opening())) return "a round begins from the opening";
  if (!IsCleared(changes)) return "a round begins with no dice";
  for (const PropertyTable::Entry& entry : changes) {
    const bool allowed = entry.first == RoomKeys::kBoardData || entry.first == RoomKeys::kGameState || HasDice({entry});
    if (IsJudged(entry.first) && !allowed) return fmt::format("\"{}\" is written before the first turn", entry.first);
  }
  board_ = *board;
  dice_ = Roll();
  phase_ = Phase::Playing;
  ruling.begins_play = true;
  return "";
}

std::string Referee::JudgeInPlay(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes,
                                 RandomSource& random, Clock::time_point now, Ruling& ruling) {
  for (const char* key : {RoomKeys::kStart, RoomKeys::kBotData, RoomKeys::kFakePlayerData}) {
    if (changes.Has(key)) return fmt::format("\"{}\" is written in the middle of a round", key);
  }
  if (changes.Has(RoomKeys::kGameState)) {
    if (!Says(changes, RoundState::Finished)) return "the round has begun already";
    if (changes.size() > 1 && (changes.Has(RoomKeys::kBoardData) || changes.Has(RoomKeys::kTurn) || HasDice(changes)))
      return "the end of a round comes alone";
    return JudgeClaim(room, now, ruling);
  }
  if (changes.Has(RoomKeys::kTurn)) return JudgeTurn(room, writer, changes, now, ruling);
  // A test sets up its position from either seat.
  const bool set_up = options_.test_moves && writer.seat && changes.Has(RoomKeys::kBoardData);
  if (std::string refusal = ActsForTurn(room, writer); !refusal.empty() && !set_up) return refusal;
  if (!changes.Has(RoomKeys::kBoardData)) return roll_ ? "a turn has one roll" : JudgeRoll(changes, random, ruling);
  if (!roll_ && !options_.test_moves) return "no dice are rolled";
  if (std::string refusal = roll_ ? JudgeMove(changes) : TakeBoardAsWritten(changes); !refusal.empty()) return refusal;
  if (const std::optional<MatchResult> result = ResultOnBoard(board_)) ruling.verdict = Declare(result->ToString());
  return "";
}

// The seat on turn writes for itself, and the master for the computer.
std::string Referee::ActsForTurn(const QnmRoom_Server& room, const Writer& writer) const {
  if (!turn_) return "no turn is given yet";
  if (HasComputer(room, *turn_)) return writer.is_master ? "" : "only the master plays for the computer";
  return writer.seat == turn_ ? "" : fmt::format("it is the turn of seat {}", SeatId(*turn_));
}

std::string Referee::JudgeRoll(const PropertyTable& changes, RandomSource& random, Ruling& ruling) {
  const std::optional<Roll> written = WrittenRoll(changes);
  if (!written) return "a roll is two dice of 1 to 6";
  roll_ = options_.test_moves ? *written : DrawRoll(random);
  dice_ = *roll_;
  steps_ = {{board_, 0}};
  ruling.stored.Merge(DiceProperties(*roll_));
  return "";
}

// The new position must follow from one of this turn's, by the dice that it marks used beyond that one's.
std::string Referee::JudgeMove(const PropertyTable& changes) {
  const std::optional<Board> board = Board::Parse(changes.Get(RoomKeys::kBoardData));
  if (!board) return "the board does not read";
  const std::optional<Roll> dice = MergedDice(dice_, changes);
  if (!dice || !KeepsNumbers(*roll_, *dice)) return "a die does not match the roll";
  const DiceSet used = UsedDice(*dice);
  for (size_t i = steps_.size(); i-- > 0;) {
    const Step& earlier = steps_[i];
    if ((earlier.used & used) != earlier.used) continue;
    if (!options_.test_moves &&
        !Reaches(earlier.board, *turn_, *roll_, static_cast<DiceSet>(used & ~earlier.used), *board))
      continue;
    // Taking moves back returns to a position of the turn; anything else goes one further from there.
    const bool goes_on = earlier.used != used;
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(i) + 1, steps_.end());
    if (goes_on) steps_.push_back({*board, used});
    board_ = *board;
    dice_ = *dice;
    return "";
  }
  return "the board cannot be reached with these dice";
}

// A test may set up any position.
std::string Referee::TakeBoardAsWritten(const PropertyTable& changes) {
  const std::optional<Board> board = Board::Parse(changes.Get(RoomKeys::kBoardData));
  if (!board) return "the board does not read";
  board_ = *board;
  return "";
}

// The turn passes from the seat on turn once its roll is spent or cannot be played, and the first turn of a match
// against the computer is the master's to give.
std::string Referee::JudgeTurn(const QnmRoom_Server& room, const Writer& writer, const PropertyTable& changes,
                               Clock::time_point now, Ruling& ruling) {
  const std::optional<Seat> seat = SeatWithId(ParseInt(changes.Get(RoomKeys::kTurn)).value_or(0));
  if (!seat) return "the turn names no seat";
  if (changes.Has(RoomKeys::kBoardData)) return "a turn passes without a move";
  if (!IsCleared(changes)) return "the dice are cleared when the turn passes";
  if (!turn_) {
    if (room.ComputerSeats().empty()) return "the server draws the first turn";
    if (!writer.is_master) return "only the master gives the first turn";
  } else {
    if (std::string refusal = ActsForTurn(room, writer); !refusal.empty()) return refusal;
    if (*seat == *turn_) return "the turn passes to the rival";
    if (!roll_ && !options_.test_moves) return "the turn passes after the roll";
    if (roll_ && CanPlayOn(board_, *turn_, dice_) && !options_.test_moves) return "a die can still be played";
  }
  StartTurn(room, *seat, now);
  ruling.stored.Merge(DiceProperties(Roll()));
  return "";
}

// A client whose clock has run out says so, and the server's own clock must agree.
std::string Referee::JudgeClaim(const QnmRoom_Server& room, Clock::time_point now, Ruling& ruling) {
  if (forfeiter_) {
    ruling.verdict = Forfeit(room, *forfeiter_, false);
    return "";
  }
  const std::optional<Seat> seat = RunningSeat();
  const std::optional<Clock::time_point> out = RunsOutAt();
  const bool runs = !out || now + Ticks(options_.grace) < *out;
  // Against the computer, whose answers the master gives, the master's game settles it, and the server declares no
  // winner; between people the server's clock must agree.
  if (seat && runs && !room.ComputerSeats().empty()) {
    phase_ = Phase::Over;
    return "";
  }
  if (!seat) return "no clock runs";
  if (runs) return fmt::format("the clock of seat {} still runs", SeatId(*seat));
  ruling.verdict = Forfeit(room, *seat, false);
  return "";
}

PropertyTable Referee::DrawFirstTurn(const QnmRoom_Server& room, RandomSource& random, Clock::time_point now) {
  if (phase_ != Phase::Playing || turn_ || !room.ComputerSeats().empty()) return {};
  const Seat seat = random.Pick(kSeats);
  StartTurn(room, seat, now);
  return {{RoomKeys::kTurn, std::to_string(SeatId(seat))}};
}

void Referee::Hear(const QnmRoom_Server& room, const Writer& sender, int op_code, std::string_view text,
                   Clock::time_point now) {
  if (!sender.seat) return;
  const Seat seat = *sender.seat;
  if (phase_ == Phase::Over && op_code == OpCodes::RequestRematch) rematch_asked_by_ = seat;
  if (phase_ == Phase::Over && op_code == OpCodes::AcceptedRematch && rematch_asked_by_ == Rival(seat)) {
    rematch_agreed_ = true;
  }
  if (phase_ != Phase::Playing || op_code != OpCodes::Bet || !turn_) return;
  const std::optional<CubeWord> word = ReadCubeWord(text);
  if (!word) return;
  // The doubler's clock waits for the answer, which has a turn's time of its own.
  if (*word == CubeWord::Offer) {
    if (seat != *turn_ || roll_ || answerer_) return;
    clocks_.Hold(now);
    answerer_ = Rival(seat);
    answer_due_ = now + Ticks(SeatClocks::kTurnTime);
  } else if (Answers(room, sender)) {
    answerer_.reset();
    if (*word == CubeWord::Take) clocks_.Start(*turn_, SeatClocks::kTurnTime, now);
  }
}

// The doubled seat answers for itself, and the master for the computer.
bool Referee::Answers(const QnmRoom_Server& room, const Writer& sender) const {
  if (!answerer_) return false;
  return HasComputer(room, *answerer_) ? sender.is_master : sender.seat == answerer_;
}

std::optional<TurnClock> Referee::ClockOnTurn(Clock::time_point now) const {
  if (phase_ != Phase::Playing || !turn_ || clocks_.Running() != turn_) return std::nullopt;
  const Seconds turn_time = clocks_.TurnTimeLeft(now);
  TurnClock clock{.in_reserve = turn_time <= Seconds{}};
  clock.seconds = WholeSeconds(clock.in_reserve ? clocks_.ReserveLeft(*turn_, now) : turn_time);
  for (const Seat seat : kSeats) clock.reserves[SeatId(seat) - 1] = WholeSeconds(clocks_.ReserveLeft(seat, now));
  return clock;
}

std::optional<Clock::time_point> Referee::NextLook() const {
  const std::optional<Clock::time_point> out = RunsOutAt();
  if (phase_ != Phase::Playing || !out) return std::nullopt;
  return *out + Ticks(options_.grace);
}

PropertyTable Referee::LookAtClocks(const QnmRoom_Server& room, Clock::time_point now) {
  const std::optional<Clock::time_point> look = NextLook();
  if (!look || now < *look) return {};
  return Forfeit(room, *RunningSeat());
}

PropertyTable Referee::Abandon(const QnmRoom_Server& room, Seat seat) {
  return RoundIsOpen() ? Forfeit(room, seat) : PropertyTable{};
}

void Referee::StartTurn(const QnmRoom_Server& room, Seat seat, Clock::time_point now) {
  turn_ = seat;
  roll_.reset();
  dice_ = Roll();
  steps_ = {{board_, 0}};
  answerer_.reset();
  const int table = room.customProperties().GetInt(RoomKeys::kTableId).value_or(0);
  const bool turbo = std::ranges::count(options_.turbo_tables, table) > 0;
  clocks_.Start(seat, turbo ? SeatClocks::kTurboTurnTime : SeatClocks::kTurnTime, now);
}

// A "Pass_" key holds the clock of its seat until the next turn starts.
void Referee::NoteHeldClocks(const PropertyTable& changes, Clock::time_point now) {
  for (const Seat seat : kSeats) {
    if (changes.Has(RoomKeys::Pass(SeatId(seat))) && clocks_.Running() == seat) clocks_.Hold(now);
  }
}

// Against the computer a round pays only from the board: its seat losing otherwise ends the round with no winner.
PropertyTable Referee::Forfeit(const QnmRoom_Server& room, Seat loser, bool says_finished) {
  forfeiter_ = forfeiter_.value_or(loser);
  if (HasComputer(room, *forfeiter_)) {
    phase_ = Phase::Over;
    answerer_.reset();
    return says_finished ? PropertyTable{{RoomKeys::kGameState, FinishedText()}} : PropertyTable{};
  }
  return Declare(ResultOfForfeit(board_, *forfeiter_).ToString(), says_finished);
}

// What a game writes of the end itself need not be said again.
PropertyTable Referee::Declare(const std::string& result, bool says_finished) {
  phase_ = Phase::Over;
  answerer_.reset();
  PropertyTable verdict = {{RoomKeys::kServerSideWinner, result}};
  if (says_finished) verdict.Set(RoomKeys::kGameState, FinishedText());
  return verdict;
}

std::optional<Seat> Referee::RunningSeat() const { return answerer_ ? answerer_ : clocks_.Running(); }

std::optional<Clock::time_point> Referee::RunsOutAt() const {
  return answerer_ ? std::optional(answer_due_) : clocks_.RunsOutAt();
}

}  // namespace dicehaven::server
