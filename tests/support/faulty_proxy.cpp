/*
 * Relays bytes between accepted clients and the server on one thread, and delays or cuts them on
 * request. Each client gets a Link with its own connection to the server. The delay and the byte
 * budget are atomics set from the test's thread and shared by all links; Pass uses them up.
 */
#include "support/faulty_proxy.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <list>
#include <stdexcept>
#include <vector>

#include "support/loopback.h"

namespace dicehaven {
namespace {

constexpr int kMillisecondsBetweenLooks = 20;

struct Link {
  Link(int accepted, uint16_t server_port) : client(accepted), server(server_port) {
    const int on = 1;
    for (const int end : {client, server.descriptor()}) setsockopt(end, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  ~Link() { close(client); }

  int client;
  Loopback server;
};

}  // namespace

FaultyProxy::FaultyProxy(uint16_t server_port)
    : server_port_(server_port), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // The port is left at 0, so bind picks a free one and getsockname writes it back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, name, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, name, &size) != 0) {
    throw std::runtime_error("the proxy finds no port");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

FaultyProxy::~FaultyProxy() {
  // Assigning an empty jthread asks the old one to stop and joins it, so the listener is not
  // closed under a running Serve.
  thread_ = {};
  close(listener_);
}

void FaultyProxy::Serve(const std::stop_token& stop) {
  // A list builds each Link in place; a copied one would close the same client twice.
  std::list<Link> links;
  while (!stop.stop_requested()) {
    std::vector<pollfd> sockets = {{listener_, POLLIN}};
    for (const Link& link : links)
      sockets.insert(sockets.end(), {{link.client, POLLIN}, {link.server.descriptor(), POLLIN}});
    if (poll(sockets.data(), sockets.size(), kMillisecondsBetweenLooks) <= 0) continue;

    links.remove_if([this](const Link& link) {
      return !Pass(link.client, link.server.descriptor()) || !Pass(link.server.descriptor(), link.client);
    });
    if (sockets.front().revents) links.emplace_back(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC), server_port_);
  }
}

bool FaultyProxy::Pass(int from, int to) {
  char bytes[16'384];
  const int count = static_cast<int>(recv(from, bytes, sizeof bytes, MSG_DONTWAIT));
  // Zero means that the sender has closed, and EAGAIN that nothing is there at the moment, which
  // keeps the link.
  if (count <= 0) return count < 0 && errno == EAGAIN;
  std::this_thread::sleep_for(delay_.exchange({}));

  // With 10 bytes allowed and 25 read, 10 go on, the cut is disarmed and the link ends. With 100
  // allowed, all 25 go on and 75 remain.
  const int allowed = bytes_until_cut_;
  const bool cuts = allowed != kNoCut && allowed < count;
  if (allowed != kNoCut) bytes_until_cut_ = cuts ? kNoCut : allowed - count;
  cuts_ += cuts;
  return send(to, bytes, cuts ? allowed : count, MSG_NOSIGNAL) >= 0 && !cuts;
}

}  // namespace dicehaven
