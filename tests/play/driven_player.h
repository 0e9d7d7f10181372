#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace dicehaven {

// A player who is given the driver's commands: the game of this process, or another one in a `dicehaven-drive`.
class DrivenPlayer {
 public:
  virtual ~DrivenPlayer() = default;

  // The value of the answer. Throws when the command fails.
  nlohmann::json Do(const std::string& command);

  bool CanTap(const std::string& control);
  bool Shows(const std::string& text);
  // Empty when the room has no such property.
  std::string Room(const std::string& key);
  bool IsOnTurn();
  // Scrolls the lobby to the table and sits down at it.
  void ChooseTable(int id);
  // Rolls, moves the last lit checker or ends the turn, whichever is possible now.
  void Play();

 private:
  virtual std::string Run(const std::string& command) = 0;
  void BringIntoReach(const std::string& card);
};

class LocalPlayer final : public DrivenPlayer {
 public:
  explicit LocalPlayer(Driver& driver) : driver_(driver) {}

 private:
  std::string Run(const std::string& command) override;

  Driver& driver_;
};

// On a fresh profile, at the main menu of the servers that `settings` names.
class RemotePlayer final : public DrivenPlayer {
 public:
  RemotePlayer(const Settings& settings, int seed);
  ~RemotePlayer() override;

  // Killed outright, with no chance to finish anything; its profile stays.
  void Kill();
  // Again on the same profile, after a Kill.
  void Start();

 private:
  std::string Run(const std::string& command) override;

  std::string profile_;
  std::vector<std::string> words_;
  pid_t process_ = 0;
  int socket_ = -1;
};

}  // namespace dicehaven
