/*
 * Opens the sound device against a PulseAudio server started for each test and judges it by the
 * samples that come out of the server's pipe. The fixture starts the server, points PULSE_SERVER
 * at it and waits for an answer before it opens the pipe. The tests then run game frames while
 * they collect the output, and compare its loudest sample with silence. One test does so with the
 * module in place, another with a path where there is none.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <span>

#include "base/files.h"
#include "base/log.h"
#include "driver/game_test.h"
#include "engine/audio.h"
#include "engine/internal/frame_steps.h"
#include "engine/internal/sound_device.h"

namespace dicehaven {
namespace sound_device_test {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// The engine opens the sound device through a module that it finds beside the programs.
TEST(SoundDevice, ItsModuleLiesBesideTheProgramsWithBothOfItsCalls) {
  QLibrary module(QString::fromStdString(DataPath(std::string("../") + kSoundModule)));
  // The first resolve loads the library too, so a null can mean a module that did not load or a
  // missing symbol; errorString tells which.
  EXPECT_NE(module.resolve("DicehavenHasSoundDevice"), nullptr) << module.errorString().toStdString();
  EXPECT_NE(module.resolve("DicehavenPlaySound"), nullptr) << module.errorString().toStdString();
}

// A sound server of the test's own, whose one output writes what it plays into a pipe that the test reads, at the pace
// of the clock.
class SoundDeviceTest : public GameTest {
 protected:
  SoundDeviceTest() {
    LaunchScene("");
    const QString socket = folder_.filePath("native"), pipe = folder_.filePath("output");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder_.path());
    environment.insert("XDG_RUNTIME_DIR", folder_.path());
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -n the server skips its default script and loads just these two modules; the idle time
    // of -1 keeps it running while no client is connected.
    server_.start("pulseaudio",
                  {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-level=error", "-L",
                   "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                   "module-pipe-sink sink_name=output format=s16le rate=44100 channels=2 "
                   "use_system_clock_for_timing=yes file=" +
                       pipe});
    if (!server_.waitForStarted(5000)) throw std::runtime_error("the sound server did not start");
    ::setenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit().constData(), 1);
    // A started process may not listen yet, so pactl asks until it succeeds. It finds the server
    // through PULSE_SERVER, which must therefore be set by now.
    for (const QDeadlineTimer deadline(10'000); !Answers();) {
      if (deadline.hasExpired()) throw std::runtime_error("the sound server did not answer");
      QThread::msleep(50);
    }
    // Without O_NONBLOCK, the read loop in Played would wait on an empty pipe instead of
    // returning.
    output_ = ::open(pipe.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (output_ < 0) throw std::runtime_error("the sound server has no output to read");
  }
  ~SoundDeviceTest() override {
    Quit();
    ::unsetenv("PULSE_SERVER");
    server_.kill();
    server_.waitForFinished();
    if (output_ >= 0) ::close(output_);
  }

  static bool Answers() {
    QProcess ask;
    ask.start("pactl", {"info"});
    return ask.waitForFinished(5000) && ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0;
  }

  // What the output has played since it was last read.
  QByteArray Played() {
    QByteArray played;
    char chunk[1 << 14];
    for (ssize_t got; (got = ::read(output_, chunk, sizeof chunk)) > 0;) played.append(chunk, got);
    return played;
  }

  // The loudest sample that the output played over `milliseconds`, with frames going on meanwhile.
  int LoudestHeardOver(int milliseconds) {
    // Throws away what piled up before the call, so that only this stretch of time is measured.
    Played();
    QByteArray heard;
    for (const QDeadlineTimer deadline(milliseconds); !deadline.hasExpired();) {
      game().Frame();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      heard += Played();
    }
    const std::span samples(reinterpret_cast<const int16_t*>(heard.data()), heard.size() / 2);
    // Silence counts only if samples really came. At 44100 frames a second with two channels, 300
    // ms make 26460 samples, and at least half must arrive: more than 13230.
    EXPECT_GT(samples.size(), 44100u * 2 * milliseconds / 1000 / 2) << "the output played less than its time";
    int loudest = 0;
    for (const int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return loudest;
  }

  // Declared before server_ and so destroyed after it: the folder with the socket and the pipe
  // outlasts the process.
  QTemporaryDir folder_;
  QProcess server_;
  int output_ = -1;
};

TEST_F(SoundDeviceTest, AClipPlaysThroughTheModuleAndStopsWhenStopped) {
  OpenSoundDevice();
  EXPECT_EQ(LoudestHeardOver(300), 0);

  AudioSource source;
  source.SetClip({"music/menu_music"});
  source.SetLooping(true);
  source.Play();
  EXPECT_GT(LoudestHeardOver(1000), 1000);

  // Once what the output had buffered has played.
  source.Stop();
  // The result is dropped on purpose: this stretch may still hold the clip's tail, and the next
  // one must be silent.
  LoudestHeardOver(300);
  EXPECT_EQ(LoudestHeardOver(300), 0);
}

TEST_F(SoundDeviceTest, WithoutItsModuleTheGameSaysSoAndGoesOnSilent) {
  std::vector<std::string> errors;
  const LogHandler before = Log::SetHandler([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const std::string missing = folder_.filePath("elsewhere/" + QString(kSoundModule)).toStdString();
  OpenSoundDevice(missing);
  Log::SetHandler(before);
  EXPECT_THAT(errors, Contains(AllOf(HasSubstr("The sound device cannot be opened"), HasSubstr(missing))));

  // The clip keeps its time on the game's clock, and nothing reaches the output.
  AudioSource source;
  source.SetClip({"interface/click"});
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(LoudestHeardOver(300), 0);
  game().Wait(source.Clip().Length() + 0.1);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace sound_device_test
}  // namespace dicehaven
