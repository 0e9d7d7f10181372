// The developer's read-outs of a debug run beside the notes on saving and uploading.

#include "base/arabic_script.h"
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
  // What Qt is given to draw for the text in sight that was set so: without marks or overrides, it is drawn as it is.
  static std::optional<std::string> DrawnOf(std::string_view text, const Node& within = Scenes::Canvas()) {
    for (const Node& part : within.Children()) {
      if (!part.IsShown()) continue;
      if (const auto label = part.As<Text>(); label && label.GetText() == text) {
        return label.Get("text").As<std::string>();
      }
      if (const auto found = DrawnOf(text, part)) return found;
    }
    return std::nullopt;
  }

  TestServer server;
};

// The round trip to the room server continues the row of notes, in the corner where the language begins, and reads as
// a number with its unit.
TEST_F(ReadOuts, ThePingStandsBesideTheNotes) {
  for (const SavingNotes& one : SavingNotesOfEachWay()) {
    const std::string language(NameOf(one.language));
    EditStoredSettings([&] { Prefs::SetString("Lang", language); });
    LaunchToMenu();
    ASSERT_TRUE(game().WaitUntil([] { return PingShown().has_value(); }, 20)) << language;
    Core().CreateEntity().isShowGlobalSyncWindow(true);
    Core().CreateEntity().isUploadingDataToServerStarted(true);
    game().Wait(1);
    // Both read at once: the round trip is written again every second.
    const std::string shown = PingShown().value_or("");
    const auto ping = BoxOf(shown, false);
    ASSERT_TRUE(ping) << language;
    // The number in the language's digits and then its unit, read from the left as on a player's card.
    const std::string drawn = DrawnOf(shown).value_or("");
    ASSERT_TRUE(drawn.ends_with(" ms")) << language << ": " << drawn;
    // The number is drawn inside the isolate that keeps it whole beside its unit.
    std::string number = drawn.substr(0, drawn.size() - 3);
    for (const std::string_view mark : {"\u2068", "\u2069"}) {
      for (size_t at; (at = number.find(mark)) != std::string::npos;) number.erase(at, mark.size());
    }
    const auto latin = LatinNumber(number);
    ASSERT_TRUE(latin) << language << ": " << drawn;
    EXPECT_EQ(number, LocalDigits(*latin, one.language)) << language << ": " << drawn;
    for (const std::string& text : {one.saving, one.uploading}) {
      const auto note = BoxOf(text, true);
      ASSERT_TRUE(note) << language << ": " << text;
      EXPECT_FALSE(ping->Overlaps(*note)) << language << ": " << text;
    }
  }
}

}  // namespace read_outs_test
}  // namespace dicehaven
