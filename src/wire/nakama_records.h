#pragma once

#include <string>
#include <vector>

// What a Nakama server answers, as far as the game reads it. The server leaves out what is empty or zero.
namespace dicehaven {

struct NakamaServer {
  std::string scheme = "http";
  std::string host;
  int port = 7350;
  // The server key.
  std::string password;
};

struct NakamaSession {
  std::string Token;
  std::string RefreshToken;
  std::string UserId;
  // Whether the login made the account.
  bool Created = false;
};

struct NakamaUser {
  std::string Id;
  std::string Username;
  std::string DisplayName;
  std::string AvatarUrl;
};

struct NakamaFriend {
  enum : int { kMutual, kInvitationSent, kInvitationReceived, kBlocked };

  NakamaUser User;
  int State = kMutual;
};

struct NakamaFriends {
  std::vector<NakamaFriend> Friends;
};

struct NakamaObject {
  std::string Key;
  std::string Value;  // JSON text.
};

struct NakamaRecord {
  std::string OwnerId;
  std::string Username;
  // Decimal texts. The first place is rank 1.
  std::string Score;
  std::string Rank;
  std::string Metadata;  // JSON text.
};

struct NakamaNotification {
  std::string Id;
  int Code = 0;
  std::string Subject;
  std::string Content;
  std::string SenderId;
  std::string CreateTime;
  bool Persistent = false;
};

using NakamaRecords = std::vector<NakamaRecord>;
using NakamaNotifications = std::vector<NakamaNotification>;

}  // namespace dicehaven
