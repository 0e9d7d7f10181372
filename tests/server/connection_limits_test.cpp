#include <gmock/gmock.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "support/bare_clients.h"
#include "support/loopback.h"
#include "support/test_server.h"

namespace dicehaven {
namespace connection_limits_test {

// Each port lets an address hold only its share, and a crowd from one address keeps nobody else out.
TEST(ConnectionLimitsTest, AnAddressHoldsNoMoreThanItsShareOfEachPort) {
  TestServer server({"--connections-per-address", "3"});
  const auto is_served = [](Loopback connection) {
    // An HTTP port waits to be asked; the room port greets at once.
    connection.Send("GET /country HTTP/1.1\r\nHost: here\r\n\r\n");
    return !connection.Receive().empty();
  };
  for (const uint16_t port : {server.room_port(), server.backend_port()}) {
    SCOPED_TRACE(port);
    std::vector<Loopback> crowd;
    for (int i = 0; i < 3; ++i) crowd.emplace_back(port);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Loopback(port).ReceiveAll(), "") << "closed at once";
    EXPECT_TRUE(is_served(Loopback(port, "127.0.0.2")));
    crowd.pop_back();
    // The server hears of the close before it takes the next connection, but not necessarily at once.
    bool served = false;
    for (int attempt = 0; attempt < 100 && !served; ++attempt) served = is_served(Loopback(port));
    EXPECT_TRUE(served);
  }
  const std::string log = server.LogText();
  size_t lines = 0;
  for (size_t at = log.find("127.0.0.1 has 3 connections"); at != log.npos; at = log.find("127.0.0.1 has 3", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u) << "one line each time an address reaches its share\n" << log;
}

// A crowd from many addresses, as it looks with the share raised.
TEST(ConnectionLimitsTest, WhenDescriptorsRunShortTheLongestSilentMakeRoomAndLoginsGoOn) {
  TestServer server({"--connections-per-address", "1000"}, /*descriptors=*/600);
  std::vector<Loopback> crowd;
  for (int i = 0; i < 500; ++i) crowd.emplace_back(server.room_port());
  EXPECT_FALSE(crowd.back().Receive().empty()) << "greeted, so the server has taken them all";
  EXPECT_FALSE(BareHttpClient(server.backend_port()).LogIn("ann").token.empty());
  crowd.front().ReceiveAll();  // Throws if it stays open.
  const auto is_open = [](const Loopback& connection) {
    char bytes[4096];
    ssize_t size = 0;
    while ((size = ::recv(connection.descriptor(), bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
    }
    return size < 0 && errno == EAGAIN;
  };
  const auto open = std::ranges::count_if(crowd, is_open);
  EXPECT_GT(open, 400) << "the port keeps most of the descriptors";
  EXPECT_LT(open, 480) << "but leaves some to the backend";
  EXPECT_THAT(server.LogText(), testing::HasSubstr("closed to make room"));
}

// A crowd on both ports at once, more than the descriptors: the room port leaves the backend its share whatever the
// backend holds, and the backend turns out its longest waiting rather than the newcomer.
TEST(ConnectionLimitsTest, WhenBothPortsAreCrowdedTheLongestWaitingMakeRoomForLogins) {
  // Outnumbering what the server may hold, however many the room port gives up of its own.
  TestServer server({"--connections-per-address", "1000"}, /*descriptors=*/600);
  std::vector<Loopback> room_crowd, backend_crowd;
  for (int i = 0; i < 800; ++i) {
    if (i % 3 == 0) {
      room_crowd.emplace_back(server.room_port());
    } else {
      backend_crowd.emplace_back(server.backend_port());
    }
  }
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(BareHttpClient(server.backend_port(), "127.0.0.2").LogIn("ann").token.empty());
  }
  // The backend answers nothing unasked, so whatever has ended was closed by the server.
  const auto closed = std::ranges::count_if(backend_crowd, [](const Loopback& connection) {
    char byte = 0;
    return ::recv(connection.descriptor(), &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
  });
  EXPECT_GT(closed, 0) << "the crowd makes room, not the newcomers";
  EXPECT_THAT(server.LogText(), testing::Not(testing::HasSubstr("Cannot accept")));
}

// The kernel grows a process's table of descriptors a doubling at a time, and each growth holds up every thread that
// opens one, the ports' among them, while a crowd fills their queues. The server's table holds its whole limit from the
// start.
TEST(ConnectionLimitsTest, TheTableOfDescriptorsHoldsTheWholeLimitFromTheStart) {
  constexpr unsigned kLimit = 3000;
  TestServer server({}, kLimit);
  const std::string status = ReadFile("/proc/" + std::to_string(server.process()) + "/status").value_or("");
  std::optional<int> size;
  for (const std::string& line : Split(status, "\n")) {
    if (line.starts_with("FDSize:")) size = ParseInt(Trim(line.substr(7)));
  }
  ASSERT_TRUE(size) << status;
  EXPECT_GE(*size, static_cast<int>(kLimit));
}

}  // namespace connection_limits_test
}  // namespace dicehaven
