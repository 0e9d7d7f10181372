#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <numbers>
#include <thread>

#include "base/catalogue.h"
#include "base/files.h"
#include "base/guard.h"
#include "base/log.h"
#include "driver/commands.h"
#include "driver/game_test.h"
#include "engine/clock.h"
#include "engine/device.h"
#include "engine/navigation.h"
#include "engine/net/network.h"
#include "engine/net/scripted_peer.h"
#include "engine/net/tcp_connection.h"
#include "engine/prefs.h"
#include "engine/probe.h"
#include "engine/scenes.h"
#include "engine/view.h"

namespace dicehaven {
namespace scene_test {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

struct Playground final : Service<Playground> {
  void Create() override {
    Expose("Note", &Playground::Note);
    knob.OnClick([this] { Note("click"); });
    knob.OnDrag([this](const PointerEvent& drag) { knob.SetPosition(knob.Position() + drag.delta); });
  }
  void OnSwipe(const Swipe& swipe) override { last_swipe = swipe; }
  void Note(const std::string& note) { notes.push_back(note); }

  Node box = Field("box");
  Text label = Field("label");
  Gauge ring = Field("ring");
  Button knob = Field("knob");
  InputField input = Field("input");
  Node shelf = Field("shelf");
  Prefab token_prefab = Field("tokenPrefab");
  Animator animator = Field("animator");
  SnapList cards = Field("cards");
  SnapList shelf_cards = Field("shelfCards");
  std::vector<Node> marks = Field("marks");
  std::vector<int> numbers = Field("numbers");
  Rgba tint = Field("tint");

  std::vector<std::string> notes;
  std::optional<Swipe> last_swipe;
};
REGISTER_VIEW(Playground);

// What a start would read now: the newest of the files written beside the settled one, or that one. One that is gone
// by the time it is read has been renamed over the settled file.
std::string NewestStoredSettings() {
  const std::string path = Device::ProfilePath("stored-settings.json");
  int64_t newest = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
    const std::string name = entry.path().filename();
    if (name.size() > 21 && name.starts_with("stored-settings.json.") &&
        name.find_first_not_of("0123456789", 21) == std::string::npos) {
      newest = std::max<int64_t>(newest, std::stoll(name.substr(21)));
    }
  }
  if (newest > 0) {
    if (const auto text = ReadFile(fmt::format("{}.{}", path, newest))) return *text;
  }
  return ReadFile(path).value_or("");
}

struct Token final : View {
  void Create() override { Note("created"); }
  void Start() override { Note("started"); }
  void OnEnable() override { Note("enabled"); }
  void OnDisable() override { Note("disabled"); }
  void Note(const char* step) const { Playground::instance->Note(word + ' ' + step); }

  std::string word = Field("word");
};
REGISTER_VIEW(Token);

// Reads a shipped catalogue whose second entry lacks its id.
struct Shelf final : View {
  void Create() override {
    ReadEntries("shelf", ParseCatalogue("shelf", R"([{"id": 1}, {"art": "jar"}])"),
                [](const nlohmann::json& entry) { return entry.at("id").get<int>(); });
  }
};
REGISTER_VIEW(Shelf);

struct Burst final : Service<Burst> {
  std::vector<Vec2> Shown() const {
    std::vector<Vec2> shown;
    for (const Node& particle : burst.Children()) {
      if (particle.IsShown()) shown.push_back(particle.Position());
    }
    return shown;
  }

  Particles burst = Field("burst");
};
REGISTER_VIEW(Burst);

struct Turned final : Service<Turned> {
  Node card = Field("card");
  Handle solid = Field("solid");
  Handle turn = Field("turn");
  Node shade = Field("shade");
};
REGISTER_VIEW(Turned);

struct Flipped final : Service<Flipped> {
  Node card = Field("card");
  Node back = Field("back");
  Node plain = Field("plain");
};
REGISTER_VIEW(Flipped);

struct Stager final : Service<Stager> {
  int arrivals = 0;
};
REGISTER_VIEW(Stager);

struct Arrival final : View {
  void Create() override { ++Stager::instance->arrivals; }
};
REGISTER_VIEW(Arrival);

// What every view hears of the device, into a list that outlives the run.
struct Bystander final : View {
  void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard->push_back("quit"); }
  static inline std::vector<std::string>* heard = nullptr;
};
REGISTER_VIEW(Bystander);

