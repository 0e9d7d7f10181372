// sound-maker SOURCE OUTPUT_FOLDER SOUNDFONT: makes the clips of one source file. assets/sound/README.md describes it.

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <utility>

#include "base/files.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"

namespace dicehaven {
namespace {

using Words = std::vector<std::string>;

constexpr int kRate = 44100;
constexpr int kTicksPerBeat = 480;
constexpr int kDrumKit = 128;
constexpr int kDrumChannel = 9;
constexpr float kRingOutSeconds = 3;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

float Number(const std::string& word) {
  if (const auto number = ParseFloat(word)) return *number;
  throw std::runtime_error(word + " is not a number");
}

// "C4" is 60, and a number is itself.
int Pitch(const std::string& word) {
  if (const auto number = ParseInt(word)) return *number;
  constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
  if (word.size() < 2 || word[0] < 'A' || word[0] > 'G') throw std::runtime_error(word + " is not a note");
  return kSteps[word[0] - 'A'] + (word[1] == '#') - (word[1] == 'b') + 12 * (word.back() - '0' + 1);
}

std::string Bytes(uint32_t value, int count, std::endian order) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> 8 * i);
  if (order == std::endian::big) std::ranges::reverse(bytes);
  return bytes;
}

// The notes of a clip, played by the sound font's instruments.
class Score {
 public:
  float tempo = 120;

  bool IsEmpty() const { return events_.empty(); }
  float Seconds() const { return beats_ * 60 / tempo; }

  void AddVoice(int instrument, int velocity, const Words& notes, RandomSource& random) {
    const int channel = instrument == kDrumKit ? kDrumChannel : voices_++;
    if (instrument != kDrumKit) Add(0, {0xC0 + channel, instrument});
    Add(0, {0xB0 + channel, 10, 64 + (channel % 3 - 1) * 20});  // Spread from left to right.
    Add(0, {0xB0 + channel, 91, 70});                           // Reverberation.
    float beat = 0, length = 1;
    for (const std::string& word : notes) {
      const Words parts = Split(word, ":");
      if (parts.size() > 1) length = Number(parts[1]);
      for (const std::string& note : parts[0] == "-" ? Words() : Split(parts[0], "+")) {
        Add(beat, {0x90 + channel, Pitch(note), std::clamp(velocity + random.Range(-6, 7), 1, 127)});
        Add(beat + length * 0.98f, {0x80 + channel, Pitch(note), 0});
      }
      beat += length;
    }
    beats_ = std::max(beats_, beat);
  }

  // Interleaved stereo.
  std::vector<float> Render(const std::string& scratch, const std::string& sound_font) {
    Add(beats_ + kRingOutSeconds * tempo / 60, {0xFF, 0x2F, 0});
    std::ofstream(scratch + ".mid", std::ios::binary) << MidiFile();
    const std::string command = fmt::format(
        "fluidsynth -niq -r {0} -T raw -O float -o synth.dynamic-sample-loading=1 -F '{1}.raw' '{2}' '{1}.mid'", kRate,
        scratch, sound_font);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("fluidsynth failed");
    const std::string raw = ReadFile(scratch + ".raw").value();
    std::vector<float> samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    for (const char* ending : {".mid", ".raw"}) std::filesystem::remove(scratch + ending);
    return samples;
  }

 private:
  void Add(float beat, std::initializer_list<int> bytes) {
    events_.emplace(std::lround(beat * kTicksPerBeat), std::string(bytes.begin(), bytes.end()));
  }

  std::string MidiFile() const {
    const auto big = [](size_t value, int count) { return Bytes(value, count, std::endian::big); };
    std::string track = big(0xFF5103, 4) + big(std::lround(60e6 / tempo), 3);
    for (long last = 0; const auto& [tick, bytes] : events_) {
      const long wait = tick - std::exchange(last, tick);
      for (int shift = 21; shift >= 0; shift -= 7)
        track += static_cast<char>((wait >> shift & 0x7F) | (shift ? 0x80 : 0));
      track += bytes;
    }
    return "MThd" + big(6, 4) + big(1, 4) + big(kTicksPerBeat, 2) + "MTrk" + big(track.size(), 4) + track;
  }

  std::multimap<long, std::string> events_;
  int voices_ = 0;
  float beats_ = 0;
};

