// What the two players of a match tell each other through the room: doubles and their answers, rematches, stickers,
// badges, pings and the clocks. No series of them harms the server's referee or leaves a room behind, the rival's
// game reads whatever the server passes on without harm, and a clock, which only the server tells, always reads. An
// input is a line for each message: the player's letter, the op code, a space and the text; "#" before a key code in
// place of the op code sends a request of that key instead, and a line "." lets every pending timer run out. Every
// input starts in a match that has just begun.

#include "base/numbers.h"
#include "base/text.h"
#include "fuzz/fuzz.h"
#include "fuzz/gateway_network.h"
#include "meta/progression/board_badges/badge_record.h"
#include "protocol/op_codes.h"
#include "protocol/property_keys.h"
#include "protocol/record_texts.h"
#include "protocol/turn_clock.h"
#include "rules/board.h"
#include "values/collection_records.h"

namespace dicehaven::fuzz {
namespace {

// The rival's game, as it reads each op.
void Read(const QnmNetworkMessage& message) {
  if (message.keyCode != QnmKeyCodes::InRoomMessage) return;
  const std::optional<InRoomMessage> op = InRoomMessage::Parse(message.content);
  if (!op) return;
  switch (op->op_code) {
    case OpCodes::TurnTime: {
      const std::optional<TurnClock> clock = TurnClock::Parse(op->text);
      Require(clock && TurnClock::Parse(clock->ToText())->ToText() == clock->ToText(),
              "the clocks come from the server");
      break;
    }
    case OpCodes::Bet:
      if (const std::optional<CubeWord> word = ReadCubeWord(op->text)) {
        Require(CubeWordText(*word) == op->text, "a word on the cube is read as itself");
      }
      break;
    case OpCodes::Sticker:
      if (const auto sticker = StickerMessage::Parse(op->text)) {
        Require(StickerMessage::Parse(sticker->ToString())->id == sticker->id, "a sticker names itself again");
      }
      break;
    case OpCodes::BoardBadge:
      for (const BadgeEntry& entry : BadgeRecord::Parse(op->text, "the rival").entries) {
        Require(entry.star < kStarsPerLevel, "a rival's badge has no more stars than a level");
      }
      break;
    default: break;
  }
}

void StartMatch(Network& network) {
  for (const char* player : {"a", "b"}) network.Connect(player);
  const std::string options = "NæTrueæTrueæ4æ1æMainGame*DicehavenæMainGame";
  network.Request("a", QnmKeyCodes::CreateRoom, options);
  network.Request("b", QnmKeyCodes::JoinRandomRoom, "test¶test");
  network.Request("a", QnmKeyCodes::UpdateRoomProperties, "Start¶3");
  const PropertyTable opening{{RoomKeys::kBoardData, Board::Opening().ToString()},
                              {RoomKeys::kGameState, "NormalGame"}};
  network.Request("a", QnmKeyCodes::UpdateRoomProperties, kRoomProperties.ToText(opening));
  // The server draws the first turn.
  network.LetTimePass();
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      "a19 ProposingDoubleStack\nb19 TakeDoubleStack\n.\nb27 Request\na27 Request\nb11 7-True-p2\n"
      "a36 3-12-2-0-4|5-0-0-0-0\nb25 120\na9 good game",
      "b19 ProposingDoubleStack\na19 DropDoubleStack\na#7 GameState¶GameFinished\na30 \nb29 \n.\nb28 \na27 1-True-3-4",
      "a#7 Turn¶2\nb19 ProposingDoubleStack\n.\na19 TakeDoubleStack\nb-\n.\nb+\nb#2 N\nb27 Request\n.",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Network network;
  StartMatch(network);
  network.heard = Read;
  for (const std::string& line : Split(AsText(data, size), "\n")) {
    if (line == ".") network.LetTimePass();
    if (line.size() < 2 || (line[0] != 'a' && line[0] != 'b')) continue;
    const std::string player = line.substr(0, 1);
    if (line[1] == '+') network.Connect(player);
    if (line[1] == '-') network.Lose(player);
    const size_t space = line.find(' ');
    if (space == line.npos) continue;
    const std::string text = line.substr(space + 1);
    if (line[1] == '#') {
      network.Request(player, ParseInt(line.substr(2, space - 2)).value_or(0), text);
    } else if (const std::optional<int> op = ParseInt(line.substr(1, space - 1))) {
      network.Request(player, QnmKeyCodes::InRoomMessage, InRoomMessage{*op, text}.ToText());
    }
  }
  for (const char* player : {"a", "b"}) network.Lose(player);
  network.LetTimePass();
  Require(network.Load() == "connections=0\nplayers=0\nrooms=0\n", "nothing is left once both have gone");
  return 0;
}

}  // namespace dicehaven::fuzz
