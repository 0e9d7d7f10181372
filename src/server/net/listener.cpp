#include "server/net/listener.h"

#include <stdexcept>

#include "base/log.h"

namespace dicehaven::server {

Listener::Listener(const std::string& address, uint16_t port) {
  try {
    const Tcp::endpoint endpoint = *Tcp::resolver(loop_).resolve(address, std::to_string(port)).begin();
    acceptor_ = Tcp::acceptor(loop_, endpoint, /*reuse_address=*/true);
  } catch (const boost::system::system_error& failure) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port, failure.code().message()));
  }
}

void Listener::Start(std::function<void(Tcp::socket)> on_connection) {
  on_connection_ = std::move(on_connection);
  Accept();
  thread_ = std::thread([this] { Run(); });
}

void Listener::Stop() {
  loop_.stop();
  if (thread_.joinable()) thread_.join();
}

void Listener::Accept() {
  acceptor_.async_accept([this](error_code error, Tcp::socket socket) {
    if (error) {
      // Most likely there is no file descriptor left; the waiting clients get theirs when others have gone.
      Log::Warning("Cannot accept a connection: {}", error.message());
      retry_.expires_after(std::chrono::milliseconds(500));
      retry_.async_wait([this](error_code) { Accept(); });
      return;
    }
    Accept();
    socket.set_option(Tcp::no_delay(true), error);
    on_connection_(std::move(socket));
  });
}

// A fault in one connection's handler must not end the others.
void Listener::Run() {
  while (!loop_.stopped()) {
    try {
      loop_.run();
    } catch (const std::exception& failure) {
      Log::Error("A connection failed: {}", failure.what());
    }
  }
}

}  // namespace dicehaven::server
