#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace dicehaven {

// The driver as a program of its own, killed outright when this object goes: it has no chance to finish anything. It
// is given `commands`, then `again` over and over, or with no `again` nothing more, so that it waits for commands that
// never come.
//
//   KilledGame victim({"--profile", profile, "--skip-intro"}, "tap settings\nwait 1\n", "tap setting:sound\n");
//   victim.NextAnswer();  // the answer to "tap settings"
class KilledGame {
 public:
  // The driver's own arguments.
  KilledGame(std::vector<std::string> arguments, const std::string& commands, const std::string& again = "");
  KilledGame(const KilledGame&) = delete;
  KilledGame& operator=(const KilledGame&) = delete;
  ~KilledGame();

  // The driver's next line. Throws once the game has ended by itself, or when no line has come for `patience`
  // seconds of the wall clock.
  std::string NextAnswer(int patience = 120);
  // The driver's next line if one comes within so many milliseconds; throws once the game has ended by itself.
  std::optional<std::string> AnswerWithin(int milliseconds);

 private:
  pid_t game_ = 0;
  pid_t feeder_ = 0;
  int answers_ = -1;
  // What has come after the last whole line.
  std::string unread_;
};

}  // namespace dicehaven
