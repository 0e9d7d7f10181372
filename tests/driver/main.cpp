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
  DriverOptions options{.settings = launch.settings, .seed = launch.seed};
  // A window size in the settings, as a phone held sideways is, sets the size of the screenshots too.
  if (launch.settings.window_width > 0 && launch.settings.window_height > 0) {
    options.window_size = {static_cast<float>(launch.settings.window_width),
                           static_cast<float>(launch.settings.window_height)};
  }
  Driver driver(options);
  for (std::string line; ReadLine(line);) {
    if (!Trim(line).empty()) std::cout << RunCommand(driver, line) << std::endl;
  }
}

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) { return RunProgram(dicehaven::Program::Driver, argc, argv, dicehaven::Drive); }
