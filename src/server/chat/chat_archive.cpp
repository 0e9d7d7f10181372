#include "server/chat/chat_archive.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "protocol/key_codes.h"
#include "server/chat/chat_debug.h"
#include "server/json.h"

namespace dicehaven::server {
namespace {

constexpr char kBansKey[] = "Bans";
constexpr char kBetweenBans[] = "_";
constexpr size_t kShortestId = 7;
constexpr char kDamagedArchiveSuffix[] = ".damaged";

// A text's content keeps the key it has always had; its sender and channel came later, and a file without them holds
// texts of the public channel.
std::string MessageKey(size_t position) { return fmt::format("storedMsg{}", position); }
std::string SenderKey(size_t position) { return fmt::format("storedMsgSender{}", position); }
std::string ChannelKey(size_t position) { return fmt::format("storedMsgChannel{}", position); }

std::string PublicChannel() { return fmt::format("publicChatRoom_{}", kGameName); }

// Just past the quote that closes the string opened at `open`, or npos when the text ends first.
size_t EndOfString(std::string_view text, size_t open) {
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return text.npos;
}

// The "key": "text" pairs that still stand whole in a damaged file.
Json ReadablePairs(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  Json values = Json::object();
  std::optional<std::string> key;
  size_t value_at = text.npos;
  for (size_t at = text.find('"'); at != text.npos;) {
    const size_t end = EndOfString(text, at);
    if (end == text.npos) break;
    const auto string = ParseJson(text.substr(at, end - at));
    const size_t next = text.find_first_not_of(kSpace, end);
    const bool is_key = string && next != text.npos && text[next] == ':';
    if (string && !is_key && key && at == value_at) values[*key] = *string;
    key = is_key ? std::optional(string->get<std::string>()) : std::nullopt;
    value_at = is_key ? text.find_first_not_of(kSpace, next + 1) : text.npos;
    at = text.find('"', end);
  }
  return values;
}

// Only the text of a message is stored, but a chat record names its author in one of its fields.
bool IsFrom(const QnmNetworkMessage& message, const std::string& id) {
  return message.sender.empty() ? std::ranges::count(Split(message.content, "%"), id) > 0 : message.sender == id;
}

// The ban list's refusals tell the operator why, and the chat's debug tells of them at Important.
[[noreturn]] void RefuseBan(std::string_view line, const char* answer) {
  DizozezaMirrorService_CHAT::SharedDebug(line, QnDebugLevel::Important);
  throw std::runtime_error(answer);
}

// The chat's debug follows the load of the stored texts, each with its content.
void DebugStoredMessages(const std::deque<ChatArchive::Entry>& messages) {
  if (!DizozezaMirrorService_CHAT::Writes(QnDebugLevel::All)) return;
  DizozezaMirrorService_CHAT::SharedDebug("OnMotherServerConnected2", QnDebugLevel::All);
  for (const ChatArchive::Entry& entry : messages) {
    const std::string& content = entry.message.content;
    DizozezaMirrorService_CHAT::SharedDebug(fmt::format("OnMotherServerConnected3: {}", Printable(content)),
                                            QnDebugLevel::All);
    // A record of the room, whose fields the operator reads apart.
    if (Split(content, "%").size() > 1) {
      DizozezaMirrorService_CHAT::SharedDebug("OnMotherServerConnected4", QnDebugLevel::All);
      DizozezaMirrorService_CHAT::SharedDebug("OnMotherServerConnected5", QnDebugLevel::All);
    }
  }
}

}  // namespace

ChatArchive::ChatArchive(std::string path) : path_(std::move(path)) {
  DizozezaMirrorService_CHAT::SharedDebug("OnMotherServerConnected1", QnDebugLevel::All);
  if (std::filesystem::exists(path_)) Load();
  DebugStoredMessages(messages_);
}

void ChatArchive::Keep(QnmNetworkMessage message) {
  const std::lock_guard lock(mutex_);
  messages_.push_back({++latest_number_, std::move(message)});
  if (messages_.size() > kKeptMessages) messages_.pop_front();
  saver_.Submit([this] { Save(); });
}

int64_t ChatArchive::LatestNumber() const {
  const std::lock_guard lock(mutex_);
  return latest_number_;
}

std::optional<ChatArchive::Entry> ChatArchive::FirstAfter(int64_t number, const std::string& channel) const {
  const std::lock_guard lock(mutex_);
  const auto in_channel = [&channel](const Entry& entry) { return entry.message.channel == channel; };
  const auto next =
      std::find_if(std::ranges::upper_bound(messages_, number, {}, &Entry::number), messages_.end(), in_channel);
  return next == messages_.end() ? std::nullopt : std::optional(*next);
}

bool ChatArchive::IsBanned(const std::string& id) const {
  const std::lock_guard lock(mutex_);
  return std::ranges::count(bans_, id) > 0;
}

void ChatArchive::AddCommands(Console& console) {
  const auto list_messages = [this](const Words&) {
    std::string lines;
    for (const Entry& entry : messages_) lines += Printable(entry.message.content) + '\n';
    return lines;
  };
  const auto list_bans = [this](const Words&) { return bans_.empty() ? "" : Join(bans_, "\n") + '\n'; };
  const auto lock_then_save = [this](const auto& task) {
    std::unique_lock lock(mutex_);
    task();
    lock.unlock();
    Save();
  };
  console.Add(
      {{"chat messages", "Show the stored public texts", list_messages},
       {"chat delete ID", "Delete a player's stored texts",
        Silent([this](const Words& words) { DeleteAllMessagesFromThisUser(words[0]); })},
       {"chat clear", "Delete all stored texts", Silent([this](const Words&) { messages_.clear(); })},
       {"chat bans", "List the banned ids", list_bans},
       {"chat ban ID", "Drop a player's public and private texts from now on",
        Silent([this](const Words& words) { AddOrRemoveBan(words[0], true); })},
       {"chat unban ID", "Lift a ban", Silent([this](const Words& words) { AddOrRemoveBan(words[0], false); })}},
      lock_then_save);
}

void ChatArchive::Save() {
  const std::lock_guard file_lock(file_mutex_);
  std::unique_lock lock(mutex_);
  Json values = {{kBansKey, Join(bans_, kBetweenBans)}};
  for (size_t i = 0; i < messages_.size(); ++i) {
    const QnmNetworkMessage& message = messages_[i].message;
    values[MessageKey(i)] = message.content;
    values[SenderKey(i)] = message.sender;
    values[ChannelKey(i)] = message.channel;
  }
  lock.unlock();
  WritePrivateFile(path_, ToText(values));
}

// Texts and bans are worth less than a server that starts, so a damaged file costs only what cannot be read of it.
void ChatArchive::Load() {
  const std::string text = ReadFile(path_).value_or("");
  if (auto values = ParseJson(text); values && values->is_object()) return Load(*values);

  Load(ReadablePairs(text));
  std::error_code failure;
  std::filesystem::rename(path_, path_ + kDamagedArchiveSuffix, failure);
  Log::Error("{} is damaged and set aside as {}{}{}; {} texts and {} bans could be read", path_, path_,
             kDamagedArchiveSuffix, failure ? " (" + failure.message() + ")" : "", messages_.size(),
             bans_.size());  // What could be read is written anew at once, so that a server killed before its next text
                             // still has it.
  saver_.Submit([this] { Save(); });
}

void ChatArchive::Load(const Json& values) {
  const auto text_of = [&values](const std::string& key) { return TextAt(values, ("/" + key).c_str()); };
  bans_ = SplitSkippingEmpty(text_of(kBansKey), kBetweenBans);
  for (size_t i = 0; i < kKeptMessages; ++i) {
    const std::string channel = text_of(ChannelKey(i));
    QnmNetworkMessage message{.content = text_of(MessageKey(i)),
                              .sender = text_of(SenderKey(i)),
                              .channel = channel.empty() ? PublicChannel() : channel,
                              .keyCode = QnmKeyCodes::Global};
    if (!message.content.empty()) messages_.push_back({++latest_number_, std::move(message)});
  }
}

void ChatArchive::AddOrRemoveBan(const std::string& id, bool is_ban) {
  if (id.empty()) RefuseBan("null id, returning", "null id");
  if (id.size() < kShortestId || Contains(id, kBetweenBans))
    RefuseBan("short/invalid id, returning", "short/invalid id");
  if (is_ban) {
    if (std::ranges::count(bans_, id) > 0) RefuseBan("already banned", "already banned");
    bans_.push_back(id);
  } else if (std::erase(bans_, id) == 0) {
    RefuseBan("not found", "not found");
  }
}

void ChatArchive::DeleteAllMessagesFromThisUser(const std::string& id) {
  std::erase_if(messages_, [&id](const Entry& entry) { return IsFrom(entry.message, id); });
}

}  // namespace dicehaven::server
