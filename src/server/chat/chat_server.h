#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/frames.h"
#include "server/chat/chat_archive.h"
#include "server/chat/chat_debug.h"
#include "server/chat/kept_gifts.h"
#include "server/net/sender_log.h"
#include "server/net/transport.h"

namespace dicehaven::server {

// Friends' presence, channels, and public and private texts. It lives on the transport's thread.
class ChatServer {
 public:
  // Unix seconds.
  using Clock = std::function<int64_t()>;

  // Takes up the gifts that were kept for players who are away before a restart, and forgets those that have waited
  // too long.
  ChatServer(Transport& transport, ChatArchive& archive, KeptGifts& gifts, Clock clock);
  // Writes the gifts that still wait for the disk, and the counts of its log.
  ~ChatServer();

  // The id is a proven one, and so is whether its player moderates the public room. A connection that takes over from
  // another is added before that one is removed, so that friends never hear that the player went offline. The gifts
  // kept for the player arrive now. The address is the connection's, which gifts are counted by.
  void Add(ConnectionId connection, const std::string& id, bool moderates = false, std::string address = "");
  void Serve(ConnectionId connection, const QnmNetworkMessage& request);
  // The answer to a ping, which the connection sends once it has read everything that came before the ping.
  void OnPong(ConnectionId connection, std::string_view body);
  // The gifts that the connection has not been heard to read go back to waiting for the player.
  void Remove(ConnectionId connection);
  // Whether the connection has given gifts that are not on the disk yet, or that the disk could not take and that are
  // on their way to players who have not read them yet. Nothing that it sent after them may be answered before they
  // are on the disk, read or refused to it, a ping among them.
  bool AwaitsTheDisk(ConnectionId connection) const {
    return unwritten_givers_.contains(connection) || givers_of_unread_.contains(connection);
  }
  // Called once they are, in the order asked.
  void AfterTheDisk(ConnectionId connection, std::function<void()> then);
  // Writes now what waits for the disk. What the disk cannot take is refused to its giver, unless it is on its way to
  // its player.
  void WriteKeptGifts();

  // Told of each invitation into a friend's room that a player sends another: the inviter, the invitee and the room.
  using InvitationListener = std::function<void(const std::string&, const std::string&, const std::string&)>;
  void OnInvitation(InvitationListener listener) { on_invitation_ = std::move(listener); }

  void OnSecond();
  // A line for each chatter.
  std::string Describe() const;

 private:
  struct Chatter {
    ConnectionId connection = 0;
    std::string playfabId;
    bool moderates = false;
    std::string address;
    std::string status;
    std::set<std::string> friendList;
    // A channel subscribed to twice must be left twice.
    std::vector<std::string> roomSubscriptions;
    int requests_this_second = 0;

    // Whom the log counts its lines by.
    const std::string& Sender() const { return address.empty() ? playfabId : address; }
  };

  // The connections that want to hear of a player or of a channel.
  class Audiences {
   public:
    void Join(const std::string& topic, ConnectionId connection) { members_[topic].insert(connection); }
    void Leave(const std::string& topic, ConnectionId connection);
    void Tell(const std::string& topic, const MessageView& message, Transport& transport) const;
    // To those of them that `hears` lets.
    void Tell(const std::string& topic, const MessageView& message, Transport& transport,
              const std::function<bool(ConnectionId)>& hears) const;
    size_t Count(const std::string& topic, const std::function<bool(ConnectionId)>& hears) const;

   private:
    std::unordered_map<std::string, std::set<ConnectionId>> members_;
  };

  // The log's lines of what a chatter causes, by its sender. These are written whatever the chat's debug level.
  void Write(const Chatter& chatter, std::string_view line);
  // These only at All, as the debug of the chat follows each step. The format tells which lines are alike.
  void SharedDebug(const Chatter& chatter, bool error, std::string_view line);
  template <class... Args>
  void SharedDebug(const Chatter& chatter, bool error, fmt::format_string<Args...> format, Args&&... args) {
    if (!DizozezaMirrorService_CHAT::Writes(QnDebugLevel::All)) return;
    const fmt::string_view kind = format;
    log_.Write(error ? LogLevel::Error : LogLevel::Info, chatter.Sender(), {kind.data(), kind.size()},
               fmt::format(format, std::forward<Args>(args)...));
  }
  void DebugRequest(const Chatter& chatter, int key_code);

