// No order of connections, requests, losses and passing time harms the room and chat server, and no room outlasts its
// players. An input is one step a line: a player's letter, then "+" to connect, "-" to lose the connection, or a key
// code, a space and the content. A line "." lets every pending timer run out.

#include "base/numbers.h"
#include "base/text.h"
#include "fuzz/fuzz.h"
#include "fuzz/gateway_network.h"

namespace dicehaven::fuzz {

std::vector<std::string> Seeds() {
  const std::string create = "a1 NæTrueæTrueæ4æ1æMainGame*DicehavenæMainGame\n";
  const std::string start = "a7 Start¶3\na7 GameState¶NormalGame\n";
  return {
      "a+\nb+\n" + create + "b3 test¶test\n" + start +
          ".\nb-\nb+\nb2 N\na7 ManualDc¶a\nb7 GameState¶GameFinished\na6 \n.",
      "a+\n" + create + start + create + start + "a2 N\na2 N1\na+\n" + create + "a7 FakePlayerData¶2\n.\na-",
      "a+\nb+\na203 b,c\nb204 2\nb206 b\na206 b\na200 R%hi\na201 psst\nc+\nc206 b\n.\nb207 b\nb+\nb202 b\nb10 id*1\nb-",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Network network;
  for (const std::string& line : Split(AsText(data, size), "\n")) {
    if (line == ".") network.LetTimePass();
    if (line.size() < 2 || line[0] < 'a' || line[0] > 'd') continue;
    const std::string player = line.substr(0, 1);
    if (line[1] == '+') network.Connect(player);
    if (line[1] == '-') network.Lose(player);
    if (const size_t space = line.find(' '); space != line.npos) {
      network.Request(player, ParseInt(line.substr(1, space - 1)).value_or(0), line.substr(space + 1));
    }
  }
  for (const char* player : {"a", "b", "c", "d"}) network.Lose(player);
  network.LetTimePass();
  Require(network.Load() == "connections=0\nplayers=0\nrooms=0\n", "nothing is left once everybody has gone");
  return 0;
}

}  // namespace dicehaven::fuzz
