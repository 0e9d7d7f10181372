#include <algorithm>

#include "app/game_controller.h"
#include "kit/language/language_service.h"
#include "kit/shell_texts.h"
#include "net/client/room_client.h"

namespace dicehaven {
namespace {

// Shows a developer the round trip to the room server: green when it is instant, red from two seconds on.
class PingReadOut final : public View {
  void Start() override {
    if (GameController::instance->DebugMode) StartRoutine(Ping());
  }

  Routine Ping() {
    co_await Seconds(4);
    for (;;) {
      co_await Seconds(1);
      if (DizozezaMirror::IsConnected()) Show(static_cast<int>(DizozezaMirror::Ping()));
    }
  }

  void Show(int milliseconds) {
    const float slowness = std::clamp(milliseconds / 2000.f, 0.f, 1.f);
    LanguageService::SetText(text_, PingText(milliseconds));
    text_.SetColor({slowness, 1 - slowness, 0});
  }

  Text text_ = node().As<Text>();
};
REGISTER_VIEW(PingReadOut);

}  // namespace
}  // namespace dicehaven
