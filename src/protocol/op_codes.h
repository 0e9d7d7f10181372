#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dicehaven {

// The gift of Plus between two players as the friend chat carries it: the command word of a private text.
inline constexpr char kActualGiftChatWord[] = "SentActualGift";
// An invitation into a friend's room, by its name: the command word of a private text whose first field is the name.
inline constexpr char kFriendRoomChatWord[] = "ICreatedFriendGameRoom";

// What a message between the members of a room is about. Both sides number by this table, so codes that nobody sends
// any more keep their places.
struct OpCodes {
  enum : uint8_t {
    MetaData = 1,
    FirstMatchmakingTimer = 2,
    DiceRoll = 3,
    Move = 4,
    Undo = 5,
    IngameFriendRequest = 6,
    IngameFriendRequestAccepted = 7,
    IngameFriendRequestDeclined = 8,
    IngameChatMessage = 9,
    DoesntAccepIngameFriendRequest = 10,
    Sticker = 11,
    IngameChatMute = 12,
    ReportYourSelfForChat = 13,
    ChatReportSuccessful = 14,
    ForceMute = 15,
    BadgeData = 16,
    Collect = 17,
    MoveFinished = 18,
    Bet = 19,
    IngameGiftRequestDeclined = 20,
    IngameGiftRequestAccepted = 21,
    IngameSentActualGift = 22,
    IngameGiftRequestSent = 23,
    GoldenData = 24,
    Ping = 25,
    Dirt = 26,
    TurnTime = 27,
    DeclinedRematch = 28,
    AcceptedRematch = 29,
    RequestRematch = 30,
    NewDirt = 31,
    DragMimicStart = 32,
    DragMimic = 33,
    DragMimicFinished = 34,
    ScaleFactor = 35,
    BoardBadge = 36,
  };
};

// The words of the op of bets: an offer of the double and the two answers to it. The games and the server's referee
// read and write them from this one list, so that neither knows a word the other does not.
enum class CubeWord { Offer, Take, Drop };
std::string_view CubeWordText(CubeWord word);
// Nothing for a text that is none of the words.
std::optional<CubeWord> ReadCubeWord(std::string_view text);

// What the room's "GameState" says: a round is being played, or it is over. The games and the server's referee read
// and write it from this one list too.
enum class RoundState { Playing, Finished };
std::string_view RoundStateText(RoundState state);
// Nothing for a text that is neither.
std::optional<RoundState> ReadRoundState(std::string_view text);

struct ChatOpCodes {
  enum : uint8_t { SimpleChat = 1, InvitationChat = 2 };
};

// "9Σhello": an op code and a text, which may hold further 'Σ'.
struct InRoomMessage {
  int op_code = 0;
  std::string text;

  static std::optional<InRoomMessage> Parse(std::string_view content);
  std::string ToText() const;
};

}  // namespace dicehaven
