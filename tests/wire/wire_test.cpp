/*
 * Runs the Nakama and PlayFab clients against scripted servers on the loopback address, and the
 * flat JSON converter by itself. A test makes a call with the fixture's callbacks, which note how
 * it ended in one list; `Outcomes` then runs frames until enough notes are there and hands them
 * over. The scripts count their logins and accept only a later token or ticket, which forces the
 * clients to renew theirs in the middle of a call.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/text.h"
#include "engine/net/network_fixture.h"
#include "engine/net/scripted_peer.h"
#include "wire/nakama_client.h"
#include "wire/playfab_client.h"
#include "wire/qn_json_converter.h"

namespace dicehaven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Request = ScriptedHttpPeer::Request;
using Answer = ScriptedHttpPeer::Answer;

class WireTest : public NetworkFixture {
 protected:
  // Callbacks that note what they were told.
  auto Done() {
    // Takes arguments of any number and type, so it fits the success callback of every call here.
    return [this](const auto&...) { outcomes_.push_back("done"); };
  }
  OnFailure Failed() {
    return [this](const std::string& why) { outcomes_.push_back(why); };
  }
  OnError Refused() {
    return [this](const PlayFabError& error) { outcomes_.push_back(error.GenerateErrorReport()); };
  }
  // Clients must call back from a later frame, so the list has to be empty when this is entered.
  // The further frame after the last awaited note lets a surplus callback show up, which
  // `ElementsAre` then reports. The list is left empty for the next call.
  std::vector<std::string> Outcomes(size_t count = 1) {
    EXPECT_TRUE(outcomes_.empty()) << "called back inside the call";
    EXPECT_TRUE(RunUntil([&] { return outcomes_.size() >= count; }));
    Frame();
    return std::exchange(outcomes_, {});
  }

  static int Count(const ScriptedHttpPeer& peer, std::string_view path) {
    return std::ranges::count_if(peer.requests(), [&](const Request& sent) { return sent.target.starts_with(path); });
  }

 private:
  std::vector<std::string> outcomes_;
};

// Has the three parts of a JSON Web Token, with the user id in the middle one. The generation as
// the last part makes each session's token differ, so a script can tell an old one from a new one.
std::string Token(int generation) { return "h." + ToBase64Url(R"({"uid":"me"})") + "." + std::to_string(generation); }
Answer Session(int generation) { return {200, R"({"refresh_token":"r","token":")" + Token(generation) + "\"}"}; }

TEST_F(WireTest, NakamaCallsThatMeetAnExpiredTokenShareOneRenewal) {
  for (const bool refresh_token_lives : {true, false}) {
    // The login hands out token 1, but other calls are answered only for token 2, so all three
    // friend calls meet a 401. The renewal brings token 2: by the refresh token where that lives,
    // else by a second login after the refresh was refused.
    const ScriptedHttpPeer peer([&, sessions = 0](Request request) mutable -> Answer {
      if (request.target.starts_with("/v2/account/authenticate")) return Session(++sessions);
      if (request.target == "/v2/account/session/refresh" && refresh_token_lives) return Session(++sessions);
      if (request.headers["authorization"] == "Bearer " + Token(2)) return {200, "{}"};
      return {401, R"({"code":16,"message":"Auth token invalid"})"};
    });
    NakamaClient client({"http", "127.0.0.1", peer.port(), "key"});
    client.AuthenticateDevice("a-device-id", Done(), Failed());
    ASSERT_THAT(Outcomes(), ElementsAre("done"));
    EXPECT_EQ(peer.requests()[0].headers["authorization"], "Basic a2V5Og==");
    // The answer has no field for the user; the id is read from the token's `uid`.
    EXPECT_EQ(client.session()->UserId, "me");

    client.AddFriend("a", Done(), Failed());
    client.DeleteFriend("b", Done(), Failed());
    client.ListFriends(Done(), Failed());
    EXPECT_THAT(Outcomes(3), ElementsAre("done", "done", "done"));
    // Three calls failed but one refresh was sent, even in the round where it is refused. A
    // refresh for each call would make this 3.
    EXPECT_EQ(Count(peer, "/v2/account/session/refresh"), 1);
    EXPECT_EQ(Count(peer, "/v2/account/authenticate"), refresh_token_lives ? 1 : 2);
  }
}

TEST_F(WireTest, EveryBadNakamaAnswerIsOneFailure) {
  const std::pair<Answer, std::string> cases[] = {
      {{404, R"({"code":5,"message":"Not here"})"}, "Not here"},
      {{502, "<html>"}, "HTTP status 502"},
      {{401, R"({"message":"Never good enough"})"}, "Never good enough"},
      {{200, "{"}, "The answer could not be read."},
      {{200, R"({"objects":7})"}, "The answer could not be read."},
      {{200, R"({"objects":[{"value":{}}]})"}, "The answer could not be read."},
      // Whole, but nested deeper than any reader's stack.
      {{200, R"({"objects":[],"more":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"},
       "The answer could not be read."},
  };
  for (const auto& test : cases) {
    const ScriptedHttpPeer peer(
        [&](const Request& sent) { return sent.target == "/v2/storage" ? test.first : Session(1); });
    NakamaClient client({"http", "127.0.0.1", peer.port(), "key"});
    client.AuthenticateDevice(
        "a-device-id", [&] { client.ReadObject("c", "k", {}, Done(), Failed()); }, Failed());
    EXPECT_THAT(Outcomes(), ElementsAre(test.second));
  }
}

// A server that hangs up on the socket's upgrade, before its greeting: the socket fails in the frame after, not once
// its time-out has passed, and is not opened again as if it had been open.
TEST_F(WireTest, ANakamaSocketThatEndsBeforeItsGreetingFailsAtOnce) {
  const ScriptedPeer peer([](ScriptedPeer::Caller& caller) {
    std::string request;
    // A request is whole when its head has ended and as many bytes as `Content-Length` states have
    // followed: with the blank line found at 100 and a length of 25, at 129 bytes. Without that
    // header the length is 0. The 16 is the length of "content-length: ", and the search is in
    // lower case since header names may be written in either.
    const auto whole = [&] {
      const size_t head = request.find("\r\n\r\n");
      const size_t length_at = ToLower(request).find("content-length: ");
      const size_t length = length_at < head ? std::stoul(request.substr(length_at + 16)) : 0;
      return head != std::string::npos && request.size() >= head + 4 + length;
    };
    while (!whole()) {
      const std::string bytes = caller.Read();
      if (bytes.empty()) return;
      request += bytes;
    }
    if (request.starts_with("GET /ws")) return;
    const std::string body = Session(1).body;
    // `Connection: close` keeps the client from using this connection again, so the socket's
    // upgrade arrives on one of its own.
    caller.Write(
        fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
  });
  NakamaClient client({"http", "127.0.0.1", peer.port(), "key"});
  client.AuthenticateDevice("a-device-id", Done(), Failed());
  ASSERT_THAT(Outcomes(), ElementsAre("done"));

  const auto start = std::chrono::steady_clock::now();
  client.ConnectSocket([](const NakamaNotification&) {}, Done(), Failed());
  EXPECT_THAT(Outcomes(), ElementsAre("The remote host closed the connection"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2))
      << "the socket's time-out was waited out";
}

TEST_F(WireTest, PlayFabFailsWithoutATitleOrALogin) {
  // Without a title id even the login fails, so the second call has no ticket either. Both errors
  // must still arrive through the callback in a later frame, in the order of the calls.
  PlayFabClient client({});
  client.Call<LoginWithAndroidDeviceIDRequest, LoginResult>("/Client/LoginWithAndroidDeviceID", {}, Done(), Refused());
  client.Call<GetTimeRequest, GetTimeResult>("/Client/GetTime", {}, Done(), Refused());
  EXPECT_THAT(Outcomes(2), ElementsAre(HasSubstr("title id"), HasSubstr("Must be logged in to call this method")));
}

TEST_F(WireTest, PlayFabSpeaksItsFormatAndLogsInAgainForAStaleTicket) {
  const ScriptedHttpPeer peer([logins = 0](Request request) mutable -> Answer {
    if (request.target == "/Client/LoginWithFacebook") {
      return {200, R"({"data":{"PlayFabId":"P","SessionTicket":")" + std::to_string(++logins) + "\"}}"};
    }
    // The first login gives ticket 1, which is refused here with error 1100. The client has to log
    // in again and repeat the call with ticket 2, and the caller sees only the final answer.
    if (request.headers["x-authorization"] != "2") return {400, R"({"errorCode":1100})"};
    if (request.target == "/Client/GetTime") return {200, R"({"data":{"Time":"2026-03-04T05:06:07.891"}})"};
    return {400, R"({"errorCode":1000,"errorMessage":"Invalid","errorDetails":{"Data":["too long"]}})"};
  });
  PlayFabClient client({"TITLE", peer.url()});
  client.Call<LoginWithFacebookRequest, LoginResult>("/Client/LoginWithFacebook", {}, Done(), Refused());
  ASSERT_THAT(Outcomes(), ElementsAre("done"));
  // The request was passed empty, so it is the client that puts its title id into a login.
  EXPECT_THAT(peer.requests()[0].body, HasSubstr(R"("TitleId":"TITLE")"));

  client.Call<GetTimeRequest, GetTimeResult>(
      "/Client/GetTime", {}, [this](const GetTimeResult& result) { Failed()(result.Time.ToNewString()); }, Refused());
  // The fraction of a second is dropped, not rounded: 07.891 stays 07.
  EXPECT_THAT(Outcomes(), ElementsAre("2026-03-04 05:06:07"));

  client.Call<UpdateUserDataRequest, EmptyResponse>(
      "/Client/UpdateUserData", {.Data = {{"a", ""}}, .Permission = UserDataPermission::Public}, Done(), Refused());
  // Ticket 2 is current by now, so this error goes to the caller: the path and message first, then
  // a line for the detail with its field's name.
  EXPECT_THAT(Outcomes(), ElementsAre("/Client/UpdateUserData: Invalid\nData: too long"));
  // An empty value is sent as it is, the permission goes by its name, and fields that were not set
  // are left out.
  EXPECT_EQ(peer.requests().back().body, R"({"Data":{"a":""},"Permission":"Public"})");
}

TEST(QnJsonConverterTest, ReadsOnlyFlatObjects) {
  // Quotes, a colon, a line break, a letter beyond ASCII and an empty key must all survive the way
  // there and back.
  const TextMap awkward = {{"µ", "\"a\":\n"}, {"", ""}};
  EXPECT_EQ(QnJsonConverter::JsonToDictionary(QnJsonConverter::DictionaryToJson(awkward)), awkward);
  EXPECT_EQ(QnJsonConverter::DictionaryToJson({}), "{}");
  EXPECT_EQ(QnJsonConverter::JsonToDictionary(R"({"a":-2})"), (TextMap{{"a", "-2"}}));
  // One nested value makes the whole text unreadable; the flat entries beside it are not rescued.
  for (const char* bad : {"", "[]", "{", R"({"a":{}})"})
    EXPECT_EQ(QnJsonConverter::JsonToDictionary(bad), std::nullopt);
  // This other reader allows spaces around the colon but leaves out an entry whose value holds a
  // colon itself, as "x:y" does.
  EXPECT_EQ(QnJsonConverter::ConvertJsonToDictionary(R"({"a": "1", "b" : "two", "c": "x:y"})"),
            (TextMap{{"a", "1"}, {"b", "two"}}));
}

}  // namespace
}  // namespace dicehaven
