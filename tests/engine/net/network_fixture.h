#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace dicehaven {

// Gives the network layer the event loop it needs, and fails the test on a fault in any callback.
class NetworkFixture : public testing::Test {
 protected:
  NetworkFixture();
  ~NetworkFixture() override;

  // The network's share of one frame on the virtual clock.
  static void Frame();
  // Runs frames until the condition holds. Gives up, and returns false, after some seconds.
  static bool RunUntil(const std::function<bool()>& condition);

 private:
  std::shared_ptr<void> application_;
};

}  // namespace dicehaven
