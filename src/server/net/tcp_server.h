#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "server/net/admission.h"
#include "server/net/transport.h"

namespace dicehaven::server {

// Byte streams over TCP, all served by one thread. What is sent in one step leaves in one write, and a peer that lets
// more than `kMaxQueuedBytes` pile up is closed. When the descriptors run short, the connection that has been silent
// longest makes room for a new one.
class TcpServer final : public Transport {
 public:
  static constexpr size_t kMaxQueuedBytes = 1024 * 1024;

  // Binds at once (port 0 takes a free one); throws std::runtime_error when that fails.
  TcpServer(const std::string& address, uint16_t port, Admission admission = {});
  ~TcpServer() override;

  uint16_t port() const;

  void Start(StreamService& service);
  // The service is not called after this, and posted tasks no longer run.
  void Stop();

  void Send(ConnectionId id, std::string_view bytes) override;
  void Close(ConnectionId id) override;
  void After(std::chrono::milliseconds delay, std::function<void()> task) override;
  void Post(std::function<void()> task) override;

 private:
  class Streams;
  std::unique_ptr<Streams> streams_;
};

}  // namespace dicehaven::server
