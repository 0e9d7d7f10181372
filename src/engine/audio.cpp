/*
 * Plays clips by mixing them in software on a thread of their own, while the sources keep their
 * own time on the game's clock. A source's Play finds the recording, loads its samples, wraps them
 * in a voice and hands that to the mixer, which keeps weak references and adds up the living
 * voices whenever the device reads. Dropping the voice is therefore what silences it. With no
 * device open, Play still sets the end time but makes no voice.
 */
#include "engine/audio.h"

#include <QIODevice>
#include <QLibrary>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <span>

#include "base/files.h"
#include "base/log.h"
#include "base/per_run.h"
#include "engine/clock.h"
#include "engine/internal/frame_steps.h"
#include "engine/internal/sound_device.h"

namespace dicehaven {
namespace {

// Every clip is built as 16-bit PCM at this rate, mono or stereo, behind a plain header.
constexpr int kSampleRate = 44100;
constexpr size_t kHeaderBytes = 44;
constexpr size_t kChannelCountOffset = 22;
constexpr int kLatencyMicroseconds = 50'000;

struct Recording {
  std::string path;
  size_t channels = 1;
  size_t frames = 0;
  std::weak_ptr<const std::vector<int16_t>> samples;
};

constexpr size_t kRoomForAName = 64;

Recording& FindRecording(const std::string& name) {
  // A map's entries stay put as others are added, so the returned reference outlives later
  // lookups.
  const auto [entry, is_new] = PerRun<std::map<std::string, Recording>>().try_emplace(name);
  Recording& recording = entry->second;
  if (!is_new) return recording;

  recording.path = DataPath("sound/" + name + ".wav");
  char header[kHeaderBytes];
  if (!std::ifstream(recording.path, std::ios::binary).read(header, sizeof header)) {
    throw std::runtime_error("there is no clip " + name);
  }
  recording.channels = header[kChannelCountOffset] == 2 ? 2 : 1;
  // A stereo file of 176,444 bytes gives 176,400 / 2 / 2 = 44,100 frames, one second.
  recording.frames = (std::filesystem::file_size(recording.path) - kHeaderBytes) / sizeof(int16_t) / recording.channels;
  return recording;
}

// Kept only while something plays them: a piece of music is ten megabytes.
std::shared_ptr<const std::vector<int16_t>> LoadSamples(Recording& recording) {
  // Sources playing the same clip at once share one copy of its samples.
  if (auto samples = recording.samples.lock()) return samples;
  auto samples = std::make_shared<std::vector<int16_t>>(recording.frames * recording.channels);
  std::ifstream(recording.path, std::ios::binary)
      .seekg(kHeaderBytes)
      .read(reinterpret_cast<char*>(samples->data()), std::ssize(*samples) * 2);
  recording.samples = samples;
  return samples;
}

}  // namespace

// One playing of a clip. It sounds for as long as its source holds it; only `volume` is shared with the game's thread.
struct Voice {
  std::shared_ptr<const std::vector<int16_t>> samples;
  size_t channels;
  // Counts samples, not frames, so in a stereo clip it moves by two and rests on a left one.
  size_t position;
  bool looping;
  std::atomic<float> volume;

  void AddTo(std::span<float> stereo) {
    const float gain = volume;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2, position += channels) {
      if (position >= samples->size()) {
        if (!looping) return;
        position = 0;
      }
      stereo[i] += gain * (*samples)[position];
      // With one channel this is the same sample as the left side's; with two, the one after it.
      stereo[i + 1] += gain * (*samples)[position + channels - 1];
    }
  }
};

namespace {

// Feeds the sound device from a thread of its own, so that a slow frame is not heard.
class Mixer final : public QIODevice {
 public:
  ~Mixer() override {
    if (!thread_) return;
    thread_->quit();
    // The thread reads from this object, so it must have finished before the members go.
    thread_->wait();
  }

  void Start(decltype(&DicehavenPlaySound) play) {
    // Unbuffered, so that QIODevice does not read ahead and a new voice is in the very next read.
    open(ReadOnly | Unbuffered);
    thread_.reset(QThread::create([this, play] { play(this, kSampleRate, kLatencyMicroseconds); }));
    thread_->start(QThread::HighPriority);
  }

  bool IsOn() const { return thread_ != nullptr; }

  void Add(const std::shared_ptr<Voice>& voice) {
    const std::scoped_lock lock(mutex_);
    // Stopped voices are swept out here; until then readData passes over them.
    std::erase_if(voices_, [](const auto& old) { return old.expired(); });
    voices_.push_back(voice);
  }

