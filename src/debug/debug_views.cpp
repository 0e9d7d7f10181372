#include "app/game_controller.h"
#include "base/log.h"
#include "base/text.h"

namespace dicehaven {
namespace {

// Drops every line that mentions "Material", and passes the rest on.
struct CustomLogHandler {
  void operator()(LogLevel level, std::string_view line) const {
    if (!Contains(line, "Material")) defaultLogHandler(level, line);
  }

  LogHandler defaultLogHandler;
};

// Keeps the filter in front of the log for as long as its scene lives.
class LogSuppressor final : public View {
 public:
  LogSuppressor() : unfiltered_(Log::SetHandler(nullptr)) { Log::SetHandler(CustomLogHandler{unfiltered_}); }
  ~LogSuppressor() override { Log::SetHandler(unfiltered_); }

 private:
  LogHandler unfiltered_;
};
REGISTER_VIEW(LogSuppressor);

// Marks an item that only developers see.
class DebugItem final : public View {
  void Start() override {
    if (!GameController::instance->DebugMode) node().SetActive(false);
  }
};
REGISTER_VIEW(DebugItem);

}  // namespace
}  // namespace dicehaven
