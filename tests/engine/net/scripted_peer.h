#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The other end of a test's connections: on a free loopback port, one connection at a time, on a thread of its own.
namespace dicehaven {

class ScriptedPeer {
 public:
  class Caller {
   public:
    // The next bytes; empty once the caller has hung up or the peer is being destroyed.
    std::string Read();
    // False once the caller has hung up or the peer is being destroyed.
    bool Write(std::string_view bytes);

   private:
    friend class ScriptedPeer;
    Caller(int socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}

    int socket_;
    const std::atomic<bool>& stopping_;
  };

  // The connection is closed when the script returns.
  explicit ScriptedPeer(std::function<void(Caller&)> script);
  ~ScriptedPeer();

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int listener_;
  int port_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

// A port on which nobody listens.
int DeadPort();

class ScriptedHttpPeer {
 public:
  struct Request {
    std::string method;
    std::string target;
    // By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Answer {
    int status = 200;
    std::string body;
  };

  explicit ScriptedHttpPeer(std::function<Answer(const Request&)> script);

  int port() const { return peer_.port(); }
  std::string url() const { return peer_.url(); }
  std::vector<Request> requests() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  ScriptedPeer peer_;
};

}  // namespace dicehaven
