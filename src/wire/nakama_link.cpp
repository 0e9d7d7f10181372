/*
 * Turns the game's requests into calls of one `NakamaClient`, and the client's answers into the
 * game's own records. `Open` comes first, because the other calls use the client it makes, and the
 * player's id is read from that client's session. Calls that must keep their order run inside a
 * `Turn` for a named lane and pass it along through their callbacks until the last one ends it. On
 * the way back to the caller, answers pass through small wrappers that parse, prefix or log them.
 */
#include "wire/nakama_link.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "wire/call_queue.h"
#include "wire/json_records.h"
#include "wire/qn_json_converter.h"

namespace dicehaven {
namespace {

constexpr char kAccountLane[] = "the account";
constexpr char kScoresLane[] = "the leaderboards";
constexpr char kUnreadableValue[] = "The stored value is not a flat JSON object.";
// The end of the year 9999, beyond which a date has no text.
constexpr int64_t kLastMillisecond = 253'402'300'799'999;

// The time may be a number or a text: 1700000000000 and "1700000000000" give the same result. Text
// that is no integer becomes -1, which the range check turns into nothing.
std::optional<int64_t> ServerTimeOf(const std::string& payload) {
  const wire::Json answer = wire::Parse(payload);
  const auto time = answer.find("server_time");
  if (time == answer.end() || !(time->is_number() || time->is_string())) return std::nullopt;
  const double milliseconds =
      time->is_number() ? time->get<double>() : ParseInt64(time->get<std::string>()).value_or(-1);
  // Checked before the cast, since casting a double that int64_t cannot hold is undefined.
  if (milliseconds < 0 || milliseconds > kLastMillisecond) return std::nullopt;
  return static_cast<int64_t>(milliseconds);
}

}  // namespace

// Given "timeout", `Prefixed("Read: ", failed)` calls `failed("Read: timeout")`. When wrappers are
// nested, the outermost prefix ends up nearest the reason.
OnFailure Prefixed(std::string prefix, OnFailure failed) {
  return [=](const std::string& why) { failed(prefix + why); };
}

void NakamaLink::Open(const NakamaServer& server, const std::string& login_id, OnResult<NakamaNotification> notified,
                      OnResult<> authenticated, OnResult<> done, OnFailure failed) {
  const auto connected = [=, this] {
    open_ = true;
    done();
  };
  // Closed first, because the new client has no session, and so no user id, until its login is
  // answered.
  open_ = false;
  client_ = std::make_shared<NakamaClient>(server);
  client_->AuthenticateDevice(
      login_id,
      [=, this] {
        authenticated();
        client_->ConnectSocket(notified, connected, failed);
      },
      failed);
}

void NakamaLink::ReadRecords(const std::string& collection, const std::string& user,
                             OnResult<std::optional<TextMap>> done, OnFailure failed) {
  // Both outcomes go through `EndWith`, so the turn covers the whole read and not just the sending
  // of it.
  Turn::Take(collection, [=, this](const Turn& turn) {
    ReadObject(collection, game_name_, UserOrSelf(user), turn.EndWith(done), turn.EndWith(failed));
  });
}

void NakamaLink::ReadRecordsAt(const std::string& collection, const std::string& key, const std::string& user,
                               OnResult<std::optional<TextMap>> done, OnFailure failed) {
  ReadObject(collection, key, UserOrSelf(user), done, failed);
}

void NakamaLink::ListRecords(const std::string& collection, const std::string& user, OnResult<TextMap> done,
                             OnFailure failed) {
  const OnResult<std::vector<NakamaObject>> gather = [=](const std::vector<NakamaObject>& objects) {
    TextMap all;
    for (const NakamaObject& object : objects) {
      auto records = QnJsonConverter::JsonToDictionary(object.Value);
      if (!records) return failed(kUnreadableValue);
      // `merge` moves over only the entries whose keys are new to `all`, so what stays behind in
      // `records` are duplicates. With "a" already in `all`, merging "a" and "b" moves "b", leaves
      // "a", and the call fails naming "a".
      all.merge(*records);
      if (!records->empty()) return failed("Two stored objects hold " + records->begin()->first + ".");
    }
    done(all);
  };
  Turn::Take(collection, [=, this](const Turn& turn) {
    client_->ListObjects(collection, UserOrSelf(user), turn.EndWith(gather), turn.EndWith(failed));
  });
}

void NakamaLink::EditRecords(const std::string& collection, std::function<void(TextMap&)> edit, OnResult<> done,
                             OnFailure failed) {
  Turn::Take(collection, [=, this](const Turn& turn) {
    // Takes the turn along instead of ending it: the lane stays held from the read to the answer
    // of the write, so the next edit starts from what this one stored.
    const auto write = [=, this](const std::optional<TextMap>& stored) {
      TextMap records = stored.value_or(TextMap());
      edit(records);
      client_->WriteObject(collection, {game_name_, QnJsonConverter::DictionaryToJson(records)}, turn.EndWith(done),
                           Prefixed("Error Set User Data: ", turn.EndWith(failed)));
    };
    // A stored value that cannot be read ends here as a failure, before `edit` runs, and so is not
    // overwritten.
    ReadObject(collection, game_name_, user_id(), write, Prefixed("Error Get User Data: ", turn.EndWith(failed)));
  });
}

void NakamaLink::ReadTitleData(const std::string& key, OnResult<TextMap> done, OnFailure failed) {
  // With nothing stored neither callback runs, so a caller must not wait for one.
  const auto deliver = [=](const std::optional<TextMap>& title_data) {
    if (title_data) done(*title_data);
  };
  ReadObject("TitleData", key, {}, deliver, Prefixed("Error get title data: ", failed));
}

void NakamaLink::PostScores(const std::map<std::string, int>& scores, const std::string& metadata, OnResult<> done,
                            OnFailure failed) {
  // Without scores no answer would come to bring the count below to zero and end the turn.
  if (scores.empty()) return done();
  Turn::Take(kScoresLane, [=, this](const Turn& turn) {
    const auto refusals = std::make_shared<std::vector<std::string>>();
    // The count is shared by pointer, because the callbacks of each score hold their own copy of
    // this lambda. With three scores, one of them refused, it goes 3, 2, 1, 0; the last answer
    // ends the turn, and `failed` gets the one refusal.
    const auto one_answered = [=, unanswered = std::make_shared<size_t>(scores.size())] {
      if (--*unanswered > 0) return;
      turn.End();
      refusals->empty() ? done() : failed(Join(*refusals, "\n"));
    };
    const auto one_refused = [=](const std::string& why) {
      refusals->push_back(why);
      one_answered();
    };
    for (const auto& [statistic, score] : scores) {
      // The prefix is added before the logging, so both the log and `refusals` name the statistic,
      // while "Leaderboard update failed: " appears in the log only.
      client_->WriteScore(
          BoardOf(statistic), score, metadata, one_answered,
          Prefixed("❌ Failed to send " + statistic + ": ", LoggingFailure("Leaderboard update failed: ", one_refused)));
    }
  });
}

void NakamaLink::FindRecord(const std::string& statistic, const std::string& user,
                            OnResult<std::optional<NakamaRecord>> done, OnFailure failed) {
  const std::string owner = UserOrSelf(user);
  // Searches for the owner instead of taking the first entry, so a list that holds only someone
  // else's record counts as not being on the board.
  const auto pick = [=](const NakamaRecords& records) {
    const auto own = std::ranges::find(records, owner, &NakamaRecord::OwnerId);
    done(own == records.end() ? std::nullopt : std::optional(*own));
  };
  client_->ListRecordsAround(BoardOf(statistic), owner, 1, pick, failed);
}

void NakamaLink::ListTopRecords(const std::string& statistic, int count, OnResult<NakamaRecords> done,
                                OnFailure failed) {
  client_->ListTopRecords(BoardOf(statistic), count, done, Prefixed("Error getting leaderboard: ", failed));
}

void NakamaLink::ListRecordsAround(const std::string& statistic, const std::string& user, int count,
                                   OnResult<NakamaRecords> done, OnFailure failed) {
  client_->ListRecordsAround(BoardOf(statistic), UserOrSelf(user), count, done,
                             Prefixed("Error getting leaderboard around user: ", failed));
}

void NakamaLink::AddFriend(const std::string& id, OnResult<> done, OnFailure failed) {
  client_->AddFriend(id, Logging("Friend added!", done), LoggingFailure("Error adding friend: ", failed));
}

void NakamaLink::AddFriendByUsername(const std::string& username, OnResult<> done, OnFailure failed) {
  client_->AddFriendByUsername(username, Logging("Friend added by username!", done),
                               LoggingFailure("Error adding friend by username: ", failed));
}

void NakamaLink::RemoveFriend(const std::string& id, OnResult<> done, OnFailure failed) {
  client_->DeleteFriend(id, Logging("Friend " + id + " has been removed.", done),
                        LoggingFailure("Error removing friend: ", failed));
}

void NakamaLink::ListFriends(OnResult<NakamaFriends> done, OnFailure failed) {
  const auto listed = [=, this](const NakamaFriends& list) {
    for (const auto& [user, state] : list.Friends) {
      log_(LogLevel::Info, "Friend ID: " + user.Id + ", Username: " + user.Username);
    }
    done(list);
  };
  client_->ListFriends(listed, LoggingFailure("Error retrieving friend list: ", failed));
}

void NakamaLink::FetchUser(const std::string& id, OnResult<NakamaUser> done, OnFailure failed) {
  client_->GetUsers(
      {id}, [=](const auto& users) { users.empty() ? failed(kUserNotFound) : done(users.front()); }, failed);
}

void NakamaLink::UpdateProfile(const std::string& name, const std::string& avatar, OnResult<NakamaUser> done,
                               OnFailure failed) {
  log_(LogLevel::Info, "_setUpdateUserProfileInternal: " + name + "/" + avatar);
  Turn::Take(kAccountLane, [=, this](const Turn& turn) {
    // The turn runs on through the read-back, so a later update through this lane cannot slip in
    // between.
    const auto read_back = [=, this] {
      // By now the update has been accepted, so the reason for a failed read gives way to a text
      // that says so.
      FetchUser(user_id(), turn.EndWith(done), [=](const std::string&) {
        turn.EndWith(failed)("Updated User Profile successful but getting the result failed!");
      });
    };
    client_->UpdateAccount(name, avatar, read_back, turn.EndWith(failed));
  });
}

void NakamaLink::FetchTime(OnResult<QnDateTime> done, OnFailure failed, const char* line) {
  failed = LoggingFailure("Error retrieving server time: ", failed);
  const auto answered = [=, this](const std::string& payload) {
    const auto milliseconds = ServerTimeOf(payload);
    if (!milliseconds) return failed(wire::kUnreadableAnswer);
    // `line` is held as a bare pointer until the answer comes, so its text must live that long, as
    // a literal does. fmt checks the format only here, at run time, and throws if it is wrong.
    log_(LogLevel::Info, fmt::format(fmt::runtime(line), *milliseconds));
    done(QnDateTime::FromUnixSeconds(*milliseconds / 1000));
  };
  client_->Rpc("get_time", {}, answered, failed);
}

void NakamaLink::ReadObject(const std::string& collection, const std::string& key, const std::string& owner,
                            OnResult<std::optional<TextMap>> done, OnFailure failed) {
  // No object, or one with another key, gives nothing; text that is not a flat JSON object gives a
  // failure. `EditRecords` relies on the difference, since it starts from an empty map when told
  // nothing.
  const auto parse = [=](const std::vector<NakamaObject>& objects) {
    if (objects.empty() || objects.front().Key != key) return done(std::nullopt);
    const auto records = QnJsonConverter::JsonToDictionary(objects.front().Value);
    records ? done(records) : failed(kUnreadableValue);
  };
  client_->ReadObject(collection, key, owner, parse, failed);
}

OnResult<> NakamaLink::Logging(std::string line, OnResult<> done) const {
  return [=, this] {
    log_(LogLevel::Info, line);
    done();
  };
}

// Unlike `Prefixed`, adds the prefix to the log line only and passes the reason on unchanged.
OnFailure NakamaLink::LoggingFailure(std::string prefix, OnFailure failed) const {
  return [=, this](const std::string& why) {
    log_(LogLevel::Error, prefix + why);
    failed(why);
  };
}

}  // namespace dicehaven
