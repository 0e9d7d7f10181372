#include "server/chat/chat_server.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "protocol/key_codes.h"
#include "protocol/op_codes.h"
#include "protocol/public_chat_record.h"
#include "server/backend/database.h"
#include "server/net/sender_log.h"
#include "server/send.h"

namespace dicehaven::server {
namespace {

using Keys = QnmKeyCodes;

constexpr char kOffline[] = "0";
constexpr int kSecondsBetweenAnnouncements = 5;
constexpr std::chrono::milliseconds kReplaySpacing{20};

// One request may reach thousands, so what a chatter sends beyond these is dropped.
constexpr int kMaxRequestsPerSecond = 30;
constexpr size_t kMaxTextBytes = 4096;
constexpr size_t kMaxNameBytes = 128;
constexpr size_t kMaxFriends = 1000;
constexpr size_t kMaxSubscriptions = 16;
// How often the gifts that have waited too long are forgotten.
constexpr int kSecondsBetweenExpiries = 60;
// Marks the pings that follow gifts, which the server's own pings of a quiet connection never carry.
constexpr char kGiftPing[] = "g";
constexpr int64_t kGiftPingNumbers = 10'000'000;

// The command word of a private text: its payload's last field, before the sender's id.
bool HasWord(const std::vector<std::string>& fields, std::string_view word) {
  return fields.size() >= 2 && fields[fields.size() - 2] == word;
}

bool IsGift(std::string_view text) { return HasWord(Split(text, "|"), kActualGiftChatWord); }

// What the debug tells of a request, in its order: that it came, that its chatter is found, and the step it takes.
struct RequestLines {
  int key_code;
  std::vector<std::string_view> lines;
};

const RequestLines kRequestLines[] = {
    {QnmKeyCodes::StorePlayfabId, {"_UpdateChatterPlayfabIdEnumerator1"}},
    {QnmKeyCodes::StatusToServer,
     {"_UpdateChatterStatusEnumerator1", "_UpdateChatterStatusEnumerator2", "_UpdateChatterStatusEnumerator3"}},
    {QnmKeyCodes::FriendList,
     {"_UpdateChatterFriendsEnumerator1", "_UpdateChatterFriendsEnumerator2", "_UpdateChatterFriendsEnumerator3"}},
    {QnmKeyCodes::Subscription,
     {"_UpdateChatterSubscriptionsEnumerator1", "_UpdateChatterSubscriptionsEnumerator2",
      "_UpdateChatterSubscriptionsEnumerator3"}},
    {QnmKeyCodes::UnSubscription,
     {"_UpdateChatterSubscriptionsEnumerator1", "_UpdateChatterSubscriptionsEnumerator2",
      "_UpdateChatterUnSubscriptionsEnumerator4"}},
};

template <class Counts, class Key>
void CountDown(Counts& counts, const Key& key) {
  const auto found = counts.find(key);
  if (found != counts.end() && --found->second == 0) counts.erase(found);
}

}  // namespace

void ChatServer::Audiences::Leave(const std::string& topic, ConnectionId connection) {
  const auto audience = members_.find(topic);
  if (audience == members_.end()) return;
  audience->second.erase(connection);
  if (audience->second.empty()) members_.erase(audience);
}

void ChatServer::Audiences::Tell(const std::string& topic, const MessageView& message, Transport& transport) const {
  const auto audience = members_.find(topic);
  if (audience == members_.end()) return;
  const std::string frame = Framed(message);
  for (const ConnectionId connection : audience->second) transport.Send(connection, frame);
}

void ChatServer::Audiences::Tell(const std::string& topic, const MessageView& message, Transport& transport,
                                 const std::function<bool(ConnectionId)>& hears) const {
  const auto audience = members_.find(topic);
  if (audience == members_.end()) return;
  const std::string frame = Framed(message);
  for (const ConnectionId connection : audience->second) {
    if (hears(connection)) transport.Send(connection, frame);
  }
}

size_t ChatServer::Audiences::Count(const std::string& topic, const std::function<bool(ConnectionId)>& hears) const {
  const auto audience = members_.find(topic);
  return audience == members_.end() ? 0 : std::ranges::count_if(audience->second, hears);
}

ChatServer::ChatServer(Transport& transport, ChatArchive& archive, KeptGifts& gifts, Clock clock)
    : transport_(transport), archive_(archive), gifts_(gifts), clock_(std::move(clock)) {
  for (KeptGifts::Gift& gift : gifts_.All()) {
    last_gift_number_ = std::max(last_gift_number_, gift.number);
    ++kept_gift_count_;
    ++kept_by_giver_[gift.text.sender];
    std::string addressee = gift.addressee;
    kept_gifts_[std::move(addressee)].push_back({.gift = std::move(gift)});
  }
  ForgetExpiredGifts();
}

// Nothing waits for the disk any more: the connections go with the server.
ChatServer::~ChatServer() {
  after_the_disk_.clear();
  WriteKeptGifts();
  log_.WriteEveryCount();
}

void ChatServer::Add(ConnectionId connection, const std::string& id, bool moderates, std::string address) {
  const Chatter& chatter = chatters_[connection] = {
      .connection = connection, .playfabId = id, .moderates = moderates, .address = std::move(address)};
  Write(chatter, "OperateTheChatter");
  connection_of_[id] = connection;
  DeliverKeptGifts(connection, id);
}

void ChatServer::Serve(ConnectionId connection, const QnmNetworkMessage& request) {
  Chatter& chatter = chatters_.at(connection);
  if (++chatter.requests_this_second > kMaxRequestsPerSecond) {
    // A gift has been paid for: it is refused, so that its giver's game gives back what it took.
    if (request.keyCode == Keys::Whisper && IsGift(request.content) && !IsSentAgain(chatter, request.channel)) {
      RefuseGift(chatter, request.channel, "its giver sends faster than the server takes");
    }
    return;
  }
  const std::string& content = request.content;
  if (request.keyCode == Keys::Global || request.keyCode == Keys::Whisper) return Relay(chatter, request);
  if (request.keyCode == Keys::FriendList) {
    DebugRequest(chatter, request.keyCode);
    return SetFriends(chatter, content);
  }
  if (content.size() > kMaxNameBytes) return;

  DebugRequest(chatter, request.keyCode);
  switch (request.keyCode) {
    case Keys::StatusToServer: chatter.status = content; return Announce(chatter, content);
    case Keys::Subscription: return SetRoomSubscription(chatter, content);
    case Keys::UnSubscription: return RemoveRoomSubscription(chatter, content);
  }
}

void ChatServer::OnPong(ConnectionId connection, std::string_view body) {
  if (!gifts_on_their_way_.contains(connection)) return;
  // First, so that a gift read that the disk could not take is known as on its way.
  WriteKeptGifts();
  const auto found = gifts_on_their_way_.find(connection);
  if (found == gifts_on_their_way_.end()) return;
  std::vector<GiftOnItsWay>& gifts = found->second;
  const auto answered = std::ranges::find(gifts, body, &GiftOnItsWay::ping);
  if (answered == gifts.end()) return;
  std::vector<int64_t> numbers;
  std::vector<ConnectionId> unread_givers;
  for (auto gift = gifts.begin(); gift != answered + 1; ++gift) {
    numbers.push_back(gift->gift.number);
    if (gift->unread_giver != 0) unread_givers.push_back(gift->unread_giver);
  }
  gifts.erase(gifts.begin(), answered + 1);
  if (gifts.empty()) gifts_on_their_way_.erase(found);
  for (const ConnectionId giver : unread_givers) Release(giver);
  // Read and kept by the game: the disk may forget them. One that it cannot forget comes again after a restart, and
  // the game takes a gift only once.
  try {
    gifts_.Forget(numbers);
  } catch (const DatabaseError& failure) {
    Log::Error("{} gifts that have arrived stay on the disk: {}", numbers.size(), failure.what());
  }
}

void ChatServer::Remove(ConnectionId connection) {
  // Nobody is left to answer.
  givers_of_unread_.erase(connection);
  auto on_their_way = gifts_on_their_way_.extract(connection);
  if (const auto entry = chatters_.extract(connection)) {
    const Chatter& chatter = entry.mapped();
    SharedDebug(chatter, true, "OnPlayerDisconnect1");
    for (const std::string& id : chatter.friendList) watchers_.Leave(id, connection);
    for (const std::string& channel : chatter.roomSubscriptions) channels_.Leave(channel, connection);
    if (connection_of_.at(chatter.playfabId) == connection) {
      connection_of_.erase(chatter.playfabId);
      Announce(chatter, kOffline, true);
    }
    SharedDebug(chatter, true, "OnPlayerDisconnect2");
    SharedDebug(chatter, true, "OnPlayerDisconnect chatter count: {}", chatters_.size());
  }
  // Unanswered, they may have gone down with a game killed before it read them: the player's other connection, or
  // else the next, has them again. One that was read after all counts once, since a game takes a gift only for a
  // request that it accepted and was not yet given. One that the disk could not take is offered to it again, and
  // refused to its giver if it still cannot.
  if (!on_their_way) return;
  for (GiftOnItsWay& on_its_way : on_their_way.mapped()) {
    if (const Chatter* present = Find(on_its_way.gift.addressee)) {
      SendGift(*present, std::move(on_its_way.gift), on_its_way.unread_giver);
      continue;
    }
    if (on_its_way.unread_giver != 0) {
      AwaitWriting(on_its_way.gift, on_its_way.unread_giver);
      Release(on_its_way.unread_giver);
    }
    KeepAgain(std::move(on_its_way.gift));
  }
}

void ChatServer::AfterTheDisk(ConnectionId connection, std::function<void()> then) {
  if (!AwaitsTheDisk(connection)) return then();
  after_the_disk_.push_back(std::move(then));
}

void ChatServer::OnSecond() {
  ++seconds_;
  log_.WriteCounts();
  for (auto& [connection, chatter] : chatters_) {
    chatter.requests_this_second = 0;
    // Each in its own second, so that the rooms never wait behind all of them at once.
    if ((seconds_ + connection) % kSecondsBetweenAnnouncements == 0) Announce(chatter, chatter.status);
  }
  if (seconds_ % kSecondsBetweenExpiries == 0) ForgetExpiredGifts();
}

std::string ChatServer::Describe() const {
  std::string lines;
  for (const auto& [connection, chatter] : chatters_) {
    lines += fmt::format("{} status={} friends={} channels={}\n", chatter.playfabId, Printable(chatter.status),
                         chatter.friendList.size(), Printable(Join(chatter.roomSubscriptions, ",")));
  }
  return lines;
}

// Anyone can name any id, so a list says only whom the player would hear of: two players are friends when each lists
// the other, as the friends of a backend do once one has accepted the other. A player who has just been listed back
// hears of the lister at once, as the lister does of the player.
void ChatServer::SetFriends(Chatter& chatter, std::string_view list) {
  for (const std::string& id : std::exchange(chatter.friendList, {})) watchers_.Leave(id, chatter.connection);
  for (const std::string& id : SplitSkippingEmpty(list, ",")) {
    if (chatter.friendList.size() == kMaxFriends || !chatter.friendList.insert(id).second) continue;
    watchers_.Join(id, chatter.connection);
    const Chatter* present = Find(id);
    if (!present || !AreFriends(chatter, *present)) continue;
    SendMessage(transport_, chatter.connection,
                {.content = present->status, .sender = id, .keyCode = Keys::StatusFromServer});
    if (ParseInt(chatter.status)) {
      SendMessage(transport_, present->connection,
                  {.content = chatter.status, .sender = chatter.playfabId, .keyCode = Keys::StatusFromServer});
    }
  }
}

bool ChatServer::AreFriends(const Chatter& one, const Chatter& other) const {
  return one.friendList.contains(other.playfabId) && other.friendList.contains(one.playfabId);
}

void ChatServer::Write(const Chatter& chatter, std::string_view line) {
  log_.Write(LogLevel::Info, chatter.Sender(), line, line);
}

void ChatServer::SharedDebug(const Chatter& chatter, bool error, std::string_view line) {
  if (!DizozezaMirrorService_CHAT::Writes(QnDebugLevel::All)) return;
  log_.Write(error ? LogLevel::Error : LogLevel::Info, chatter.Sender(), line, line);
}

void ChatServer::DebugRequest(const Chatter& chatter, int key_code) {
  const auto request = std::ranges::find(kRequestLines, key_code, &RequestLines::key_code);
  if (request == std::end(kRequestLines)) return;
  for (const std::string_view line : request->lines) SharedDebug(chatter, false, line);
}

// A status is told only as a decimal number, and only to the watchers whom the chatter lists back.
void ChatServer::Announce(const Chatter& chatter, std::string_view status, bool offline) {
  const bool debug = DizozezaMirrorService_CHAT::Writes(QnDebugLevel::All);
  const bool decimal = ParseInt(status).has_value();
  if (!decimal && !debug) return;
  const auto listed_back = [&](ConnectionId watcher) {
    return chatter.friendList.contains(chatters_.at(watcher).playfabId);
  };
  if (debug) SharedDebug(chatter, true, "candidates Count: {}", watchers_.Count(chatter.playfabId, listed_back));
  const MessageView announcement{.content = status, .sender = chatter.playfabId, .keyCode = Keys::StatusFromServer};
  watchers_.Tell(chatter.playfabId, announcement, transport_, [&](ConnectionId watcher) {
    if (!listed_back(watcher)) return false;
    if (!debug) return true;
    const std::string& candidate = chatters_.at(watcher).playfabId;
    if (offline) {
      SharedDebug(chatter, true, "status candidate: {}", candidate);
    } else {
      SharedDebug(chatter, true, "{} sending status: {} to candidate: {}", chatter.playfabId, Printable(status),
                  candidate);
    }
    if (!decimal) {
      SharedDebug(chatter, true, "status failed: {}", Printable(status));
      return false;
    }
    SharedDebug(chatter, true, "status final");
    return true;
  });
}

void ChatServer::SetRoomSubscription(Chatter& chatter, const std::string& channel) {
  // The client waits for the delivery, so it gets one even when its list is full.
  if (chatter.roomSubscriptions.size() == kMaxSubscriptions) {
    return DeliverSubscriptions(chatter, Keys::SubscriptionDelivery);
  }
  chatter.roomSubscriptions.push_back(channel);
  channels_.Join(channel, chatter.connection);
  DeliverSubscriptions(chatter, Keys::SubscriptionDelivery);
  SendOlderMessages(chatter.connection, channel, 0, archive_.LatestNumber());
  channels_.Tell(channel,
                 {.content = chatter.playfabId, .channel = channel, .keyCode = Keys::AnotherUserSubscribedToChannel},
                 transport_);
}

void ChatServer::RemoveRoomSubscription(Chatter& chatter, const std::string& channel) {
  auto& subscriptions = chatter.roomSubscriptions;
  if (const auto first = std::ranges::find(subscriptions, channel); first != subscriptions.end()) {
    subscriptions.erase(first);
  }
  if (std::ranges::count(subscriptions, channel) == 0) channels_.Leave(channel, chatter.connection);
  DeliverSubscriptions(chatter, Keys::UnSubscriptionDelivery);
  channels_.Tell(channel,
                 {.content = chatter.playfabId, .channel = channel, .keyCode = Keys::AnotherUserUnSubscribedToChannel},
                 transport_);
}

void ChatServer::DeliverSubscriptions(const Chatter& chatter, int key_code) {
  const bool subscribed = key_code == Keys::SubscriptionDelivery;
  Write(chatter, "SendSubAndUnsubDelivery1");
  Write(chatter, subscribed ? "SendSubAndUnsubDelivery2" : "SendSubAndUnsubDelivery3");
  const std::string channels = Join(chatter.roomSubscriptions, "ô");
  Write(chatter, subscribed ? "SendSubAndUnsubDelivery2.1" : "SendSubAndUnsubDelivery3.1");
  SendMessage(transport_, chatter.connection, {.content = channels, .keyCode = key_code});
}

// The channel's stored texts, one at a time; what arrives after `last` reaches the subscriber as it is said.
void ChatServer::SendOlderMessages(ConnectionId connection, const std::string& channel, int64_t after, int64_t last) {
  const auto entry = archive_.FirstAfter(after, channel);
  if (!entry || entry->number > last || !chatters_.contains(connection)) return;
  SendMessage(transport_, connection, MessageView::Of(entry->message));
  transport_.After(kReplaySpacing,
                   [=, this, sent = entry->number] { SendOlderMessages(connection, channel, sent, last); });
}

// content2 stays empty, because a client would take it for a room text.
void ChatServer::Relay(const Chatter& sender, const QnmNetworkMessage& text) {
  if (text.content.size() > kMaxTextBytes || text.channel.size() > kMaxNameBytes) return;
  if (archive_.IsBanned(sender.playfabId)) return;
  const MessageView relayed{
      .content = text.content, .sender = sender.playfabId, .channel = text.channel, .keyCode = text.keyCode};
  if (text.keyCode == Keys::Whisper) {
    if (const std::vector<std::string> fields = Split(text.content, "|");
        on_invitation_ && HasWord(fields, kFriendRoomChatWord)) {
      on_invitation_(sender.playfabId, text.channel, fields.front());
    }
    const Chatter* addressee = Find(text.channel);
    if (addressee && IsGift(text.content)) {
      SendGift(*addressee, Record(addressee->playfabId, relayed.Copy(), sender.connection));
    } else if (addressee) {
      SendMessage(transport_, addressee->connection, relayed);
    } else if (IsGift(text.content)) {
      OfferToKeep(sender, text.channel, relayed.Copy());
    }
    return;
  }
  if (const char* refusal = RefusalOfPublicText(sender, text)) {
    return SenderLog::Shared().Info(sender.Sender(), refusal, "A public text of {} is refused: {}", sender.playfabId,
                                    refusal);
  }
  channels_.Tell(text.channel, relayed, transport_);
  // A replayed mute would begin again at every visit.
  if (PublicChatRecord::KindOf(text.content) != PublicChatRecord::kForceMute) archive_.Keep(relayed.Copy());
}

// Receivers believe what a record says of its sender, so a record must tell the truth about the connection that sent
// it, and only a moderator may speak as the house.
const char* ChatServer::RefusalOfPublicText(const Chatter& sender, const QnmNetworkMessage& text) {
  if (text.channel != PublicChatRoomChannel()) return "it is not for the public room";
  const std::string_view kind = PublicChatRecord::KindOf(text.content);
  if (kind == PublicChatRecord::kForceMute) {
    if (!sender.moderates) return "only a moderator mutes";
    return ForceMuteNotice::Parse(text.content) ? nullptr : "it is no force mute";
  }
  const std::optional<PublicChatRecord> record = PublicChatRecord::Parse(text.content);
  if (!record) return "it has too few fields";
  if (PublicChatRecord::IdOf(record->sender) != sender.playfabId) return "it names another sender";
  if (kind == PublicChatRecord::kBan && !sender.moderates) return "only a moderator bans";
  if (kind == PublicChatRecord::kGift && !IsGiftNoticeText(record->body, record->name)) {
    return "its gift notice is not in the house's words";
  }
  return nullptr;
}

// Its giver has paid it: a gift to a player who is away, as one is whose game has just ended, waits within its bounds
// for that player's next connection. One that cannot is refused to its giver at once, whose game gives back what the
// gift cost; a kept gift is never pushed out by another. Such a player has accepted one gift of each giver at most, so
// another of the same giver is the same gift sent again, as a game sends one that a lost connection or a killed server
// may have taken down: it is answered as the kept one is, once that is on the disk, and neither kept twice nor given
// back to a giver whose gift will arrive.
void ChatServer::OfferToKeep(const Chatter& giver, const std::string& addressee, QnmNetworkMessage text) {
  if (IsSentAgain(giver, addressee)) return;
  KeptGiftCounts counts{.in_all = kept_gift_count_};
  if (const auto kept = kept_gifts_.find(addressee); kept != kept_gifts_.end())
    counts.for_the_player = kept->second.size();
  if (const auto given = kept_by_giver_.find(giver.playfabId); given != kept_by_giver_.end()) {
    counts.of_the_giver = given->second;
  }
  if (const auto given = kept_from_address_.find(giver.address); given != kept_from_address_.end()) {
    counts.from_the_address = given->second;
  }
  if (const char* refusal = RefusalOfGift(addressee, counts)) return RefuseGift(giver, addressee, refusal);
  KeepGift(giver, addressee, std::move(text));
}

bool ChatServer::IsSentAgain(const Chatter& giver, const std::string& addressee) {
  const auto kept = kept_gifts_.find(addressee);
  if (kept == kept_gifts_.end() || std::ranges::none_of(kept->second, [&](const KeptGift& waiting) {
        return waiting.gift.text.keyCode == Keys::Whisper && waiting.gift.text.sender == giver.playfabId;
      })) {
    return false;
  }
  AnswerAsKept(giver, addressee);
  return true;
}

// The same gift sent again: its giver hears no more than of the first, once that is on the disk.
void ChatServer::AnswerAsKept(const Chatter& giver, const std::string& addressee) {
  SenderLog::Shared().Info(giver.Sender(), "a gift sent again",
                           "A gift of {} for {}, who is away, waits already: this one is the same, sent again",
                           giver.playfabId, Printable(addressee));
  if (!unwritten_gifts_.empty()) unwritten_givers_.insert(giver.connection);
}

void ChatServer::RefuseGift(const Chatter& giver, const std::string& addressee, std::string_view why) {
  SenderLog::Shared().Warning(giver.Sender(), why, "A gift of {} for {} is refused to its giver: {}", giver.playfabId,
                              Printable(addressee), why);
  SendMessage(transport_, giver.connection,
              {.content = addressee, .sender = QnmFields::kServer, .keyCode = Keys::GiftRefused});
}

// On the disk, so that a restart keeps it too. A flood of gifts would hold up every room if each waited for the disk
// alone, so those of one turn of the transport are written together at its end, in one sync, and what their givers
// sent after them waits for that.
void ChatServer::KeepGift(const Chatter& giver, const std::string& addressee, QnmNetworkMessage text) {
  std::deque<KeptGift>& kept = kept_gifts_[addressee];
  kept.push_back({.gift = Record(addressee, std::move(text), giver.connection), .address = giver.address});
  ++kept_gift_count_;
  ++kept_by_giver_[kept.back().gift.text.sender];
  if (!kept.back().address.empty()) ++kept_from_address_[kept.back().address];
  Log::Info("A gift for {}, who is away, waits for the next connection", Printable(addressee));
}

// Every gift is on the disk from the moment it is given until its addressee's game has read it, whether it waits or is
// on its way: a server killed in between has it still.
KeptGifts::Gift ChatServer::Record(const std::string& addressee, QnmNetworkMessage text, ConnectionId giver) {
  KeptGifts::Gift gift{
      .number = ++last_gift_number_, .addressee = addressee, .text = std::move(text), .time = clock_()};
  AwaitWriting(gift, giver);
  return gift;
}

void ChatServer::AwaitWriting(const KeptGifts::Gift& gift, ConnectionId giver) {
  if (unwritten_gifts_.empty()) transport_.Post([this] { WriteKeptGifts(); });
  unwritten_gifts_.push_back(gift);
  if (giver == 0 || !chatters_.contains(giver)) return;
  giver_of_unwritten_[gift.number] = giver;
  unwritten_givers_.insert(giver);
}

// A gift on its way, still on the disk, whose connection closed before it was read.
void ChatServer::KeepAgain(KeptGifts::Gift gift) {
  ++kept_gift_count_;
  ++kept_by_giver_[gift.text.sender];
  std::string addressee = gift.addressee;
  kept_gifts_[std::move(addressee)].push_back({.gift = std::move(gift)});
}

void ChatServer::Uncount(const KeptGifts::Gift& gift, const std::string& address) {
  --kept_gift_count_;
  CountDown(kept_by_giver_, gift.text.sender);
  if (!address.empty()) CountDown(kept_from_address_, address);
}

// A gift that has waited a day goes back to its giver, so that the store has room for those to come: in its place a
// refusal waits for the giver, as a gift does, in the same write that forgets the gift, and goes at once to a giver who
// is here. A refusal waits until its giver comes.
void ChatServer::ForgetExpiredGifts() {
  WriteKeptGifts();
  const int64_t oldest_kept = clock_() - KeptGiftBounds::kSeconds;
  std::set<int64_t> expired;
  std::vector<KeptGifts::Gift> refusals;
  for (const auto& [addressee, kept] : kept_gifts_) {
    for (const KeptGift& waiting : kept) {
      if (waiting.gift.text.keyCode == Keys::GiftRefused || waiting.gift.time >= oldest_kept) continue;
      expired.insert(waiting.gift.number);
      refusals.push_back({.addressee = waiting.gift.text.sender,
                          .text = {.content = addressee, .sender = QnmFields::kServer, .keyCode = Keys::GiftRefused}});
    }
  }
  if (expired.empty()) return;
  for (KeptGifts::Gift& refusal : refusals) {
    refusal.number = ++last_gift_number_;
    refusal.time = clock_();
  }
  // Until the disk has both, the gifts wait on where they are, for the next minute: a refusal from memory would give
  // back a gift that a restart still delivers.
  try {
    gifts_.Write(refusals, {expired.begin(), expired.end()});
  } catch (const DatabaseError& failure) {
    return Log::Error("{} gifts that waited a day wait on, since the disk cannot take their going back: {}",
                      expired.size(), failure.what());
  }
  for (auto entry = kept_gifts_.begin(); entry != kept_gifts_.end();) {
    std::erase_if(entry->second, [&](const KeptGift& kept) {
      if (!expired.contains(kept.gift.number)) return false;
      Uncount(kept.gift, kept.address);
      return true;
    });
    entry = entry->second.empty() ? kept_gifts_.erase(entry) : std::next(entry);
  }
  Log::Info("{} gifts that waited a day for players who stayed away go back to their givers", expired.size());
  std::set<std::string> givers;
  for (KeptGifts::Gift& refusal : refusals) {
    ++kept_gift_count_;
    ++kept_by_giver_[refusal.text.sender];
    const std::string giver = refusal.addressee;
    givers.insert(giver);
    kept_gifts_[giver].push_back({.gift = std::move(refusal)});
  }
  for (const std::string& id : givers) {
    if (const Chatter* giver = Find(id)) DeliverKeptGifts(giver->connection, id);
  }
}

void ChatServer::WriteKeptGifts() {
  if (unwritten_gifts_.empty()) return;
  const std::vector<KeptGifts::Gift> gifts = std::exchange(unwritten_gifts_, {});
  std::unordered_map<int64_t, ConnectionId> givers = std::exchange(giver_of_unwritten_, {});
  unwritten_givers_.clear();
  try {
    gifts_.Write(gifts, {});
  } catch (const DatabaseError& failure) {
    Log::Error("{} gifts could not be written, and go back to their givers unless they are on their way: {}",
               gifts.size(), failure.what());
    for (const KeptGifts::Gift& gift : gifts) Unwritable(gift, givers[gift.number]);
  }
  WakeTheWaiting();
}

// Nothing that a giver is told to be taken lives in memory only. A gift that waits for a player who is away goes back
// to its giver, before the giver hears anything more, and its game gives back what it took. One on its way to a player
// who is here may have arrived already: it stands until that player's game has read it, and its giver hears nothing
// more until then. One that a connection left unread, past the gifts that it may leave so, goes back too.
void ChatServer::Unwritable(const KeptGifts::Gift& gift, ConnectionId giver) {
  const auto has_its_number = [&](const auto& entry) { return entry.gift.number == gift.number; };
  if (const auto kept = kept_gifts_.find(gift.addressee); kept != kept_gifts_.end()) {
    if (const auto waiting = std::ranges::find_if(kept->second, has_its_number); waiting != kept->second.end()) {
      Uncount(waiting->gift, waiting->address);
      kept->second.erase(waiting);
      if (kept->second.empty()) kept_gifts_.erase(kept);
      return RefuseUnwritable(gift);
    }
  }
  for (auto& [connection, on_their_way] : gifts_on_their_way_) {
    const auto found = std::ranges::find_if(on_their_way, has_its_number);
    if (found == on_their_way.end()) continue;
    if (giver != 0 && found->unread_giver == 0) {
      found->unread_giver = giver;
      ++givers_of_unread_[giver];
    }
    return;
  }
  RefuseUnwritable(gift);
}

// A giver who has gone was told nothing of the gift, so its game still holds it and gives it again.
void ChatServer::RefuseUnwritable(const KeptGifts::Gift& gift) {
  const Chatter* giver = Find(gift.text.sender);
  if (!giver) {
    return Log::Warning("A gift of {} for {} that the disk cannot take is dropped: its giver has gone, untold",
                        Printable(gift.text.sender), Printable(gift.addressee));
  }
  RefuseGift(*giver, gift.addressee, "the disk cannot take it");
}

void ChatServer::Release(ConnectionId giver) {
  const auto found = givers_of_unread_.find(giver);
  if (found == givers_of_unread_.end() || --found->second > 0) return;
  givers_of_unread_.erase(found);
  WakeTheWaiting();
}

// In a turn of their own, since this may be called in the middle of serving a request; each may give gifts again, for
// the next write, or wait again for a gift that its player has not read.
void ChatServer::WakeTheWaiting() {
  if (after_the_disk_.empty()) return;
  transport_.Post([thens = std::exchange(after_the_disk_, {})] {
    for (const std::function<void()>& then : thens) then();
  });
}

// A gift that the server has passed on may still be lost with a game killed before it read it, while the server has not
// yet seen the connection close: it stands until the ping sent after it is answered.
void ChatServer::SendGift(const Chatter& addressee, KeptGifts::Gift gift, ConnectionId unread_giver) {
  std::vector<GiftOnItsWay>& on_its_way = gifts_on_their_way_[addressee.connection];
  // A connection that never answers has no more waiting on it than a player who is away: the oldest waits on the disk
  // for the next start, or is offered to it again.
  if (on_its_way.size() == KeptGiftBounds::kPerPlayer) {
    if (const ConnectionId giver = on_its_way.front().unread_giver) {
      AwaitWriting(on_its_way.front().gift, giver);
      Release(giver);
    }
    on_its_way.erase(on_its_way.begin());
  }
  SendMessage(transport_, addressee.connection, MessageView::Of(gift.text));
  const std::string ping = kGiftPing + std::to_string(++gift_pings_ % kGiftPingNumbers);
  std::string frame;
  AppendFrame(frame, FrameKind::Ping, ping);
  transport_.Send(addressee.connection, frame);
  gift.addressee = addressee.playfabId;
  on_its_way.push_back({.ping = ping, .gift = std::move(gift), .unread_giver = unread_giver});
}

// A gift stays on the disk until the game has read it, and is forgotten there then: one that comes twice counts once.
// A refusal would give back twice, so it is forgotten before it goes.
void ChatServer::DeliverKeptGifts(ConnectionId connection, const std::string& id) {
  auto found = kept_gifts_.find(id);
  if (found == kept_gifts_.end()) return;
  std::vector<int64_t> refusals;
  for (const KeptGift& kept : found->second) {
    if (kept.gift.text.keyCode == Keys::GiftRefused) refusals.push_back(kept.gift.number);
  }
  if (!refusals.empty()) {
    // A write that fails takes back the gifts that it held, some of them perhaps for this player.
    WriteKeptGifts();
    try {
      gifts_.Forget(refusals);
    } catch (const DatabaseError& failure) {
      return Log::Error("The refusals kept for {} wait for another connection: {}", id, failure.what());
    }
    found = kept_gifts_.find(id);
    if (found == kept_gifts_.end()) return;
  }
  std::deque<KeptGift> gifts = std::move(found->second);
  kept_gifts_.erase(found);
  // One that has waited a day and not yet gone back to its giver comes all the same: its player is here.
  for (KeptGift& kept : gifts) {
    Uncount(kept.gift, kept.address);
    SendGift(chatters_.at(connection), std::move(kept.gift));
  }
}

const ChatServer::Chatter* ChatServer::Find(const std::string& id) const {
  const auto found = connection_of_.find(id);
  return found == connection_of_.end() ? nullptr : &chatters_.at(found->second);
}

}  // namespace dicehaven::server
