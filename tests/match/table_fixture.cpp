/*
 * Brings a match to a wanted state through the in-process room and keeps the test's steps in time
 * with the screens. SeatAs picks a table and seats both players, and SitDownAs goes on from there
 * to the first turn by way of PassTurnTo. After that the probe sets the board and the dice, while
 * the rival's words are handed in as if they had been received as messages. The steps that change
 * the match end with a wait, so that a test reads a state that has settled.
 */
#include "match/table_fixture.h"

#include "driver/match_probe.h"
#include "match/board/backgammon_service.h"
#include "match/board/board_features.h"
#include "match/flow/board_data.h"
#include "match/flow/table_list.h"
#include "match/match_room.h"
#include "protocol/key_codes.h"
#include "protocol/op_codes.h"

namespace dicehaven {
namespace table_fixture {

// The in-process server always gives its one client seat 1, so the join is told again with the seats as wanted.
void SeatBothPlayers(Seat own) {
  DizozezaMirror::LocalPlayer().customProperties->Set(PlayerKeys::kSeat, std::to_string(SeatId(own)));
  PlayerText rival;
  rival.uniqueId = "sara";
  rival.connectionId = 7;
  rival.properties = {{PlayerKeys::kSeat, std::to_string(SeatId(Rival(own)))},
                      {PlayerKeys::kType, "Player"},
                      {PlayerKeys::kUniqueId, "sara"},
                      {PlayerKeys::kName, "Sara"}};
  DizozezaMirror::CurrentRoom()->playersInRoom.push_back(std::make_shared<QnmPlayer>(rival));
  // Comes last, so that both seats are in place when the join is told.
  Game().CreateEntity().isOnQnJoinedRoom(true);
}

}  // namespace table_fixture

const std::string& TableFixture::InRoom(std::string_view key) { return DizozezaMirror::RoomProperties().Get(key); }

void TableFixture::SeatAs(Seat seat, int table_id) {
  // A test may sit down a second time, and then the game that already runs is used.
  if (!BackgammonSerivce::instance) LaunchToMenu();
  // The first choice may only bring the card to the middle.
  for (int choice = 0; choice < 2 && !DizozezaMirror::InRoom(); ++choice) {
    BoardDataConfigService::instance->Find(table_id)->ChoseMe();
    // A wait that fails here just leads to the second choice; the assertion after the loop
    // decides.
    std::ignore = game().WaitUntil(DizozezaMirror::InRoom, 2);
  }
  ASSERT_TRUE(DizozezaMirror::InRoom());
  table_fixture::SeatBothPlayers(seat);
  ASSERT_TRUE(game().WaitUntil([] { return !InRoom(RoomKeys::kStart).empty(); }));
}

void TableFixture::SitDownAs(Seat seat, int table_id) {
  // A failed ASSERT returns only from the function it stands in, so a failure in SeatAs has to be
  // passed on here.
  ASSERT_NO_FATAL_FAILURE(SeatAs(seat, table_id));
  ASSERT_TRUE(game().WaitUntil([] { return InRoom(RoomKeys::kGameState) == "NormalGame"; }));
  PassTurnTo(seat);
  game().WaitFor("roll");
}

void TableFixture::PassTurnTo(Seat seat) {
  // The dice properties and the new turn go out in one write, so the room never shows the new turn
  // with the old dice.
  PropertyTable changes = DiceProperties(Roll());
  changes.Set(RoomKeys::kTurn, std::to_string(SeatId(seat)));
  DizozezaMirror::WriteRoomProperties(changes);
  game().Wait(1);
}

void TableFixture::HearFromRival(int op_code, const std::string& text) {
  DizozezaMirror::OnOfflineMessageReceived(
      {.content = InRoomMessage{op_code, text}.ToText(), .keyCode = QnmKeyCodes::InRoomMessage});
  game().Wait(1.2);
}

void TableFixture::SetBoard(const Board& board) {
  MatchProbe::WriteBoard(board.ToString());
  game().Wait(1);
}

void TableFixture::RollDice(int first, int second) {
  // The dice must be forced before the tap, since the tap makes the roll.
  MatchProbe::ForceDice(first, second);
  game().Tap("roll");
  game().Wait(1);
}

void TableFixture::Tap(const std::string& control) {
  game().Tap(control);
  game().Wait(0.7);
}

}  // namespace dicehaven
