/*
 * Checks how a room server has a client's credential confirmed by another service before it serves
 * that client. In the first test a scripted HTTP peer plays PlayFab and holds back its answer; in
 * the second, one server uses another server's backend. Both tests then read the admin console to
 * see who was let in.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/net/scripted_peer.h"
#include "support/bare_clients.h"
#include "support/test_server.h"

namespace dicehaven {
namespace credential_check_test {

using Keys = QnmKeyCodes;
using testing::HasSubstr;

TEST(CredentialCheckTest, PlayFabIsAskedWhileTheClientsMessagesWaitInOrder) {
  std::promise<void> all_sent;
  // The handler holds a shared_future, so it can be copied along with the lambda, and once
  // all_sent is set later requests pass without waiting. The limit of 30 seconds ends the wait if
  // the test stops before it sets the promise.
  ScriptedHttpPeer playfab([go = all_sent.get_future().share()](const ScriptedHttpPeer::Request& request) {
    go.wait_for(std::chrono::seconds(30));
    if (request.target != "/Client/GetAccountInfo" || request.headers.at("x-authorization") != "ticket") {
      return ScriptedHttpPeer::Answer{401, R"({"code":401,"error":"InvalidSessionTicket"})"};
    }
    return ScriptedHttpPeer::Answer{200, R"({"code":200,"data":{"AccountInfo":{"PlayFabId":"A1B2C3D4"}}})"};
  });
  TestServer server({"--playfab", playfab.url()});

  BareRoomClient client(server.room_port());
  EXPECT_EQ(client.Await(Keys::OnConnectedToServer).content, "1");
  client.ShowCredential("playfab:ticket");
  client.Request(Keys::UpdatePlayerProperties, "Name*Sara");
  client.Request(Keys::StorePlayfabId, "A1B2C3D4");
  client.Request(Keys::Subscription, "P");
  client.Send({kGameName, "Request", "A1B2C3D4", "Global", Keys::UniqueId});
  client.Request(Keys::CreateRoom, RoomOptions::WithRandomName().GetRawString());
  // All the messages above are sent by now, yet no player or room may exist while the ticket is
  // unconfirmed.
  EXPECT_THAT(server.Admin({"status"}), HasSubstr("players=0\nrooms=0"));

  all_sent.set_value();
  // A ping behind them is answered only once they have been served, since its answer says that they were taken.
  std::vector<QnmNetworkMessage> answers;
  for (QnmNetworkMessage& answer : client.Drain()) {
    if (answer.keyCode == Keys::SubscriptionDelivery || answer.keyCode == Keys::OnCreatedRoomSuccess) {
      answers.push_back(std::move(answer));
    }
  }
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].content, "P");
  EXPECT_THAT(answers[1].content2, HasSubstr("A1B2C3D4∩1∩True∩False∩Name*Sara"));

  // The second credential carries a line break and a header line of its own. Only three requests
  // reach the peer in the end, so it is turned away without PlayFab being asked.
  for (const char* credential : {"playfab:stolen", "playfab:x\r\nX-Authorization: ticket"}) {
    BareRoomClient impostor(server.room_port());
    impostor.ShowCredential(credential);
    impostor.AwaitClose();
  }
  EXPECT_EQ(playfab.requests().size(), 3u) << "the account, whether it moderates, and the stolen ticket";
  EXPECT_THAT(server.Admin({"status"}), HasSubstr("connections=1\nplayers=1\nrooms=1"));
}

TEST(CredentialCheckTest, AnotherNakamaIsAskedAndNobodyIsAdmittedWithoutItsAnswer) {
  TestServer nakama;
  TestServer stranger;
  TestServer rooms({"--backend", nakama.backend_url() + "/"});
  const BarePlayer ann = BareHttpClient(nakama.backend_port()).LogIn("ann");

  BareRoomClient admitted(rooms.room_port(), ann);
  // The same name at another backend yields a token that this backend did not issue.
  EXPECT_THROW(BareRoomClient(rooms.room_port(), BareHttpClient(stranger.backend_port()).LogIn("ann")),
               std::runtime_error);
  nakama.Stop();
  EXPECT_THROW(BareRoomClient(rooms.room_port(), ann), std::runtime_error);
  EXPECT_THAT(rooms.LogText(), HasSubstr("could not be checked"));
  // Position 0 means that the list opens with ann's id: her first connection stays although the
  // later check failed.
  EXPECT_EQ(rooms.Admin({"chatters"}).find(ann.id), 0u);
}

}  // namespace credential_check_test
}  // namespace dicehaven
