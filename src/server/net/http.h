#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// HTTP and WebSocket as the services see them: plain values, with no trace of the library that carries them.
namespace dicehaven::server {

inline constexpr char kPlainText[] = "text/plain; charset=utf-8";

struct HttpRequest {
  std::string method;
  std::string target;
  std::string authorization;
  std::string body;
  std::string peer;
  bool wants_socket = false;
};

// The service's end of one WebSocket. It is destroyed when the socket closes.
class SocketListener {
 public:
  // May be called from any thread, also after the socket has closed.
  using Send = std::function<void(std::string text)>;

  virtual ~SocketListener() = default;
  virtual void OnOpen(Send send) = 0;
  virtual void OnText(std::string_view text) = 0;
};

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string content_type = "application/json";
  // Set to accept a request that wants a socket.
  std::shared_ptr<SocketListener> socket;
};

// Called once, from any thread.
using HttpReply = std::function<void(HttpResponse)>;

class HttpService {
 public:
  // What most requests may carry.
  static constexpr size_t kMaxBodyBytes = 256 * 1024;

  virtual ~HttpService() = default;
  virtual void Serve(HttpRequest request, HttpReply reply) = 0;
  // A larger body is refused with 413 before it is read.
  virtual size_t BodyLimit(std::string_view /*target*/) const { return kMaxBodyBytes; }
};

}  // namespace dicehaven::server
