#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ecs/ecs.h"
#include "engine/view.h"
#include "net/client/room_copy.h"
#include "protocol/frames.h"

namespace dicehaven {

class IQnmCallbacks;
class QnmOfflineServer;
class ServerLink;

enum class ConnectionProtocol { Tcp, Udp };

// What the backend says about the room server. A connection uses only `Server`: it always runs over TCP, on the port
// of the game's settings.
struct RoomAppSettings {
  std::string Server;
  int PortRealtime = 0;
  int PortChat = 0;
  int PortVoice = 0;
  ConnectionProtocol Protocol = ConnectionProtocol::Udp;
  // The game variant, "word+token": only players with the same text meet. Empty until the backend has named one.
  std::string AppVersion;
};

// The room client. A request goes to the network server, or in offline mode to the one in this process; either way its
// answer comes back as a one-frame Game component, such as OnQnJoinedRoom or OnQnRoomPropertiesUpdate.
//
//   if (QnmRoom* room = DizozezaMirror::CurrentRoom()) room->SetCustomProperties({{RoomKeys::kTurn, "2"}});
class DizozezaMirror final : public Service<DizozezaMirror>, public IAnyBackendIdListener {
 public:
  // Answers with a fresh proof of the player's id, or with nothing.
  using CredentialSource = std::function<void(std::function<void(std::optional<Credential>)> answer)>;

  DizozezaMirror();
  ~DizozezaMirror() override;

  static bool InRoom() { return CurrentRoom() != nullptr; }
  // Null outside a room. Do not keep it across frames.
  static QnmRoom* CurrentRoom() { return instance->current_room_.get(); }
  // Empty outside a room.
  static const PropertyTable& RoomProperties();
  // Does nothing outside a room.
  static void WriteRoomProperties(const PropertyTable& changes);
  static QnmPlayer& LocalPlayer() { return *instance->local_player_; }
  static bool IsLocalPlayer(const QnmPlayer& player) { return instance->local_player_.get() == &player; }

  // The table that the player picks decides.
  static bool IsOffline() { return instance->offline_mode_; }
  static void SetOfflineMode(bool offline);
  static RoomAppSettings& AppSettings() { return instance->app_settings_; }

  // Starts afresh with the server of the present mode; OnQnConnectedToMaster follows. Online it needs the backend id.
  static void ConnectToTheMaster(std::string_view caller, bool show_connecting_pop_up);
  // Opens the network connection if there is none, and leaves an offline match undisturbed. A connection lost outside
  // an online room is opened again by itself, a few seconds later.
  static void ConnectToNetwork(std::string_view caller);
  // Closes the connection until someone opens it again.
  static void Disconnect();
  // A closed connection is opened again as a lost one is outside a room: a few seconds from now, and then less and
  // less often until a try holds.
  static void ReopenByItself();
  // As ReopenByItself, once a connection has ended by itself and not by the game's will: one lost in a room is left to
  // the offer to come back, which only a match makes.
  static void ReopenIfLost();
  // These three are about the network, whatever the mode.
  static bool IsConnected() { return instance->connected_; }
  static bool IsConnectingOrConnected() { return instance->attempt_ != nullptr; }
  // Whole milliseconds; 0 without a connection.
  static double Ping();

  static void CreateRoom(RoomOptions options);
  static void JoinRoom(const std::string& name);
  static void JoinRandomRoom(PropertyTable expected);
  static void LeaveRoom();
  static void JoinLobby(const std::string& name);
  static void LeaveLobby(const std::string& name);
  // From the server's welcome to the lobby until it is left or the connection ends.
  static bool InLobby() { return instance->in_lobby_; }
  static void SendInRoomMessage(std::string text);
  static void SendMessageToTheServer(const QnmNetworkMessage& request);
  // Chat goes this way in offline mode too. Dropped without a connection.
  static void SendOverNetwork(const QnmNetworkMessage& message);
  // What has been sent so far over this connection of the messages that the server handles at once, private and
  // in-room messages and writes of properties, which it has taken once HasTaken says so. What a connection that has
  // closed carried may not have reached it, so a mark of another connection is never taken.
  struct SentMark {
    int link = 0;
    int ping = 0;
  };
  static SentMark MarkSent();
  static bool HasTaken(const SentMark& mark);
  // Whether the mark is of the connection that is open.
  static bool IsOfThisLink(const SentMark& mark);

  static void SetUniqueId(const std::string& id);
  static const std::string& MyUniqueId() { return instance->unique_id_; }
  static int CountOfPlayers() { return instance->count_of_players_; }
  static int CountOfRooms() { return instance->count_of_rooms_; }

  // The listener must stay for the run.
  static void AddListener(IQnmCallbacks& listener);
  static void SetCredentialSource(CredentialSource source) { instance->credential_source_ = std::move(source); }
  // Where the in-process server's events come in; tests script an opponent through it.
  static void OnOfflineMessageReceived(const QnmNetworkMessage& event);

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnAnyBackendId(CoreEntity&, const std::string& id) override;

  void ResetLocalPlayer();
  void OpenLink();
  void OnConnectionLost(const std::string& reason);
  void OnTransportClosed(const std::string& reason);
  void ReopenLater();
  void ReportDisconnection();
  void SendUniqueId(const std::string& id, void (*send)(const QnmNetworkMessage&));

  // In room_events.cpp.
  void OnNetworkMessage(const QnmNetworkMessage& event);
  void OnGreeted(const QnmNetworkMessage& event);
  bool Dispatch(const QnmNetworkMessage& event);
  bool ApplyRoomText(const std::string& text);
  static void ShowRoomToDevelopers();
  bool FindLocalPlayer();
  void OnServerPaused();
  template <class... Parameters, class... Arguments>
  void Tell(void (IQnmCallbacks::*callback)(Parameters...), const Arguments&... arguments) const {
    for (IQnmCallbacks* listener : listeners_) (listener->*callback)(arguments...);
  }

  RoomAppSettings app_settings_;
  bool offline_mode_ = false;
  std::string unique_id_;
  bool has_unique_id_ = false;
  int count_of_players_ = 0;
  bool in_lobby_ = false;
  int count_of_rooms_ = 0;
  std::shared_ptr<QnmPlayer> local_player_;
  std::shared_ptr<QnmRoom> current_room_;
  std::vector<IQnmCallbacks*> listeners_;

  CredentialSource credential_source_;
  // From asking for the credential until the connection ends.
  std::unique_ptr<Lifetime> attempt_;
  std::unique_ptr<ServerLink> link_;
  // Counts the links made, so that a mark tells its own.
  int links_made_ = 0;
  bool connected_ = false;
  // The server has given us a connection id and has been told who we are.
  bool greeted_ = false;
  // The last connection ended by itself, and none has been greeted since, nor closed by the game.
  bool lost_ = false;
  // A server that restarts is away for a moment; one that stays away is asked less and less often.
  static constexpr float kFirstReopenSeconds = 3;
  // The next try to open a connection that was lost, and how long the one after it waits.
  RoutineHandle reopening_;
  float reopen_delay_ = kFirstReopenSeconds;
  std::unique_ptr<QnmOfflineServer> offline_server_;

  bool connect_to_master_on_start_ = Field("connectToMasterOnStart");
};

}  // namespace dicehaven
