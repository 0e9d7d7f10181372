#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace dicehaven {

// A desktop session's bus of its own, dbus-daemon's, with a fake notification server and service manager on it; all
// go when this object does. Programs started meanwhile find it as their session bus.
//
//   SessionBus bus;
//   ... the game with its notifications on bus.address() ...
//   EXPECT_EQ(bus.NextCall(), "Reload");
class SessionBus {
 public:
  SessionBus();
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;
  ~SessionBus();

  const std::string& address() const { return address_; }
  // The next call that the fake desktop has answered, as a line of fake_desktop.cpp. Throws after a few seconds
  // without one.
  std::string NextCall();
  // The calls that have come so far, without waiting for more.
  std::vector<std::string> CallsSoFar();

  // Runs a program beside the test to its end, with these arguments; its exit code.
  static int Run(std::vector<std::string> arguments);

 private:
  bool ReadLine(int milliseconds, std::string& line);

  pid_t daemon_ = 0;
  pid_t desktop_ = 0;
  int calls_ = -1;
  std::string unread_;
  std::string address_;
};

}  // namespace dicehaven