  std::atomic<float> master_volume = 1;

 private:
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return kSampleRate; }
  qint64 writeData(const char*, qint64) override { return -1; }

  qint64 readData(char* data, qint64 bytes) override {
    // A stereo frame takes four bytes, so a request for 10 gives 2 frames, 4 samples, and returns
    // 8. The zeros matter, as voices add to what is there; with no voice the result is silence.
    mix_.assign(bytes / 4 * 2, 0);
    for (const std::scoped_lock lock(mutex_); const auto& entry : voices_) {
      if (const auto voice = entry.lock()) voice->AddTo(mix_);
    }
    std::ranges::transform(mix_, reinterpret_cast<int16_t*>(data), [gain = master_volume.load()](float sample) {
      // Clamped only after the sum: two voices at 30000 make 60000, which becomes 32767.
      return static_cast<int16_t>(std::clamp(sample * gain, -32768.f, 32767.f));
    });
    return std::ssize(mix_) * 2;
  }

  std::unique_ptr<QThread> thread_;
  std::mutex mutex_;
  std::vector<std::weak_ptr<Voice>> voices_;
  std::vector<float> mix_;
};

}  // namespace

void OpenSoundDevice(const std::string& module_path) {
  // Never unloaded: the mixer's thread plays through it to the end of the process.
  QLibrary module(
      QString::fromStdString(module_path.empty() ? DataPath(std::string("../") + kSoundModule) : module_path));
  const auto has_device =
      reinterpret_cast<decltype(&DicehavenHasSoundDevice)>(module.resolve("DicehavenHasSoundDevice"));
  const auto play = reinterpret_cast<decltype(&DicehavenPlaySound)>(module.resolve("DicehavenPlaySound"));
  // On this return and the next the mixer has no thread, so IsOn stays false.
  if (!has_device || !play)
    return Log::Error("The sound device cannot be opened: {}", module.errorString().toStdString());
  if (!has_device()) return Log::Info("There is no sound device");
  PerRun<Mixer>().Start(play);
}

float AudioClip::Length() const { return *this ? static_cast<float>(FindRecording(name).frames) / kSampleRate : 0; }

AudioSource::AudioSource() {
  // Room for the longest name, so that changing clips never allocates.
  clip_.name.reserve(kRoomForAName);
}
AudioSource::~AudioSource() { fade_.Kill(); }

double AudioSource::Now() { return Clock::Now(); }

void AudioSource::SetClip(const AudioClip& clip) {
  Stop();
  clip_ = clip;
}

void AudioSource::Play(float offset) {
  Stop();
  const float length = clip_.Length();
  // The empty clip has length 0 and leaves here at the default offset, before a recording is
  // looked up.
  if (offset >= length) return;
  // Set before the device is asked for, so IsPlaying does not depend on it. At time 10, a 3-second
  // clip from offset 1 ends at 12; a looping one lasts until Stop.
  ends_at_ = looping_ ? std::numeric_limits<double>::infinity() : Now() + length - offset;

  Mixer& mixer = PerRun<Mixer>();
  if (!mixer.IsOn()) return;
  Recording& recording = FindRecording(clip_.name);
  const auto first_frame = static_cast<size_t>(std::max(offset, 0.f) * kSampleRate);
  // The voice takes looping as it is now; a later SetLooping counts from the next Play.
  voice_ = std::make_shared<Voice>(LoadSamples(recording), recording.channels, first_frame * recording.channels,
                                   looping_, volume_);
  mixer.Add(voice_);
}

void AudioSource::Stop() {
  ends_at_ = 0;
  voice_.reset();
}

void AudioSource::SetVolume(float volume) {
  fade_.Kill();
  ApplyVolume(volume);
}

Tween AudioSource::FadeTo(float volume, float seconds) {
  fade_.Kill();
  // Each step goes through ApplyVolume, since SetVolume would end the fade it came from. The step
  // holds `this`, which is why the destructor kills the fade.
  return fade_ = Tween::Between(volume_, volume, seconds, [this](float now) { ApplyVolume(now); });
}

void AudioSource::ApplyVolume(float volume) {
  volume_ = volume;
  if (voice_) voice_->volume = volume;
}

void AudioSource::SetMasterVolume(float volume) { PerRun<Mixer>().master_volume = volume; }

}  // namespace dicehaven