class Scene : public GameTest {
 protected:
  Playground& Open() {
    options.scene = ENGINE_TEST_SCENES "/Playground.qml";
    Launch().Frame();
    EXPECT_THAT(std::exchange(Playground::instance->notes, {}), ElementsAre("home"));
    return *Playground::instance;
  }
};

TEST_F(Scene, FieldsComeFromTheElementAndFromIds) {
  const Playground& scene = Open();
  EXPECT_THAT(scene.marks, ElementsAre(scene.box, scene.label));
  EXPECT_THAT(scene.numbers, ElementsAre(3, 4));
  EXPECT_EQ(scene.tint, Rgba::Red());
}

TEST_F(Scene, TheQuitPausesFirstUnlessTheGameIsPausedAlready) {
  std::vector<std::string> heard;
  Bystander::heard = &heard;
  LaunchScene("View { type: 'Bystander' }");
  game().SetPaused(true);
  game().SetPaused(true);
  game().SetPaused(false);
  Quit();
  EXPECT_THAT(heard, ElementsAre("pause", "resume", "pause", "quit"));

  heard.clear();
  LaunchScene("View { type: 'Bystander' }");
  game().SetPaused(true);
  Quit();
  EXPECT_THAT(heard, ElementsAre("pause", "quit"));
}

TEST_F(Scene, AMissingFieldStopsTheLoadByName) {
  EXPECT_THAT([&] { LaunchScene("View { type: 'Token' }"); },
              ThrowsMessage<SceneError>(HasSubstr("Token: the scene has no field \"word\"")));
}

TEST_F(Scene, AnUnknownHandlerStopsTheLoadByName) {
  EXPECT_THAT([&] { LaunchScene("Button { handler: 'OnNothing' }"); },
              ThrowsMessage<SceneError>(HasSubstr("OnNothing")));
}

// Any other failure of a view is a fault that the frame goes on from; without its catalogue, the game would go on
// half made and fall over later.
TEST_F(Scene, ABrokenCatalogueStopsTheStartByFileEntryAndKey) {
  EXPECT_THAT([&] { LaunchScene("View { type: 'Shelf' }"); },
              ThrowsMessage<BrokenDataFile>("catalogues/shelf.json, entry 2: key 'id' not found"));
}

TEST_F(Scene, APageCoversWhatIsBeneathUntilBack) {
  Playground& scene = Open();
  game().Tap("go");
  game().Wait(0.5);
  EXPECT_THAT(game().Controls(), ElementsAre("inside"));
  EXPECT_THAT(RunCommand(game(), "tap go"), HasSubstr("\"ok\":false"));

  game().Back();
  game().WaitFor("go", 0.5);
  game().Back();
  EXPECT_THAT(scene.notes, ElementsAre("go", "sheet", "home"));
}

struct MadeLate final : Service<MadeLate> {
  void Create() override {
    Expose("Tapped", [this] { ++taps; });
  }
  int taps = 0;
};
REGISTER_VIEW(MadeLate);

// Panels in a `LatePanel` are made, views and all, only when one of its events first comes, and are then shown by it,
// and hidden and shown again by their own events. Made over several frames, none of their views or handlers starts
// before all of them are made: a handler made before its view finds it.
TEST_F(Scene, ALatePanelMakesItsPanelsOnTheirFirstEventAndShowsThem) {
  LaunchScene(
      "LatePanel { showOn: ['Open_Late']; Panel { showOn: ['Open_Late']; hideOn: ['Close_Late'];"
      "  View { type: 'MadeLate' } Repeater { model: 3000; Item {} }"
      "  Button { name: 'inside'; width: 200; height: 200; handler: 'Tapped' } } }");
  game().Wait(0.5);
  EXPECT_EQ(MadeLate::instance, nullptr);
  EXPECT_FALSE(game().CanTap("inside"));
  for (const int taps : {1, 2}) {
    Navigation::Send("Open_Late");
    game().Wait(1);
    ASSERT_NE(MadeLate::instance, nullptr) << taps;
    game().Tap("inside");
    game().Wait(0.1);
    EXPECT_EQ(MadeLate::instance->taps, taps);
    Navigation::Send("Close_Late");
    game().Wait(0.5);
    EXPECT_FALSE(game().CanTap("inside")) << taps;
  }
}

