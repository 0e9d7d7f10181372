#pragma once

#include <string>

namespace dicehaven {

// The properties of a match's room. They are the whole truth of the match: a client changes nothing until the server
// has echoed what it wrote.
struct RoomKeys {
  // Matchmaking.
  static constexpr char kGameVariant[] = "GameVariant";  // Only players with the same text meet.
  static constexpr char kMainGame[] = "MainGame";
  static constexpr char kJoinable[] = "Joinable";  // "1" until the match starts, then "0".
  static constexpr char kStartingTime[] = "SRD_StartingTime";
  static constexpr char kTableId[] = "SRD_TableId";
  static constexpr char kCreatorMmr[] = "SRD_MMR";
  static constexpr char kNewServerSideMode[] = "NewServerSideMode";

  // Seats played by the computer: seat numbers joined by '_', and each such seat's profile.
  static constexpr char kBotData[] = "BotData";
  static constexpr char kFakePlayerData[] = "FakePlayerData";
  static std::string BotCustomProp(int seat) { return "BotCustomProp_" + std::to_string(seat); }

  // A round's start.
  static constexpr char kStart[] = "Start";  // The seconds until it begins.
  static constexpr char kRematch[] = "Rematch";
  static constexpr char kLastPlayedRound[] = "LastPlayedRound";
  static constexpr char kPay[] = "Pay";

  // Play.
  static constexpr char kGameState[] = "GameState";  // A RoundState in its words.
  static constexpr char kTurn[] = "Turn";
  static constexpr char kBoardData[] = "BoardData";
  static constexpr char kLastRoller[] = "LastRoller";
  static std::string Dice(int die) { return "Dice" + std::to_string(die); }  // 1 to 4.
  static std::string Pass(int seat) { return "Pass_" + std::to_string(seat); }

  // A round's end.
  static constexpr char kManualDc[] = "ManualDc";                  // The backend id of a player who gave up.
  static constexpr char kServerSideWinner[] = "ServerSideWinner";  // "2-gammon"; only the server writes it.
  static constexpr char kLastFinishedRound[] = "LastFinishedRound";
};

// The card a player shows to the others in the room.
struct PlayerKeys {
  static constexpr char kSeat[] = "id";    // Given by the server.
  static constexpr char kType[] = "Type";  // "Player"; anything else only watches.
  static constexpr char kPlayerType[] = "PlayerType";
  static constexpr char kUniqueId[] = "UniqueId";
  static constexpr char kName[] = "Name";
  static constexpr char kFlag[] = "Flag";
  static constexpr char kBadge[] = "Badge";

  static constexpr char kAvatar[] = "Avatar";
  static constexpr char kTitle[] = "Title";
  static constexpr char kCheckerSet[] = "CheckerSet";
  static constexpr char kDiceSet[] = "DiceSet";
  static constexpr char kGoldenData[] = "GoldenData";  // "1-0-0": whether avatar, title and checker set are golden.

  static constexpr char kLevel[] = "Level";
  static constexpr char kRankMode[] = "RankMode";
  static constexpr char kRankDivision[] = "RankDivision";
  static constexpr char kSeasonalMmr[] = "SeasonalMMR";
};

// Key and value of the entry that stands in for an empty table, which the record texts cannot express.
inline constexpr char kPlaceholder[] = "test";

}  // namespace dicehaven
