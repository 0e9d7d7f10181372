#pragma once

#include <cstddef>

namespace dicehaven::server {

// Whom a port lets in.
struct Admission {
  // How many connections one address may hold at once.
  int per_address = 64;
  // The port holds no more connections than the process may open descriptors, less these (at most a quarter of them),
  // which stay for the other ports and the files. Beyond that a new connection comes in only if the port can close an
  // idle one for it.
  size_t reserved_descriptors = 0;
};

}  // namespace dicehaven::server