TEST_F(Scene, ClipsRunOnTheVirtualClockAtTheirSpeed) {
  Playground& scene = Open();
  for (const float speed : {1.f, 2.f}) {
    scene.notes.clear();
    scene.animator.SetSpeed(speed);
    scene.animator.Play("Wave");
    const double start = Clock::Now();
    ASSERT_TRUE(game().WaitUntil([&] { return !scene.notes.empty(); }, 2));
    EXPECT_NEAR(Clock::Now() - start, 0.5 / speed, 0.04);
    ASSERT_TRUE(game().WaitUntil([&] { return scene.animator.CurrentClip().empty(); }, 2));
    EXPECT_NEAR(Clock::Now() - start, 1 / speed, 0.04);
    EXPECT_EQ(scene.box.Get("rotation").As<int>(), 90);
    EXPECT_THAT(scene.notes, ElementsAre("halfway"));
  }
  EXPECT_THROW(scene.animator.Play("Bow"), SceneError);
}

TEST_F(Scene, TweensDelayChainDisplaceAndDie) {
  Playground& scene = Open();
  Sequence()
      .Append(scene.box.MoveTo({600, 200}, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { scene.Note("arrived"); })
      .Append(scene.ring.FillTo(0.25f, 0));
  scene.box.FadeTo(0, 2).OnComplete([&] { scene.Note("displaced, yet complete"); });
  scene.box.FadeTo(0.5f, 0.1f).SetDelay(0.2f);
  const Tween killed = scene.box.ScaleTo(3, 1).OnComplete([&] { scene.Note("killed"); });
  killed.Kill();
  scene.label.PunchScale(0.5f, 1);
  scene.label.PunchScale(0.5f, 1).SetDelay(0.1f);

  game().Frame();
  game().Wait(0.5);
  EXPECT_NEAR(scene.box.Position().x, 400, 0.1);
  game().Wait(1.5);
  EXPECT_THAT(scene.notes, ElementsAre("arrived", "displaced, yet complete"));
  EXPECT_EQ(scene.ring.Fill(), 0.25f);
  EXPECT_EQ(scene.box.Opacity(), 0.5f);
  EXPECT_EQ(scene.box.Scale(), 1);
  EXPECT_EQ(scene.label.Scale(), 1);

  const std::string shot = options.settings.profile + "/shot.png";
  game().Shot(shot);
  EXPECT_TRUE(DecodeSprite(ReadFile(shot).value()));
}

Routine NoteAfter(float seconds, std::string note) {
  co_await Seconds(seconds);
  if (note.empty()) throw std::runtime_error("nothing to note");
  Playground::instance->Note(note);
}

Routine NoteInTurn(std::string first, std::string second) {
  co_await NoteAfter(0.3f, first);
  co_await Playground::instance->box.FadeTo(0, 0.1f);
  co_await NoteAfter(0, second);
}

TEST_F(Scene, RoutinesNestStopAndFailAlone) {
  Playground& scene = Open();
  scene.StartRoutine(NoteInTurn("one", "two"));
  scene.StartRoutine(NoteInTurn("", "after a failure"));
  scene.StartRoutine(NoteAfter(0.1f, "stopped")).Stop();
  RoutineOwner().StartRoutine(NoteAfter(0.1f, "orphan"));

  game().Wait(0.3);
  EXPECT_THAT(scene.notes, ElementsAre("one"));
  game().Wait(0.3);
  EXPECT_THAT(scene.notes, ElementsAre("one", "two"));
  EXPECT_THAT(std::exchange(Faults(), {}), ElementsAre(HasSubstr("Playground: nothing to note")));
}

TEST_F(Scene, ACopyGoesThroughItsStepsHiddenOrNotAndItsHandleOutlivesIt) {
  Playground& scene = Open();
  const Node token = scene.token_prefab.Instantiate(scene.shelf, {{"word", "a"}});
  game().Frame();
  EXPECT_TRUE(token.IsActive() && !token.IsShown());
  EXPECT_EQ(scene.shelf.GetViewInChildren<Token>()->word, "a");

  scene.shelf.SetActive(true);
  token.FadeTo(0, 1).OnComplete([&] { scene.Note("faded"); });
  token.Destroy();
  game().Wait(2);
  token.SetPosition({1, 1});
  EXPECT_FALSE(token);
  EXPECT_THAT(scene.notes, ElementsAre("a created", "a started", "a enabled", "a disabled"));
}

TEST_F(Scene, AHeldPropertyWritesUntilItsObjectIsGoneAndAnUnknownNameStopsAtOnce) {
  Playground& scene = Open();
  const Property fill(scene.ring, "fill");
  fill.Set(0.25);
  EXPECT_EQ(scene.ring.Fill(), 0.25f);
  EXPECT_THAT([&] { Property(scene.ring, "fil"); }, ThrowsMessage<SceneError>(HasSubstr("property \"fil\"")));

  const Node token = scene.token_prefab.Instantiate(scene.shelf, {{"word", "a"}});
  const Property opacity(token, "opacity");
  token.Destroy();
  game().Frame();
  opacity.Set(0.5);
  EXPECT_FALSE(token);
}

// A handle looks each name up once, by what it spells: a tween hands over names that one buffer holds in turn.
TEST_F(Scene, AHandleWritesEachNameToItsOwnPropertyAndAnUnknownNameThrowsEveryTime) {
  Playground& scene = Open();
  std::string name = "opacity";
  scene.box.Set(name.c_str(), 0.5);
  name = "scale";
  scene.box.Set(name.c_str(), 2.0);
  EXPECT_EQ(scene.box.Opacity(), 0.5f);
  EXPECT_EQ(scene.box.Get(name.c_str()).As<float>(), 2.0f);
  for (int time = 0; time < 2; ++time) {
    EXPECT_THAT([&] { scene.box.Set("opacit", 1.0); }, ThrowsMessage<SceneError>(HasSubstr("named \"opacit\"")));
    EXPECT_THAT([&] { scene.box.Get("opacit"); }, ThrowsMessage<SceneError>(HasSubstr("property \"opacit\"")));
  }
}

TEST_F(Scene, ParticlesShowOnlyWhileTheyPlayAndAreThrownAfreshEachTimeOrLoop) {
  LaunchScene(
      "View { type: 'Burst' } "
      "Particles { id: burst; width: 100; height: 100; sprites: ['ui/spark']; count: 6 }");
  game().Frame();
  const Burst& scene = *Burst::instance;
  EXPECT_THAT(scene.Shown(), IsEmpty());

  std::vector<std::vector<Vec2>> throws;
  for (int play = 0; play < 2; ++play) {
    scene.burst.Play();
    game().Wait(0.3);
    EXPECT_TRUE(scene.burst.IsPlaying());
    throws.push_back(scene.Shown());
    EXPECT_EQ(throws.back().size(), 6);
    game().Wait(0.5);
    EXPECT_FALSE(scene.burst.IsPlaying());
    EXPECT_THAT(scene.Shown(), IsEmpty());
  }
  EXPECT_NE(throws[0], throws[1]);

  // A looping burst plays on, its particles on their ways, until it is stopped.
  scene.burst.Set("looping", true);
  scene.burst.Play();
  game().Wait(1.5);
  const std::vector<Vec2> looping = scene.Shown();
  game().Frame();
  EXPECT_TRUE(scene.burst.IsPlaying());
  EXPECT_EQ(looping.size(), 6);
  EXPECT_NE(scene.Shown(), looping);
  scene.burst.Stop();
  game().Frame();
  EXPECT_FALSE(scene.burst.IsPlaying());
  EXPECT_THAT(scene.Shown(), IsEmpty());
}

TEST_F(Scene, APreparedSceneWaitsUnseenWithoutItsViewsUntilItIsLoaded) {
  LaunchScene("View { type: 'Stager' }");
  const std::string next = options.settings.profile + "/Next.qml";
  std::ofstream(next) << "import QtQuick\nimport Dicehaven\nItem { View { type: 'Arrival' } }";
  Scenes::Prepare(next);
  game().Wait(0.5);
  EXPECT_EQ(Stager::instance->arrivals, 0);
  EXPECT_EQ(Scenes::Canvas().Children().size(), 1);

  const SceneLoad load = Scenes::LoadAsync(next);
  game().Frame();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(Stager::instance->arrivals, 1);
  EXPECT_EQ(Scenes::Canvas().Children().size(), 2);
}

// The card turns about the upright through its top left corner, after its own step to the right, by half of its
// solid's tilt; its shade darkens as it turns away, but never below the solid's least. Writes of one frame pose it
// once.
TEST_F(Scene, AFlatTurnMakesItsOwnTurnFirstAndTellsHowSquarelyItFaces) {
  LaunchScene(
      "View { type: 'Turned' } "
      "Item { id: card; x: 500; y: 500; width: 100; height: 100; property real angle: 0; property real lie: 0; "
      "  property int poses: 0; "
      "  SolidPose { id: solid; progress: 0.5; tiltBy: 2 * card.angle; spin: card.lie; axis: Qt.vector3d(0, 1, 0); "
      "    shadeAtLeast: 0.2; onPosed: ++card.poses } "
      "  transform: FlatTurn { id: turn; solid: solid; shade: shade; shadeEdgewise: 0.5; "
      "    turn: { const m = Qt.matrix4x4(); m.translate(Qt.vector3d(10, 0, 0)); return m } } "
      "  Item { id: shade } }");
  game().Frame();
  const Turned& scene = *Turned::instance;
  for (const auto& [angle, centre_x, facing, shade, in_view] :
       {std::tuple{0.f, 560.f, 1.f, 0.2f, true}, {60.f, 530.f, 0.5f, 0.25f, true}, {180.f, 440.f, -1.f, 1.f, false}}) {
    scene.card.Set("angle", angle);
    // Posed at the end of the frame.
    game().Frame();
    EXPECT_NEAR(scene.card.WorldPosition().x, centre_x, 0.01) << angle;
    EXPECT_NEAR(scene.card.WorldPosition().y, 550, 0.01) << angle;
    EXPECT_NEAR(scene.turn.Get("facing").As<float>(), facing, 1e-4) << angle;
    EXPECT_NEAR(scene.shade.Opacity(), shade, 1e-4) << angle;
    EXPECT_EQ(scene.turn.Get("inView").As<bool>(), in_view) << angle;
  }

  const int poses = scene.card.Get("poses").As<int>();
  scene.card.Set("angle", 30);
  scene.card.Set("lie", 90);
  game().Frame();
  EXPECT_EQ(scene.card.Get("poses").As<int>(), poses + 1);
  // A turn about the line of sight leaves how squarely it faces.
  EXPECT_NEAR(scene.turn.Get("facing").As<float>(), std::cos(std::numbers::pi_v<float> / 6), 1e-4);
  // The solid's least shade darkens its faces at once.
  scene.solid.Set("shadeAtLeast", 0.7);
  EXPECT_NEAR(scene.shade.Opacity(), 0.7, 1e-4);
}

TEST_F(Scene, ATurnOverMovesTheScenesUprightRotationOrOneOfItsOwn) {
  LaunchScene(
      "View { type: 'Flipped' } "
      "Item { id: card; x: 500; y: 500; width: 200; height: 300; "
      "  transform: [Rotation { angle: 30 }, Rotation { id: spin; axis.x: 0; axis.y: 1; axis.z: 0 }]\n"
      "  Item { id: back; visible: Math.cos(spin.angle * Math.PI / 180) < 0 } } "
      "Item { id: plain; x: 500; y: 900; width: 200; height: 100 }");
  game().Frame();
  const Flipped& scene = *Flipped::instance;
  scene.card.SetTurn(180);
  EXPECT_TRUE(scene.back.IsActive());
  scene.card.TurnTo(0, 0.5f).SetEase(Ease::Linear);
  game().Wait(0.2);
  EXPECT_TRUE(scene.back.IsActive());
  game().Wait(0.1);
  EXPECT_FALSE(scene.back.IsActive());
  game().Wait(0.3);
  EXPECT_EQ(scene.card.Turn(), 0);
  EXPECT_EQ(scene.card.Get("rotation").As<float>(), 0);

  // Turned, the item narrows about its centre, which stays where it was.
  EXPECT_EQ(scene.plain.Turn(), 0);
  EXPECT_TRUE(scene.plain.Contains({690, 950}));
  scene.plain.SetTurn(60);
  EXPECT_EQ(scene.plain.Turn(), 60);
  EXPECT_FALSE(scene.plain.Contains({690, 950}));
  EXPECT_TRUE(scene.plain.Contains({610, 950}));
  EXPECT_NEAR(scene.plain.WorldPosition().x, 600, 0.5);
}

// A list that rests at its start keeps its inset clear inside its edges, at either end and in either direction: the
// first card stands that far from the end where the row begins, the last that far from the other.
TEST_F(Scene, AListRestingAtItsStartKeepsItsInsetInsideItsEdges) {
  const Playground& scene = Open();
  const SnapList& list = scene.shelf_cards;
  const float start = 1520 + 40 + 150, end = 1520 + 1000 - 40 - 150;
  for (const bool mirrored : {false, true}) {
    list.Set("layoutDirection", mirrored ? 1 : 0);
    game().Wait(0.5);
    list.GoToPanel(0);
    game().Wait(1);
    EXPECT_NEAR(list.Panels()[0].WorldPosition().x, mirrored ? end : start, 1) << mirrored;
    list.GoToPanel(3);
    game().Wait(1);
    EXPECT_EQ(list.CentredPanel(), 3);
    EXPECT_NEAR(list.Panels()[3].WorldPosition().x, mirrored ? start : end, 1) << mirrored;
    EXPECT_NEAR(list.Panels()[3].WorldPosition().y, 150 + 40 + 110, 1) << mirrored;
  }
}

TEST_F(Scene, ReparentingKeepsTheWorldPosition) {
  const Playground& scene = Open();
  scene.box.SetParent(scene.shelf);
  scene.label.SetParent(scene.shelf);
  EXPECT_NEAR((scene.box.WorldPosition() - Vec2{200, 200}).Length(), 0, 0.01);
  scene.label.SetSiblingIndex(0);
  EXPECT_THAT(scene.shelf.Children(), ElementsAre(scene.label, scene.box));
}

TEST_F(Scene, FingersDragSwipeScrollAndType) {
  Playground& scene = Open();
  game().Drag({500, 700}, {1500, 800});
  EXPECT_NEAR((scene.knob.WorldPosition() - Vec2{1500, 800}).Length(), 0, 2);
  EXPECT_EQ(scene.last_swipe.value().direction, Swipe::Direction::Right);
  EXPECT_NEAR((scene.last_swipe->start - Vec2{375, 555}).Length(), 0, 1);
  game().Tap("knob");
  EXPECT_THAT(scene.notes, ElementsAre("click"));

  game().Drag("card:2", "card:0");
  game().Wait(1);
  EXPECT_EQ(scene.cards.CentredPanel(), 2);
  EXPECT_NEAR(scene.cards.Panels()[2].WorldPosition().x, 1280, 1);

  game().Tap("input");
  game().Type("سلام <b>x\b");
  EXPECT_EQ(scene.input.GetText(), "سلام <b>");
}

// A throw carries the list a card on, and a finger that rests before it lifts leaves the card it brought. Qt times a
// finger on a list by the wall clock too, which a slow device's frames stretch and the driver's shrink.
TEST_F(Scene, AListThrownGoesOnAndOneHeldStillRestsUnderTheFingerHoweverLongTheFramesTake) {
  using namespace std::chrono_literals;
  struct Case {
    bool lifted_moving;
    std::chrono::milliseconds frame_time;
    int centred;
  };
  for (const auto& [lifted_moving, frame_time, centred] :
       {Case{false, 0ms, 1}, {false, 5ms, 1}, {true, 0ms, 2}, {true, 5ms, 2}}) {
    const Playground& scene = Open();
    const Vec2 from = *Probe::Locate("card:1"), to = *Probe::Locate("card:0");
    Probe::Press(from);
    for (int step = 1; step <= 12; ++step) {
      std::this_thread::sleep_for(frame_time);
      game().Frame();
      Probe::Move(from + (to - from) * static_cast<float>(step) / 12);
    }
    if (!lifted_moving) game().Wait(0.2);
    Probe::Release(to);
    game().Wait(1);
    EXPECT_EQ(scene.cards.CentredPanel(), centred) << lifted_moving << " " << frame_time.count();
  }
}

TEST_F(Scene, StoredSettingsAndTheDeviceIdSurviveARestart) {
  Open();
  const std::string id = Device::Id();
  Prefs::SetInt("Credit", 7);
  Prefs::SetFloat("Volume", 1);
  Prefs::SetString("Name", "شیرین");
  // A file holds them when the frame that changed them ends, whatever happens to the game then.
  game().Frame();
  EXPECT_THAT(NewestStoredSettings(), HasSubstr("Credit"));

  Open();
  EXPECT_EQ(Device::Id(), id);
  EXPECT_EQ(Prefs::GetInt("Credit"), 7);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 1);
  EXPECT_EQ(Prefs::GetInt("Name", -1), -1);
  EXPECT_EQ(RunCommand(game(), "stored Name"), R"({"ok":true,"value":"شیرین"})");
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(Device::ProfilePath("device-id")).permissions(),
            perms::owner_read | perms::owner_write);
}

