#pragma once

#include <cstdint>

namespace dicehaven {

// What a QnmNetworkMessage means. A comment gives the message's content, and for a request its answers.
struct QnmKeyCodes {
  enum : int32_t {
    // Requests to the room server.
    CreateRoom = 1,            // Room options; 101 and 112, or 102.
    JoinRoom = 2,              // The room's name; 103, 120 or 121.
    JoinRandomRoom = 3,        // Room options, and the expected properties as content2; 103, 104 or 121.
    UniqueId = 4,              // The game's name, and the player's id as sender; 118.
    LeaveRoom = 6,             // 107.
    UpdateRoomProperties = 7,  // The changes; 110 to every member.
    UpdateFriendList = 8,
    SwitchMasterClient = 9,       // The new master's connection id; 112 to every member.
    UpdatePlayerProperties = 10,  // All the player's properties; 122.
    JoinLobby = 11,               // The lobby's name; 114.
    LeaveLobby = 12,              // The lobby's name; 117.
    GetRoomProperties = 13,
    MakeRoomOpen = 14,          // "True" or "False".
    MakeRoomVisible = 15,       // "True" or "False".
    KickFromRoom = 16,          // A connection id.
    InRoomMessage = 17,         // See op_codes.h; relayed to the other members under the same code.
    RoomMaxPlayers = 18,        // A number.
    PlayerControllerType = 19,  // The kind of player; 122.
    ClanId = 20,
    LastOpponentPlayfabId = 21,
    PauseServer = 22,  // Joins are answered with 121 from now on.
    TEST = 1000,

    // Events from the room server.
    OnCreatedRoomSuccess = 101,
    OnCreatedRoomFailed = 102,  // The reason.
    OnJoinedRoomSuccess = 103,  // The room's name.
    OnJoinedRoomFailed = 104,   // The reason; answers a random join.
    OnConnectedToServer = 105,  // The connection id.
    OnDisconnected = 106,
    OnLeftRoom = 107,              // The own player text.
    OnPlayerEnteredRoom = 108,     // The newcomer's player text.
    OnPlayerLeftRoom = 109,        // The leaver's player text.
    OnRoomPropertiesUpdate = 110,  // The properties written.
    OnFriendListUpdate = 111,
    OnMasterClientSwitched = 112,      // The master's player text.
    OnJoinedLobby = 114,               // The player's lobbies, joined by '|'.
    OnRoomListUpdate = 115,            // Room names, joined by 'µ'.
    OnLeftLobby = 117,                 // The remaining lobbies.
    CountOfPlayersInRoom = 118,        // The number of players on the server.
    CountOfRooms = 119,                // The number of rooms.
    OnJoinedSpecificRoomFailed = 120,  // The reason.
    ServerIsPaused = 121,
    OnPlayerPropertiesUpdated = 122,  // All that player's properties.

    // Chat and presence.
    Global = 200,                            // A public text; the channel is the chat channel.
    Whisper = 201,                           // A private text; the channel is the recipient's id.
    StorePlayfabId = 202,                    // The own backend id.
    FriendList = 203,                        // Backend ids, joined by ','.
    StatusToServer = 204,                    // The own presence, a number.
    StatusFromServer = 205,                  // The sender's presence.
    Subscription = 206,                      // A channel's name.
    UnSubscription = 207,                    // A channel's name.
    AnotherUserSubscribedToChannel = 208,    // The subscriber's id.
    AnotherUserUnSubscribedToChannel = 209,  // The leaver's id.
    SubscriptionDelivery = 210,              // The own channels, joined by 'ô'.
    UnSubscriptionDelivery = 211,            // The remaining channels.
    Redirect = 212,                          // A text of the public chat room.
    OppositeRedirect = 213,
    TeamMembers = 214,
    GiftRefused = 215,  // A gift for a player who is away that the server could not keep: that player's id.
  };
};

// The fixed texts of a message's other fields.
struct QnmFields {
  static constexpr char kRequest[] = "Request";  // content2 of a request.
  static constexpr char kServer[] = "SERVER";    // The sender of a room event.

  static constexpr char kGlobalChannel[] = "Global";
  static constexpr char kInRoomChannel[] = "InRoom";
  static constexpr char kServerMessageChannel[] = "ServerMessage";
  static constexpr char kCallbacksChannel[] = "CallBacks";
};

// One room server can host several of our games; players and rooms say which they belong to.
inline constexpr char kGameName[] = "Dicehaven";

}  // namespace dicehaven