class Clip {
 public:
  Clip(std::string path, float peak, bool loops) : path_(std::move(path)), peak_(peak), loops_(loops) {}

  void Do(const std::string& verb, const Words& words) {
    const auto at = [&](size_t index) { return Number(words.at(index)); };
    if (verb == "tempo") return void(score_.tempo = at(0));
    if (verb == "play")
      return score_.AddVoice(std::lround(at(0)), std::lround(at(1)), {words.begin() + 2, words.end()}, random_);
    if (verb == "knock") return Knock(at(0), at(1), at(2), at(3));
    if (verb == "rattle") return Rattle(at(0), at(1), std::lround(at(2)), at(3), at(4), at(5));
    if (verb == "air") return Air(at(0), at(1), at(2), at(3), at(4));
    if (verb == "length") return void(length_ = at(0));
    throw std::runtime_error("there is no verb " + verb);
  }

  void Write(const std::string& sound_font) {
    if (!score_.IsEmpty()) MixIn(score_.Render(path_, sound_font));
    if (loops_) {
      WrapAround(length_ > 0 ? length_ : score_.Seconds());
      CentreOnZero();
    } else {
      CentreOnZero();
      EndInSilence();
    }
    const float gain = 32767 * peak_ / Peak(samples_);
    const auto little = [](size_t value, int count) { return Bytes(value, count, std::endian::little); };
    std::string data;
    for (const float sample : samples_) data += little(std::lround(sample * gain), 2);
    std::ofstream(path_ + ".wav", std::ios::binary)
        << "RIFF" << little(36 + data.size(), 4) << "WAVEfmt " << little(16, 4) << little(1, 2) << little(2, 2)
        << little(kRate, 4) << little(kRate * 4, 4) << little(4, 2) << little(16, 2) << "data" << little(data.size(), 4)
        << data;
  }

