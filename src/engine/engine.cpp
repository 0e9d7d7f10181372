#include "engine/engine.h"

#include <malloc.h>
#include <QAbstractAnimation>
#include <QBuffer>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <clocale>
#include <csignal>
#include <filesystem>
#include <optional>

#include "base/files.h"
#include "base/guard.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/clock.h"
#include "engine/internal/frame_steps.h"
#include "engine/internal/screen_awake.h"
#include "engine/internal/sleep_watch.h"
#include "engine/internal/stage.h"
#include "engine/internal/view_elements.h"
#include "engine/net/held_sends.h"
#include "engine/net/network.h"
#include "engine/prefs.h"
#include "engine/qml_cache.h"

namespace dicehaven {
namespace {

// After a longer stall the game carries on from where it was instead of leaping.
constexpr double kLongestFrame = 1.0 / 3;
// Finding the device is slow, so the window is drawn first. Nothing sounds before the main scene, which comes later.
constexpr std::chrono::milliseconds kSoundDeviceDelay{200};

volatile std::sig_atomic_t g_asked_to_quit = false;

bool DrawsInSoftware(const EngineOptions& options) {
  // OpenGL without a graphics card is fifty times slower than the software renderer.
  const bool has_graphics_card = std::filesystem::exists("/dev/dri");
  return options.headless || options.renderer == Renderer::Software ||
         (options.renderer == Renderer::Automatic && !has_graphics_card);
}

// Qt reads where to keep the QML it compiles once, as it compiles the first file. One set by hand is kept.
void KeepCompiledQmlApart() {
  if (!qEnvironmentVariableIsEmpty("QML_DISK_CACHE_PATH")) return;
  const auto digest = QmlDigest(DataPath("qml/digest"));
  if (!digest) return;
  const std::filesystem::path root =
      QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() + "/qmlcache";
  qputenv("QML_DISK_CACHE_PATH", QByteArray::fromStdString(OpenQmlCache(root, *digest).string()));
}

// Qt's own messages take the game's log, and with it the log's filter and its switch.
void ToTheLog(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const LogLevel level = type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Info
                         : type == QtWarningMsg                  ? LogLevel::Warning
                                                                 : LogLevel::Error;
  Log::Write(level, message.toStdString());
}

// Qt can be started once in a process; runs of the game come and go inside it.
void StartQt(const EngineOptions& options) {
  if (qGuiApp) return;
  qInstallMessageHandler(&ToTheLog);
  if (options.headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
  } else if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
             qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    throw std::runtime_error("there is no display to open the game on");
  }
  // The other render loops draw on a thread of their own and bring their own animation clock.
  qputenv("QSG_RENDER_LOOP", "basic");
  // Qt draws a window 5 ms after it is asked to, gathering what changes meanwhile into that frame. The game changes its
  // scenes in frames of its own, so the window draws at once; the loading screen's first frame waited those 5 ms.
  if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
  if (DrawsInSoftware(options)) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

  static int argument_count = 1;
  static char name[] = "Dicehaven";
  static char* arguments[] = {name, nullptr};
  new QGuiApplication(argument_count, arguments);
  QGuiApplication::setApplicationName(name);
  KeepCompiledQmlApart();
  // Persian and Arabic letters come from a font with the same line height, whatever else the machine has installed.
  for (const char* family : {"Noto Sans", "Noto Serif"}) QFont::insertSubstitution(family, "Noto Sans Arabic UI");
  // Qt measures a text with the application's font as well as with its own, so that font is the body font at the body
  // size: otherwise the first text laid out finds the system's default font, and its fallbacks, for nothing.
  QFont body("Noto Sans");
  body.setPixelSize(44);
  QGuiApplication::setFont(body);
  // Reading the list of the machine's fonts, and finding the fallbacks of the body font in it, are the longest steps
  // before the first words can be laid out. They go on beside the compiling of the first scene; Qt's font database
  // holds its lock until they are done.
  QThreadPool::globalInstance()->start([] {
    QFontDatabase::families();
    QFontMetricsF(QFont("Noto Sans")).height();
    // Qt keeps a thread's font engines apart from another's. The main thread makes its own of the application's font,
    // in which the first scene writes every word, as soon as it waits: while that scene is still compiling.
    QMetaObject::invokeMethod(
        qApp, [] { QFontMetricsF(QGuiApplication::font()).height(); }, Qt::QueuedConnection);
  });
  // The first item of a window that is given a size asks whether a screen reader is listening, which Qt asks the
  // session bus; on a machine without one, reaching it forks a process that fails, and the asking thread waits. Asked
  // here, on the pool, the answer is ready before the window is made.
  if (!options.headless) QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
  // The first picture that is read loads Qt's list of picture formats, and the loading screen's drawing needs its JPEG
  // reader: whichever thread comes first holds the others waiting meanwhile.
  QThreadPool::globalInstance()->start([] {
    QBuffer nothing;
    QImageReader(&nothing, "jpeg").canRead();
  });
  // Qt has just adopted the user's locale, which numbers must not follow. The invariant one has no name to show.
  const std::string culture = std::setlocale(LC_NUMERIC, "C");
  if (options.logs_its_start) Log::Info("[CultureFix] Forced invariant culture: {}", culture == "C" ? "" : culture);

  // A picture's pixels are blocks of a quarter of a megabyte to 15 MB, decoded, scaled and let go of as pages come and
  // go. Each is mapped apart and goes back to the system when it is freed; otherwise the allocator raises this
  // threshold after the first such block is freed, keeps the later ones in its heap, and gives little of them back.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

// Puts Qt's animations and timers on the game's clock.
class AnimationClock final : public QAnimationDriver {
 public:
  AnimationClock() {
    install();
    keep_awake_.start();
  }
  ~AnimationClock() override { keep_awake_.stop(); }

