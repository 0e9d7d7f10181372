#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/localized_text.h"

namespace dicehaven {

// What the backend may change about a table, and its text in title data and stored settings: "3,50,100,2,True".
struct TableRecord {
  int Id = 0;
  int EntryFee = 0;
  // Paid only when no stake is recorded; otherwise the winner gets twice the stake.
  int Prize = 0;
  // The cube may be turned while its level, 0 at the start, is below this.
  int MaxDoubleBetStack = 0;
  bool Playable = true;

  static std::optional<TableRecord> Parse(std::string_view text);
  std::string ToString() const;
};

// A table as assets/catalogues/tables.json describes it.
struct TableValues : TableRecord {
  enum class GameMode { Offline, Online };
  enum class SubGameMode { Normal, Friends, Ranked, Custom, Spectate };

  bool IsOnline() const { return MyGameMode == GameMode::Online; }
  // Online, against whoever the server finds.
  bool IsAgainstStrangers() const {
    return IsOnline() && MySubGameMode != SubGameMode::Friends && MySubGameMode != SubGameMode::Spectate;
  }
  bool IsRanked() const { return MySubGameMode == SubGameMode::Ranked; }
  // A table of no cube levels, as one that plays for nothing, has no cube to draw or to offer, and friends never
  // have one. A spectator sees the watched match's.
  bool HasCube() const {
    return MySubGameMode == SubGameMode::Spectate || (MySubGameMode != SubGameMode::Friends && MaxDoubleBetStack > 0);
  }

  GameMode MyGameMode = GameMode::Offline;
  SubGameMode MySubGameMode = SubGameMode::Normal;
  LocalizedText Name;
  // Short turns and no undo.
  bool TurboMode = false;
  // The cube may be turned only in later turns.
  int TurnNumForFirstBettingPermission = 0;
  int WeeklyTournamentXp = 0;
  int RequiredTicket = 0;
  bool IsFestivalTable = false;
  bool PlusOnly = false;
  bool ComingSoon = false;
  bool UnderConstruction = false;
  bool StartsCentred = false;
  // The boards of assets/art/board, by skin id.
  std::vector<std::string> Looks;
};

// In the order of the lobby.
std::vector<TableValues> ReadTables();
// The same from a text in the catalogue's form.
std::vector<TableValues> ReadTables(std::string_view catalogue);

// "1.0+7" becomes "1.0+N": only players with the same text meet. One without a '+' stays as it is.
std::string WithVariantToken(const std::string& variant, std::string_view token);

// What a player has to sit down with.
struct Purse {
  int coins = 0;
  int tickets = 0;
  bool is_plus = false;
};

// The dearest everyday table that the player can afford, online if possible. Null when there is none.
const TableValues* SuggestTable(std::vector<const TableValues*> tables, const Purse& purse);

}  // namespace dicehaven