  void SetFriends(Chatter& chatter, std::string_view list);
  // Offline, the chatter is going, and its watchers hear "0".
  void Announce(const Chatter& chatter, std::string_view status, bool offline = false);
  bool AreFriends(const Chatter& one, const Chatter& other) const;
  void SetRoomSubscription(Chatter& chatter, const std::string& channel);
  void RemoveRoomSubscription(Chatter& chatter, const std::string& channel);
  void DeliverSubscriptions(const Chatter& chatter, int key_code);
  void SendOlderMessages(ConnectionId connection, const std::string& channel, int64_t after, int64_t last);
  void Relay(const Chatter& sender, const QnmNetworkMessage& text);
  static const char* RefusalOfPublicText(const Chatter& sender, const QnmNetworkMessage& text);
  const Chatter* Find(const std::string& id) const;
  // Whether one of the giver's gifts waits for the addressee already, which a gift from it is then sent again; if so,
  // answers it as kept.
  bool IsSentAgain(const Chatter& giver, const std::string& addressee);
  void AnswerAsKept(const Chatter& giver, const std::string& addressee);
  // Tells the giver that its gift did not go, for the reason given.
  void RefuseGift(const Chatter& giver, const std::string& addressee, std::string_view why);
  void OfferToKeep(const Chatter& giver, const std::string& addressee, QnmNetworkMessage text);
  void KeepGift(const Chatter& giver, const std::string& addressee, QnmNetworkMessage text);
  KeptGifts::Gift Record(const std::string& addressee, QnmNetworkMessage text, ConnectionId giver);
  // For the next write; the giver, if it is 0 no longer, hears nothing more until then.
  void AwaitWriting(const KeptGifts::Gift& gift, ConnectionId giver);
  void Unwritable(const KeptGifts::Gift& gift, ConnectionId giver);
  void RefuseUnwritable(const KeptGifts::Gift& gift);
  // The unread giver is the connection that gave the gift, while the disk has not taken it.
  void SendGift(const Chatter& addressee, KeptGifts::Gift gift, ConnectionId unread_giver = 0);
  void KeepAgain(KeptGifts::Gift gift);
  // One gift that the disk could not take, and that the giver waited for, is read or given up.
  void Release(ConnectionId giver);
  void WakeTheWaiting();
  void DeliverKeptGifts(ConnectionId connection, const std::string& id);
  void ForgetExpiredGifts();
  void Uncount(const KeptGifts::Gift& gift, const std::string& address);

  Transport& transport_;
  ChatArchive& archive_;
  // Its own, so that the chat's lines of many players never crowd out of the process's the senders of refusals.
  SenderLog log_{SenderLog::SteadySeconds};
  KeptGifts& gifts_;
  std::map<ConnectionId, Chatter> chatters_;
  std::unordered_map<std::string, ConnectionId> connection_of_;
  Audiences watchers_;
  Audiences channels_;
  Clock clock_;
  InvitationListener on_invitation_;
  int64_t seconds_ = 0;
  // What the database holds, by addressee, oldest first, with the address of the connection that gave each: those
  // kept before a restart have none.
  struct KeptGift {
    KeptGifts::Gift gift;
    std::string address;
  };
  std::unordered_map<std::string, std::deque<KeptGift>> kept_gifts_;
  size_t kept_gift_count_ = 0;
  // How many of them each giver gave, and each address.
  std::unordered_map<std::string, size_t> kept_by_giver_;
  std::unordered_map<std::string, size_t> kept_from_address_;
  int64_t last_gift_number_ = 0;
  // Kept since the last write, which comes once the transport has served what is ready now, in one sync for all, and
  // the connections that gave them, by gift.
  std::vector<KeptGifts::Gift> unwritten_gifts_;
  std::set<ConnectionId> unwritten_givers_;
  std::unordered_map<int64_t, ConnectionId> giver_of_unwritten_;
  // How many gifts of each connection are on their way, in memory only, and not read yet.
  std::map<ConnectionId, size_t> givers_of_unread_;
  std::vector<std::function<void()>> after_the_disk_;
  // The gifts sent to each connection that it has not been heard to read, each with the ping sent after it.
  struct GiftOnItsWay {
    std::string ping;
    KeptGifts::Gift gift;
    // The connection that gave it, while the disk has not taken it; 0 otherwise.
    ConnectionId unread_giver = 0;
  };
  std::map<ConnectionId, std::vector<GiftOnItsWay>> gifts_on_their_way_;
  int64_t gift_pings_ = 0;
};

}  // namespace dicehaven::server
