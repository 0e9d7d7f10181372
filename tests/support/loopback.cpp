/*
 * Wraps one IPv4 socket to this machine in blocking calls that give up after a minute of waiting.
 * The time-outs set by the constructor make send and recv fail with EAGAIN, which Send and Receive
 * turn into exceptions, while a closed peer is an ordinary result. The object owns the descriptor,
 * and -1 marks one closed or moved away.
 */
#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace dicehaven {

Loopback::Loopback(uint16_t port, const char* from) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const timeval patience{.tv_sec = 60};
  const int yes = 1;
  ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  // Lets a restarting server bind a port that this connection happens to have had.
  ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (from) {
    // The source port stays 0, so the system chooses it.
    sockaddr_in source{.sin_family = AF_INET};
    ::inet_pton(AF_INET, from, &source.sin_addr);
    ::bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source);
  }
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // Kept first, as closing may overwrite errno. Close is called by hand because the destructor
    // does not run when a constructor throws.
    const int error = errno;
    Close();
    throw std::system_error(error, std::generic_category(), "cannot connect to port " + std::to_string(port));
  }
}

Loopback::Loopback(Loopback&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}

bool Loopback::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // May take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a broken connection into
    // an error instead of a signal that kills the test.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EAGAIN) throw std::runtime_error("the other side does not read");
    if (sent < 0 && errno != EINTR) return false;
    if (sent > 0) bytes.remove_prefix(sent);
  }
  return true;
}

std::string Loopback::Receive() {
  char chunk[16 * 1024];
  ssize_t size = 0;
  do {
    size = ::recv(socket_, chunk, sizeof chunk, 0);
  } while (size < 0 && errno == EINTR);
  if (size < 0 && errno == EAGAIN) throw std::runtime_error("the other side neither answers nor closes");
  // Other errors, such as a reset, count as a close and give an empty string too.
  return std::string(chunk, size > 0 ? size : 0);
}

std::string Loopback::ReceiveAll() {
  std::string all;
  for (std::string more = Receive(); !more.empty(); more = Receive()) all += more;
  return all;
}

void Loopback::Close() {
  if (socket_ >= 0) ::close(std::exchange(socket_, -1));
}

}  // namespace dicehaven
