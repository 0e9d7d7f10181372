#pragma once

namespace dicehaven {

// One table of the lobby. `Core().currentBoard()` names the one the player has chosen.
class BoardData {
 public:
  enum class GameMode { Offline, Online };
  enum class SubGameMode { Normal, Friends, Ranked, Custom, Spectate };

  bool IsOnline() const { return MyGameMode == GameMode::Online; }
  // Online, against whoever the server finds.
  bool IsAgainstStrangers() const {
    return IsOnline() && MySubGameMode != SubGameMode::Friends && MySubGameMode != SubGameMode::Spectate;
  }

  int Id = 0;
  GameMode MyGameMode = GameMode::Offline;
  SubGameMode MySubGameMode = SubGameMode::Normal;
};

}  // namespace dicehaven
