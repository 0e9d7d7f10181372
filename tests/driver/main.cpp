#include <poll.h>
#include <unistd.h>

#include <iostream>

#include "base/text.h"
#include "driver/commands.h"
#include "engine/net/network.h"
#include "main/launch.h"

namespace dicehaven {
namespace {

// Keeps the sockets served while it waits, or a server would drop an idle driver as silent.
bool ReadLine(std::string& line) {
  constexpr int kMillisecondsBetweenPumps = 5;
  pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
  while (std::cin.rdbuf()->in_avail() <= 0 && poll(&input, 1, kMillisecondsBetweenPumps) == 0) Network::Pump();
  return static_cast<bool>(std::getline(std::cin, line));
}

void Drive(const Launch& launch) {
  // Gives std::cin a buffer of its own, which can be asked what it holds.
  std::ios::sync_with_stdio(false);
  Driver driver({.settings = launch.settings, .seed = launch.seed});
  for (std::string line; ReadLine(line);) {
    if (!Trim(line).empty()) std::cout << RunCommand(driver, line) << std::endl;
  }
}

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) { return RunProgram(dicehaven::Program::Driver, argc, argv, dicehaven::Drive); }
