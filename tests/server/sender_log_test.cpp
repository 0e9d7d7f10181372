#include <gmock/gmock.h>

#include "base/text.h"
#include "server/net/sender_log.h"
#include "support/bare_clients.h"
#include "support/log_lines.h"
#include "support/test_server.h"

namespace dicehaven {
namespace sender_log_test {

using testing::ElementsAre;

class SenderLogTest : public testing::Test {
 protected:
  void Refuse(const std::string& address, int connection, const char* reason = "its credential was refused") {
    log.Info(address, reason, "Connection {} from {} is closed: {}", connection, address, reason);
  }

  int64_t now = 1000;
  LogLines lines;
  server::SenderLog log{[this] { return now; }};
};

// A sender that repeats itself is written once, then counted once a minute for as long as it goes on, while other
// senders and other kinds of line are written on their own.
TEST_F(SenderLogTest, ALineThatASenderRepeatsIsWrittenOnceAndThenCountedEachMinute) {
  Refuse("192.0.2.1", 1);
  for (int connection = 2; connection <= 400; ++connection) {
    now += connection % 2;
    Refuse("192.0.2.1", connection);
    if (connection == 300) Refuse("192.0.2.1", connection, "it has not identified itself");
    if (connection == 350) Refuse("192.0.2.2", connection);
    log.WriteCounts();
  }
  now += 60;
  log.WriteCounts();
  EXPECT_THAT(lines.lines(), ElementsAre("Connection 1 from 192.0.2.1 is closed: its credential was refused",
                                         "The last of 119 more like it from 192.0.2.1 within a minute: "
                                         "Connection 120 from 192.0.2.1 is closed: its credential was refused",
                                         "The last of 120 more like it from 192.0.2.1 within a minute: "
                                         "Connection 240 from 192.0.2.1 is closed: its credential was refused",
                                         "Connection 300 from 192.0.2.1 is closed: it has not identified itself",
                                         "Connection 350 from 192.0.2.2 is closed: its credential was refused",
                                         "The last of 120 more like it from 192.0.2.1 within a minute: "
                                         "Connection 360 from 192.0.2.1 is closed: its credential was refused",
                                         "The last of 40 more like it from 192.0.2.1 within a minute: "
                                         "Connection 400 from 192.0.2.1 is closed: its credential was refused"));
}

// Without the server's calls each second, a count waits for the next line like it; after a quiet minute a sender is
// forgotten, and its next line is the first again; the server's end writes what is still counted.
TEST_F(SenderLogTest, ACountComesWithTheNextLineOrTheEndAndAQuietSenderIsForgotten) {
  Refuse("192.0.2.1", 1);
  Refuse("192.0.2.1", 2);
  now += 60;
  Refuse("192.0.2.1", 3);
  now += 60;
  log.WriteCounts();
  now += 60;
  log.WriteCounts();
  Refuse("192.0.2.1", 4);
  Refuse("192.0.2.1", 5);
  log.WriteEveryCount();
  log.WriteEveryCount();
  EXPECT_THAT(lines.lines(), ElementsAre("Connection 1 from 192.0.2.1 is closed: its credential was refused",
                                         "The last of 1 more like it from 192.0.2.1 within a minute: "
                                         "Connection 2 from 192.0.2.1 is closed: its credential was refused",
                                         "The last of 1 more like it from 192.0.2.1 within a minute: "
                                         "Connection 3 from 192.0.2.1 is closed: its credential was refused",
                                         "Connection 4 from 192.0.2.1 is closed: its credential was refused",
                                         "The last of 1 more like it from 192.0.2.1 within a minute: "
                                         "Connection 5 from 192.0.2.1 is closed: its credential was refused"));
}

// A flood from ever new addresses costs a bounded memory: past ten thousand senders, the lines of the new ones are
// counted together.
TEST_F(SenderLogTest, PastItsSendersTheNewOnesAreCountedTogether) {
  for (int sender = 0; sender < 10'003; ++sender) Refuse("2001:db8::" + std::to_string(sender), sender);
  now += 60;
  log.WriteCounts();
  ASSERT_EQ(lines.lines().size(), 10'002u);
  EXPECT_EQ(lines.lines()[10'000], "Connection 10000 from 2001:db8::10000 is closed: its credential was refused");
  EXPECT_EQ(lines.lines().back(),
            "The last of 2 more like it from other senders within a minute: "
            "Connection 10002 from 2001:db8::10002 is closed: its credential was refused");
}

// Connections that never log in, as a flood of them comes, cost the log of the real server a line and a count.
TEST(SenderLogOnTheServerTest, ConnectionsRefusedTheirCredentialWriteALineAndACount) {
  TestServer server;
  for (int i = 0; i < 300; ++i) {
    BareRoomClient client(server.room_port());
    client.ShowCredential("nakama:not-a-token");
    client.AwaitClose();
  }
  EXPECT_EQ(Split(server.LogText(), "its credential was refused").size(), 2u) << server.LogText();
  server.Stop();
  EXPECT_THAT(server.LogText(), testing::ContainsRegex("The last of 299 more like it from 127.0.0.1 within a minute: "
                                                       "Connection [0-9]+ from 127.0.0.1 is closed: its credential was "
                                                       "refused"));
}

}  // namespace sender_log_test
}  // namespace dicehaven
