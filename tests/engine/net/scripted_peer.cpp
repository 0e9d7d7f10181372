/*
 * Runs a loopback server on its own thread, which waits for a connection, hands it to a script and
 * closes it before accepting the next. The HTTP peer is such a script: it parses one request,
 * records it, then sends what its own callback answers. One stop flag ends the waits for
 * connections and for bytes alike.
 */
#include "engine/net/scripted_peer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <system_error>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// The 10 ms timeout bounds how long a raised flag goes unnoticed. A hang-up counts as readable
// too, so the recv that follows returns 0.
bool AwaitReadable(int socket, const std::atomic<bool>& stopping) {
  pollfd watched{socket, POLLIN};
  while (!stopping) {
    if (poll(&watched, 1, 10) > 0) return true;
  }
  return false;
}

std::optional<ScriptedHttpPeer::Request> ReadRequest(ScriptedPeer::Caller& caller) {
  std::string text;
  const auto read_more = [&] {
    const std::string bytes = caller.Read();
    text += bytes;
    return !bytes.empty();
  };
  while (!Contains(text, "\r\n\r\n")) {
    if (!read_more()) return std::nullopt;
  }
  // For "GET / HTTP/1.1\r\nHost: a\r\n\r\n" the blank line is found at 23, so the body starts at
  // 27.
  const size_t head_size = text.find("\r\n\r\n") + 4;
  const auto lines = SplitSkippingEmpty(text.substr(0, head_size), "\r\n");
  const auto words = Split(lines.at(0), " ");
  ScriptedHttpPeer::Request request{words.at(0), words.at(1)};
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t colon = lines[i].find(':');
    request.headers[ToLower(lines[i].substr(0, colon))] = Trim(lines[i].substr(colon + 1));
  }
  // Without the header, the lookup itself leaves an empty "content-length" entry in the request.
  while (text.size() < head_size + ParseInt(request.headers["content-length"]).value_or(0)) {
    if (!read_more()) return std::nullopt;
  }
  request.body = text.substr(head_size);
  return request;
}

}  // namespace

std::string ScriptedPeer::Caller::Read() {
  char bytes[4096];
  const ssize_t count = AwaitReadable(socket_, stopping_) ? recv(socket_, bytes, sizeof bytes, 0) : 0;
  return count > 0 ? std::string(bytes, count) : "";
}

bool ScriptedPeer::Caller::Write(std::string_view bytes) {
  // MSG_NOSIGNAL turns a write to a closed connection into an error; SIGPIPE would end the whole
  // test process.
  return !stopping_ && send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

ScriptedPeer::ScriptedPeer(std::function<void(Caller&)> script)
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* any_address = reinterpret_cast<sockaddr*>(&address);
  // The port was left at 0, so bind picks a free one and getsockname reads it back.
  if (bind(listener_, any_address, size) || listen(listener_, 64) || getsockname(listener_, any_address, &size)) {
    throw std::system_error(errno, std::generic_category(), "a scripted peer cannot listen");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this, script = std::move(script)] {
    while (AwaitReadable(listener_, stopping_)) {
      Caller caller(accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC), stopping_);
      script(caller);
      close(caller.socket_);
    }
  });
}

ScriptedPeer::~ScriptedPeer() {
  stopping_ = true;
  // Joined before the listener closes, since the thread still polls it; a script that never
  // returns blocks here.
  thread_.join();
  close(listener_);
}

int DeadPort() {
  return ScriptedPeer([](auto&) {}).port();
}

ScriptedHttpPeer::ScriptedHttpPeer(std::function<Answer(const Request&)> script)
    : peer_([this, script = std::move(script)](ScriptedPeer::Caller& caller) {
        const auto request = ReadRequest(caller);
        if (!request) return;
        // Held until the answer is written, so the script must not call requests().
        const std::scoped_lock lock(mutex_);
        requests_.push_back(*request);
        const Answer answer = script(*request);
        caller.Write(fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                 answer.status, answer.body.size(), answer.body));
      }) {}

std::vector<ScriptedHttpPeer::Request> ScriptedHttpPeer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

}  // namespace dicehaven
