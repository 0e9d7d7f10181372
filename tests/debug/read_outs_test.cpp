// The developer's read-outs of a debug run beside the notes on saving and uploading.

#include "driver/game_test.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "engine/widgets.h"
#include "support/saving_notes.h"
#include "support/test_server.h"

namespace dicehaven {
namespace read_outs_test {

class ReadOuts : public GameTest {
 protected:
  ReadOuts() {
    options.settings.debug = true;
    options.settings.backend_port = server.backend_port();
    options.settings.room_port = server.room_port();
  }

  // The box of the text in sight that reads so, or of its parent.
  static std::optional<Probe::Box> BoxOf(std::string_view text, bool parent, const Node& within = Scenes::Canvas()) {
    for (const Node& part : within.Children()) {
      if (!part.IsShown()) continue;
      if (const auto label = part.As<Text>(); label && label.GetText() == text) {
        const Node box = parent ? label.Parent() : Node(label);
        return Probe::Box{box.WorldPosition() - box.Size() / 2, box.Size()};
      }
      if (const auto found = BoxOf(text, parent, part)) return found;
    }
    return std::nullopt;
  }
  static std::optional<std::string> PingShown() {
    for (const std::string& text : Probe::Texts()) {
      if (text.ends_with(" ms")) return text;
    }
    return std::nullopt;
  }

  TestServer server;
};

// The round trip to the room server continues the row of notes, in the corner where the language begins.
TEST_F(ReadOuts, ThePingStandsBesideTheNotes) {
  for (const SavingNotes& one : SavingNotesOfEachWay()) {
    const std::string language(NameOf(one.language));
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LaunchToMenu();
    ASSERT_TRUE(game().WaitUntil([] { return PingShown().has_value(); }, 20)) << language;
    Core().CreateEntity().isShowGlobalSyncWindow(true);
    Core().CreateEntity().isUploadingDataToServerStarted(true);
    game().Wait(1);
    const auto ping = BoxOf(PingShown().value_or(""), false);
    ASSERT_TRUE(ping) << language;
    for (const std::string& text : {one.saving, one.uploading}) {
      const auto note = BoxOf(text, true);
      ASSERT_TRUE(note) << language << ": " << text;
      EXPECT_FALSE(ping->Overlaps(*note)) << language << ": " << text;
    }
  }
}

}  // namespace read_outs_test
}  // namespace dicehaven
