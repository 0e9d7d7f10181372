#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <functional>
#include <string>
#include <thread>

// Private to this folder, which keeps Asio out of the rest of the build.
namespace dicehaven::server {

namespace asio = boost::asio;
using boost::system::error_code;
using Tcp = asio::ip::tcp;

// A listening port with the one thread that serves all its connections.
class Listener {
 public:
  // Binds at once; throws std::runtime_error when that fails.
  Listener(const std::string& address, uint16_t port);
  ~Listener() { Stop(); }

  uint16_t port() const { return acceptor_.local_endpoint().port(); }
  asio::io_context& loop() { return loop_; }

  void Start(std::function<void(Tcp::socket)> on_connection);
  void Stop();

 private:
  void Accept();
  void Run();

  asio::io_context loop_{1};
  Tcp::acceptor acceptor_{loop_};
  asio::steady_timer retry_{loop_};
  std::function<void(Tcp::socket)> on_connection_;
  std::thread thread_;
};

}  // namespace dicehaven::server
