#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace dicehaven::server {

// Whom a port lets in.
struct Admission {
  // How many connections one address may hold at once.
  int per_address = 64;
  // The port holds no more connections than the process may open descriptors, less these (at most a quarter of them),
  // which stay for the other ports and the files. Beyond that a new connection comes in only if the port can close an
  // idle one for it.
  size_t reserved_descriptors = 0;
  // The connections held by every port that shares this count, which is what the reserve is weighed against: ports of
  // one process share its descriptors. A port given none counts its own alone.
  std::shared_ptr<std::atomic<size_t>> held;
};

}  // namespace dicehaven::server