TEST_F(Scene, AnEmptiedOrDamagedDeviceIdComesBackFromItsCopyAndOnlyBothGoneMakeANewPlayer) {
  std::string log;
  options.settings.debug = true;
  const LogHandler outer = Log::SetHandler([&](LogLevel, std::string_view line) { log += std::string(line) + '\n'; });
  Open();
  const std::string id = Device::Id();
  const std::string file = Device::ProfilePath("device-id");
  const std::string copy = Device::ProfilePath("device-id.copy");
  const std::string junk = "\x07\xff" + std::string(31, 'z');
  const struct {
    std::string damaged, text, log;
  } cases[] = {
      {file, "\n", "was empty; it is restored from device-id.copy"},
      {copy, "\n", ""},
      // Cut short, or not an id at all: never used, and never written over the good one.
      {file, id.substr(0, 16), "does not read as an id, and is kept as device-id.damaged; it is restored"},
      {file, junk, "does not read as an id, and is kept as device-id.damaged; it is restored"},
      {copy, junk, ""},
  };
  for (const auto& [damaged, text, said] : cases) {
    WritePrivateFile(damaged, text);
    log.clear();
    Open();
    EXPECT_EQ(Device::Id(), id) << text;
    EXPECT_EQ(ReadFile(file).value(), id + '\n') << text;
    EXPECT_EQ(ReadFile(copy).value(), id + '\n') << text;
    EXPECT_THAT(log, HasSubstr(said)) << text;
  }
  EXPECT_EQ(ReadFile(file + ".damaged"), junk);

  // A profile that has been played has stored settings; a new one makes its id without a word.
  Prefs::SetInt("Played", 1);
  game().Frame();
  std::filesystem::remove(file);
  std::filesystem::remove(copy);
  log.clear();
  Open();
  EXPECT_NE(Device::Id(), id);
  EXPECT_THAT(log, HasSubstr("a new id makes this a new player"));
  Log::SetHandler(outer);
}

