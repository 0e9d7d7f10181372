#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dicehaven {

// A blocking TCP connection to a port of this machine. A wait that is plainly in vain throws std::runtime_error.
class Loopback {
 public:
  // From another address than 127.0.0.1, where one of 127.0.0.0/8 is given.
  explicit Loopback(uint16_t port, const char* from = nullptr);
  Loopback(Loopback&& other) noexcept;
  ~Loopback() { Close(); }

  int descriptor() const { return socket_; }

  // False when the other side has closed.
  bool Send(std::string_view bytes);
  // What has arrived, at least a byte; nothing once the other side has closed.
  std::string Receive();
  // Everything until the other side closes.
  std::string ReceiveAll();
  void Close();

 private:
  int socket_;
};

}  // namespace dicehaven