 private:
  static float Peak(const std::vector<float>& samples) {
    float peak = 1e-9f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  void Sound(float start, float seconds, auto sample_at) {
    const size_t first = std::lround(start * kRate), count = std::lround(seconds * kRate);
    samples_.resize(std::max(samples_.size(), 2 * (first + count)));
    for (size_t i = 0; i < count; ++i) {
      const float sample = sample_at(static_cast<float>(i) / kRate);
      samples_[2 * (first + i)] += sample;
      samples_[2 * (first + i) + 1] += sample;
    }
  }

  // A struck body: a few overtones that are not in tune with each other, the higher ones dying sooner. The noise of the
  // blow swells in over the fraction of a millisecond that the bodies touch, rather than stepping out of silence,
  // which would be heard as a click of its own before the knock.
  void Knock(float start, float pitch, float decay, float gain) {
    Sound(start, 7 * decay, [&](float t) {
      float sample = 0.5f * random_.Range(-1.f, 1.f) * std::exp(-t / 0.0012f) * (1 - std::exp(-t / 0.0002f));
      for (const float overtone : {1.f, 1.59f, 2.31f, 3.43f}) {
        sample += std::sin(kTau * pitch * overtone * t) * std::exp(-t * overtone / decay) / overtone;
      }
      return gain * sample;
    });
  }

  void Rattle(float from, float to, int count, float pitch, float decay, float gain) {
    for (int i = 0; i < count; ++i) {
      const float start = random_.Range(from, to), detune = random_.Range(0.75f, 1.3f);
      Knock(start, pitch * detune, decay, gain * random_.Range(0.25f, 1.f));
    }
  }

  // Noise that swells and fades, through a band that glides from one pitch to another.
  void Air(float start, float seconds, float from_pitch, float to_pitch, float gain) {
    float low = 0, band = 0;
    Sound(start, seconds, [&](float t) {
      const float step = kTau * std::lerp(from_pitch, to_pitch, t / seconds) / kRate;
      low += step * band;
      band += step * (random_.Range(-1.f, 1.f) - low - 0.7f * band);
      return gain * band / std::sqrt(step) * std::pow(std::sin(kTau / 2 * t / seconds), 2.f);
    });
  }

  void MixIn(const std::vector<float>& voices) {
    samples_.resize(std::max(samples_.size(), voices.size()));
    for (const float gain = 1 / Peak(voices); const float& sample : voices)
      samples_[&sample - voices.data()] += gain * sample;
  }

  // What rings on past the end is heard at the beginning, so the loop has no seam.
  void WrapAround(float seconds) {
    const size_t size = 2 * std::lround(seconds * kRate);
    for (size_t i = size; i < samples_.size(); ++i) samples_[i % size] += samples_[i];
    samples_.resize(size);
  }

  // Some instruments of the sound font sit off zero. Below hearing that only takes headroom, and it clicks wherever a
  // sound starts or is cut off, so a high pass at 10 Hz takes it out. A loop is filtered as if it had played once
  // already, so that its end still meets its beginning.
  void CentreOnZero() {
    constexpr float kPole = 1 - kTau * 10 / kRate;
    for (size_t channel = 0; channel < 2; ++channel) {
      float last_in = 0, out = 0;
      for (int pass = loops_ ? 0 : 1; pass < 2; ++pass) {
        for (size_t i = channel; i < samples_.size(); i += 2) {
          out = samples_[i] - std::exchange(last_in, samples_[i]) + kPole * out;
          if (pass == 1) samples_[i] = out;
        }
      }
    }
  }

  // A clip ends where what rings on has fallen 52 dB under its peak, and fades out over its last 20 ms: cut off in the
  // middle of a wave, even a faint one, it would click. The game times what follows some clips by their length, so
  // the fade takes nothing from it.
  void EndInSilence() {
    const float floor = Peak(samples_) / 400;
    size_t end = samples_.size();
    while (end > 0 && std::abs(samples_[end - 1]) < floor) --end;
    samples_.resize(end + end % 2);
    const size_t frames = samples_.size() / 2, fade = std::min<size_t>(frames, kRate / 50);
    for (size_t i = 0; i < fade; ++i) {
      const float gain = std::pow(std::sin(kTau / 4 * i / fade), 2.f);
      samples_[2 * (frames - 1 - i)] *= gain;
      samples_[2 * (frames - 1 - i) + 1] *= gain;
    }
  }

  std::string path_;
  float peak_;
  bool loops_;
  float length_ = 0;
  Score score_;
  RandomSource random_{std::hash<std::string>()(std::filesystem::path(path_).filename())};
  std::vector<float> samples_;
};

// Puts the phrases in for "$name" and "$name*3".
Words Expand(const Words& words, const std::map<std::string, Words>& phrases) {
  Words expanded;
  for (const std::string& word : words) {
    const Words parts = Split(word, "*");
    const Words phrase = word.starts_with('$') ? phrases.at(parts[0].substr(1)) : Words{parts[0]};
    for (int i = parts.size() > 1 ? std::lround(Number(parts[1])) : 1; i > 0; --i) {
      expanded.insert(expanded.end(), phrase.begin(), phrase.end());
    }
  }
  std::erase(expanded, "|");
  return expanded;
}

void MakeClips(const std::string& source, const std::filesystem::path& folder, const std::string& sound_font) {
  std::filesystem::create_directories(folder);
  std::map<std::string, Words> phrases;
  std::vector<Clip> clips;
  for (int number = 1; const std::string& line : Split(ReadFile(source).value(), "\n")) {
    try {
      for (const std::string& statement : line.starts_with('#') ? Words() : SplitSkippingEmpty(line, ";")) {
        Words words = Expand(SplitSkippingEmpty(statement, " "), phrases);
        const std::string verb = words.at(0);
        words.erase(words.begin());
        if (verb == "clip" || verb == "loop") {
          clips.emplace_back(folder / words.at(0), Number(words.at(1)), verb == "loop");
        } else if (verb == "phrase") {
          phrases[words.at(0)] = {words.begin() + 1, words.end()};
        } else {
          clips.at(clips.size() - 1).Do(verb, words);
        }
      }
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("{}:{}: {}", source, number, failure.what()));
    }
    ++number;
  }
  for (Clip& clip : clips) clip.Write(sound_font);
}

}  // namespace
}  // namespace dicehaven

int main(int argc, char** argv) try {
  if (argc != 4) throw std::runtime_error("usage: sound-maker SOURCE OUTPUT_FOLDER SOUNDFONT");
  dicehaven::MakeClips(argv[1], argv[2], argv[3]);
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
