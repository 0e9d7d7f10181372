#include <gmock/gmock.h>

#include <vector>

#include "support/loopback.h"
#include "support/test_server.h"

namespace dicehaven {
namespace {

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

}  // namespace
}  // namespace dicehaven
