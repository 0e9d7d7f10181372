#include "engine/net/network_fixture.h"

#include <QCoreApplication>

#include "base/guard.h"
#include "base/per_run.h"
#include "engine/net/network.h"

namespace dicehaven {

using namespace std::chrono_literals;

NetworkFixture::NetworkFixture() {
  static int no_arguments = 0;
  application_ = std::make_shared<QCoreApplication>(no_arguments, nullptr);
}

NetworkFixture::~NetworkFixture() {
  EXPECT_EQ(Faults(), std::vector<std::string>());
  EndRun();
}

void NetworkFixture::Frame() {
  Network::AwaitOwedAnswers();
  Network::Deliver();
}

bool NetworkFixture::RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Network::Pump(1ms);
    Frame();
  }
  return true;
}

}  // namespace dicehaven