TEST_F(Scene, AStoredSettingsWriteThatFailsIsReportedAndTheNextChangeIsWritten) {
  Open();
  const std::string path = Device::ProfilePath("stored-settings.json");
  Prefs::SetInt("Credit", 7);
  Prefs::Flush();
  EXPECT_THAT(ReadFile(path).value(), HasSubstr(R"("Credit": 7)"));

  // The draft cannot be opened for writing, whoever runs the game.
  std::filesystem::create_directory(path + ".new");
  Prefs::SetInt("Credit", 8);
  EXPECT_THAT([] { Prefs::Flush(); }, ThrowsMessage<std::system_error>(HasSubstr("cannot write " + path)));
  EXPECT_THAT(ReadFile(path).value(), HasSubstr(R"("Credit": 7)"));
  // Written on a thread of its own, a frame's failure is reported in the next.
  Faults().clear();
  Prefs::SetInt("Credit", 10);
  game().Frame();
  game().Frame();
  EXPECT_THAT(std::exchange(Faults(), {}), ElementsAre(HasSubstr("stored settings: cannot write " + path)));

  std::filesystem::remove(path + ".new");
  Prefs::SetInt("Credit", 9);
  game().Frame();
  Open();
  EXPECT_EQ(Prefs::GetInt("Credit"), 9);
}

