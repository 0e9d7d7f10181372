/*
 * Names the choices that profiles, badges, friend requests and chats draw on, as scoped enums that
 * do not turn into integers by themselves.
 */
#pragma once

namespace dicehaven {

enum class Gender { Male, Female };
// Why a player is asked for another name.
enum class RenameReson { UnAllowedCharacters, EmptyName };

enum class BadgeType {
  GiftedPlus1Time,
  GiftedPlus3Times,
  GiftedPlus5Times,
  GiftedPlus10Times,
  GiftedPlus50Times,
  PlusAccount1Month,
  PlusAccount3Months,
  Moderator,
  SpecialPerson,
  Champion,
};
enum class BadgeOwner { Self, Player1, Player2 };

enum class SortModel { Ascending, Descending };
enum class IngameFriendRequestProhibitedReason {
  FullList,
  DoesntAccept,
  NoPlusUser,
  AlreadyDeclined,
  WaitingForAccept,
  AlreadyAccepted,
  AlreadyFriendsBeforeMatch,
};

enum class ChatMessageType { Sent, Received };
// A type apart from ChatMessageType although the names are the same, so a value of one is not
// accepted for the other.
enum class IngameChatMessageType { Sent, Received };
enum class PublicChatMessageType { Regular, BanMessage, ForceMute, ChatRoomGift, Sticker };

}  // namespace dicehaven