  void Tick() {
    now_ = std::llround(Clock::Now() * 1000);
    advance();
  }

 private:
  // While only pauses run, Qt would time them on the wall clock.
  class EndlessAnimation final : public QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
  };

  qint64 elapsed() const override { return now_; }

  qint64 now_ = 0;
  EndlessAnimation keep_awake_;
};

// Ends the run however far its start got.
struct RunScope {
  ~RunScope() { EndRun(); }
};

}  // namespace

struct Engine::Parts {
  explicit Parts(const EngineOptions& options) : stage(options) {}
  ~Parts() {
    // A device pauses a game before it ends it, so every view hears the pause first.
    if (!std::exchange(paused, true)) Views::Get().Broadcast([](View& view) { view.OnApplicationPause(true); });
    Views::Get().Broadcast([](View& view) { view.OnApplicationQuit(); });
    Guarded("notifications", Notifications::HandOver);
    Guarded("stored settings", Prefs::Flush);
    // The stage that hears of the writes goes, and the last sends leave before the connections.
    Prefs::WhenWritten({});
    net_internal::OpenGate(Prefs::Written());
    Views::Get().DestroyAll();
    stage.ClearScenes();
    // What the run has made may still use the stage as it goes.
    EndRun();
    // The fonts and pictures being read on other threads use Qt's globals, which the end of the process destroys.
    QThreadPool::globalInstance()->waitForDone();
  }

  RunScope run;
  AnimationClock animations;
  Stage stage;
  bool paused = false;
};

Engine::Engine(const EngineOptions& options) {
  try {
    OpenProfile(options.profile);
    StartQt(options);
    Notifications::Open(options.notifications);
  } catch (...) {
    EndRun();
    throw;
  }
  if (options.headless) DetachCalendar(options.start_time.value_or(std::chrono::system_clock::now()));
  // The stage starts compiling the first scene as it is made.
  parts_ = std::make_unique<Parts>(options);
  // Told on the writing thread; the gate opens on the frames' own.
  Prefs::WhenWritten([stage = &parts_->stage](int64_t written) {
    QMetaObject::invokeMethod(
        stage, [written] { net_internal::OpenGate(written); }, Qt::QueuedConnection);
  });
  parts_->stage.AdvanceLoads(true);
  // After the first scene, whose compiling imports what the surround needs too: the window draws its first, empty
  // frame while Qt's loader thread compiles the scene, instead of both waiting for the surround's imports first.
  parts_->stage.ShowSurround();
  parts_->stage.SetIconAfterTheNextFrame();
}

Engine::~Engine() = default;

void Engine::Frame(double seconds) {
  Stage& stage = parts_->stage;
  Views& views = Views::Get();

  net_internal::HoldSends();
  // Qt starts its animations, and deletes what QML has let go, through posted events.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  AdvanceClock(seconds);
  parts_->animations.Tick();
  emit stage.ticked(seconds);

  stage.Deliver();
  Network::Deliver();

  stage.AdvanceLoads(false);
  views.StartNew();
  views.NotifySightChanges();
  views.Update();
  ResumeRoutines();
  AdvanceTweens(static_cast<float>(seconds));
  views.NotifySightChanges();

  int64_t write = 0;
  Guarded("stored settings", [&] { write = Prefs::Save(); });
  // Not before the write is over, so that a game ended at any moment has told no server or peer what it does not keep.
  net_internal::ReleaseSends(write);
  stage.EndFrame();
}

void Engine::AwaitTheWrite() {
  Prefs::WaitUntilWritten();
  net_internal::OpenGate(Prefs::Written());
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(parts_->paused, paused) == paused) return;
  Views::Get().Broadcast([paused](View& view) { view.OnApplicationPause(paused); });
  // A device may end a paused game without asking.
  Guarded("stored settings", Prefs::Flush);
  net_internal::OpenGate(Prefs::Written());
}

void Engine::Run() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_asked_to_quit = true; });

  QTimer pace;
  QElapsedTimer since_last_frame;
  std::exception_ptr failure;
  // Outside a frame, so that the pause lands before the machine sleeps. It is watched from the first frame on, since
  // reaching the system bus takes a moment that the first frame does not wait for.
  std::optional<SleepWatch> sleep;
  std::optional<ScreenAwake> awake;
  parts_->stage.AfterTheNextFrame(&pace, [&] {
    awake.emplace();
    sleep.emplace([&](bool sleeping) {
      try {
        SetPaused(sleeping);
      } catch (...) {
        failure = std::current_exception();
        QCoreApplication::exit();
      }
    });
  });
  pace.setTimerType(Qt::PreciseTimer);
  pace.callOnTimeout([&] {
    const double seconds = static_cast<double>(since_last_frame.nsecsElapsed()) / 1e9;
    since_last_frame.start();
    try {
      // Losing the focus or being minimised is no pause: two windows must be able to play each other.
      SetPaused(QGuiApplication::applicationState() == Qt::ApplicationSuspended || (sleep && sleep->sleeping()));
      Frame(std::min(seconds, kLongestFrame));
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure || g_asked_to_quit) QCoreApplication::exit();
    if (const int interval = 1000 / parts_->stage.frames_per_second; interval != pace.interval()) pace.start(interval);
  });
  QTimer::singleShot(kSoundDeviceDelay, &pace, [] { Guarded("sound device", [] { OpenSoundDevice(); }); });
  since_last_frame.start();
  pace.start();
  QGuiApplication::exec();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace dicehaven