// The frame ends before its settings are in their file; what it sends leaves after them, never before.
TEST_F(Scene, AFramesSendLeavesOnceItsStoredSettingsAreInTheirFile) {
  Open();
  std::promise<std::string> kept;
  std::future<std::string> heard = kept.get_future();
  const ScriptedPeer peer([&](auto& caller) {
    caller.Read();
    kept.set_value(NewestStoredSettings());
  });
  TcpConnection connection("127.0.0.1", peer.port(), {});
  for (int credit = 20; credit < 30; ++credit)
    Prefs::SetString(fmt::format("Credit {}", credit), std::string(5000, 'x'));
  Network::Post([&] {
    Prefs::SetInt("Credit", 11);
    connection.Send("sent");
  });
  game().Frame();
  ASSERT_EQ(heard.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_THAT(heard.get(), HasSubstr(R"("Credit": 11)"));
}

// A kill before the disk had the last changes leaves them beside the settled file, under numbers that grow. The next
// start reads the newest that is whole, and its first change leaves one file, with what was read.
TEST_F(Scene, AStartReadsTheNewestStoredSettingsAndTheNextChangeSettlesThem) {
  const std::string path = options.settings.profile + "/stored-settings.json";
  Quit();
  std::filesystem::create_directories(options.settings.profile);
  const std::pair<std::string, std::string> files[] = {
      {"", R"({"Credit": 1, "Old": 1})"},
      {".5", R"({"Credit": 5})"},
      {".12", R"({"Credit": 12, "Name": "x"})"},
      // Only a failure of the machine leaves a file that is not whole.
      {".13", R"({"Credit": 1)"},
      {".12.new", "{"},
      {".damaged", "["},
  };
  for (const auto& [suffix, text] : files) std::ofstream(path + suffix) << text;
  Open();
  EXPECT_EQ(Prefs::GetInt("Credit"), 12);
  EXPECT_FALSE(Prefs::HasKey("Old"));
  EXPECT_EQ(ReadFile(path + ".13.damaged"), R"({"Credit": 1)");

  Prefs::SetInt("Level", 3);
  Prefs::Flush();
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(options.settings.profile)) {
    if (entry.path().filename().string().starts_with("stored-settings")) left.push_back(entry.path().filename());
  }
  EXPECT_THAT(left, UnorderedElementsAre("stored-settings.json", "stored-settings.json.12.new",
                                         "stored-settings.json.damaged", "stored-settings.json.13.damaged"));
  EXPECT_THAT(ReadFile(path).value(), AllOf(HasSubstr(R"("Credit": 12)"), HasSubstr(R"("Level": 3)")));

  // Numbering goes on past the files found, so a newer one never takes an older one's number.
  Prefs::SetInt("Level", 4);
  game().Frame();
  EXPECT_THAT(NewestStoredSettings(), HasSubstr(R"("Level": 4)"));
  Open();
  EXPECT_EQ(Prefs::GetInt("Level"), 4);
}

