// No series of requests makes a room server send an event that a client cannot read, or leaves a room without its one
// master. An input is one request a line: the player's letter, the key code, a space and the content.

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "fuzz/fuzz.h"
#include "rooms/test_host.h"

namespace dicehaven::fuzz {
namespace {

void CheckEvent(const QnmNetworkMessage& event) {
  std::string frame;
  Require(AppendFrame(frame, MessageView::Of(event)), "an event fits a frame");
  if (event.content2.empty()) return;
  const std::optional<RoomText> room = RoomText::Parse(event.content2);
  Require(room && room->ToText() == event.content2, "a room text reads back unchanged");
  Require(std::ranges::count(room->members, true, &PlayerText::isMaster) == 1, "a room has one master");
}

}  // namespace

std::vector<std::string> Seeds() {
  const std::string create = "a1 NæTrueæTrueæ4æ1æMainGame*Dicehaven^GameVariant*V^Joinable*1æGameVariant^Joinable\n";
  return {create + "b10 Name*Sara|id*7\nb3 GameVariant¶VµJoinable¶1\nb7 Turn¶1µBotData¶3\nc2 N\na9 2\nb17 9Σhi\nb6 ",
          create + "a15 False\na14 True\na18 2\nb3 test¶test\na2 N\na11 Lobby\na12 Lobby\na19 Player\nc22 \nb2 N"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The frame reader lets nothing else through.
  if (!IsValidUtf8(AsText(data, size))) return 0;
  TestHost host;
  for (const std::string& line : Split(AsText(data, size), "\n")) {
    const size_t space = line.find(' ');
    if (space == line.npos || space == 0 || line[0] < 'a' || line[0] > 'd') continue;
    const std::string content = line.substr(space + 1);
    host.Request(line.substr(0, 1), ParseInt(line.substr(1, space - 1)).value_or(0), content, content);
  }
  for (const auto& [receiver, events] : host.inboxes) std::ranges::for_each(events, CheckEvent);
  return 0;
}

}  // namespace dicehaven::fuzz
