#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dicehaven {

// The real `dicehaven-server`, on free loopback ports and with a data folder of its own that goes when this object
// does.
//
//   TestServer server({"--token-life", "1"});
//   server.Admin({"title", "set", "OnlinePvpMode", "PlayerOnly"});
//   ... point the game at server.backend_port() and server.room_port() ...
//
// Games are told that they are in the United States unless the options say otherwise. Failures are thrown as
// std::runtime_error.
class TestServer {
 public:
  using Words = std::vector<std::string>;

  static constexpr char kServerKey[] = "plumtrowel";
  // These options, with the limits raised for a machine that plays every player itself from one address, as the
  // bench and the soak do.
  static Words WithLoopbackLimits(Words options = {}) {
    options.insert(options.end(), {"--connections-per-address", "100000", "--accounts-per-address", "1000000000",
                                   "--objects-per-player", "1000000"});
    return options;
  }

  struct Outcome {
    int exit_code = 0;
    // Standard output and standard error.
    std::string output;
  };

  // Returns once the server is ready. Descriptors other than 0 are the most it may hold open, as a machine's hard limit
  // would set them; otherwise it has this process's.
  explicit TestServer(Words options = {}, unsigned descriptors = 0);
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;
  ~TestServer();

  uint16_t backend_port() const { return backend_port_; }
  uint16_t room_port() const { return room_port_; }
  std::string backend_url() const { return "http://127.0.0.1:" + std::to_string(backend_port_); }
  std::string data_folder() const { return folder_ + "/data"; }
  pid_t process() const { return process_; }
  // What the server has logged so far.
  std::string LogText() const;

  // Throws unless the server ends cleanly. Until it starts again its ports refuse every connection, and no other
  // server of this machine is given them.
  void Stop();
  // Gives it no chance to finish anything. Its ports are held as after `Stop`.
  void Kill();
  // After `Stop` or `Kill`: the same data on the same ports, with the earlier options and these.
  void Start(const Words& more_options = {});
  void Restart();

  // What `dicehaven-server admin WORDS...` prints, without the last line break. Throws when the command is refused.
  std::string Admin(const Words& words) const;
  // Runs the program to its end with exactly these arguments.
  static Outcome Run(const Words& arguments);

 private:
  bool TryStart();
  int End(int signal);
  // Binds the ports without listening on them.
  void HoldPorts();
  void ReleasePorts();

  Words options_;
  unsigned descriptors_ = 0;
  std::string folder_;
  pid_t process_ = 0;
  uint16_t backend_port_ = 0;
  uint16_t room_port_ = 0;
  std::vector<int> held_ports_;
};

}  // namespace dicehaven