// A save writes anew only what changed; what a start read, what was changed since and what was deleted all read back
// as they were left.
TEST_F(Scene, StoredSettingsReadBackAsTheyWereLeftAfterChangesAndDeletes) {
  const std::string name = "شیرین \"x\"\n\\";
  const std::string records = R"({"pass":[1,2],"note":"ü"})";
  Open();
  Prefs::SetInt("Credit", 7);
  Prefs::SetString("Name", name);
  Prefs::SetFloat("Volume", 0.5);
  Prefs::SetInt("Old", 1);
  game().Frame();

  Open();
  Prefs::SetInt("Credit", 8);
  Prefs::DeleteKey("Old");
  Prefs::SetString("Records", records);
  game().Frame();
  Open();
  EXPECT_EQ(Prefs::GetInt("Credit"), 8);
  EXPECT_EQ(Prefs::GetString("Name"), name);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5);
  EXPECT_EQ(Prefs::GetString("Records"), records);
  EXPECT_FALSE(Prefs::HasKey("Old"));

  // A delete alone is a change.
  Prefs::DeleteKey("Name");
  game().Frame();
  Open();
  EXPECT_FALSE(Prefs::HasKey("Name"));
  EXPECT_EQ(Prefs::GetInt("Credit"), 8);

  Prefs::DeleteAll();
  Prefs::SetInt("Level", 2);
  game().Frame();
  Open();
  EXPECT_FALSE(Prefs::HasKey("Credit"));
  EXPECT_FALSE(Prefs::HasKey("Records"));
  EXPECT_EQ(Prefs::GetInt("Level"), 2);
}

TEST_F(Scene, DamagedStoredSettingsAreSetAsideNeverOverwritten) {
  const std::string path = options.settings.profile + "/stored-settings.json";
  // Nested deeper than the reader's stack, it is damage too.
  const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& damage : {std::string("{\"Credit\": 7"), std::string("[1]"), deep}) {
    Quit();
    std::ofstream(path) << damage;
    Open();
    Prefs::SetInt("Credit", 1);
  }
  EXPECT_EQ(ReadFile(path + ".damaged"), "{\"Credit\": 7");
  EXPECT_EQ(ReadFile(path + ".damaged-2"), "[1]");
  EXPECT_EQ(ReadFile(path + ".damaged-3"), deep);
}

}  // namespace scene_test
}  // namespace dicehaven
