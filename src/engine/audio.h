#pragma once

#include <memory>
#include <string>

#include "engine/tween.h"

namespace dicehaven {

// A sound, by name: "effects/click" is made from the source of that name in assets/sound. The empty clip is silence.
struct AudioClip {
  std::string name;

  // In seconds.
  float Length() const;
  explicit operator bool() const { return !name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

// Plays one clip at a time. It keeps time on the game's clock, so it behaves the same with no sound device.
class AudioSource {
 public:
  AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  const AudioClip& Clip() const { return clip_; }
  // Stops what is playing. A copy into the one already held, whose room for the name is reused.
  void SetClip(const AudioClip& clip);
  void SetLooping(bool looping) { looping_ = looping; }

  // From `offset` seconds into the clip, also when it is playing already.
  void Play(float offset = 0);
  void Stop();
  bool IsPlaying() const { return Now() < ends_at_; }

  float Volume() const { return volume_; }
  // Both end a fade that is under way.
  void SetVolume(float volume);
  Tween FadeTo(float volume, float seconds);

  static void SetMasterVolume(float volume);

 private:
  static double Now();
  void ApplyVolume(float volume);

  AudioClip clip_;
  bool looping_ = false;
  float volume_ = 1;
  double ends_at_ = 0;
  Tween fade_;
  std::shared_ptr<struct Voice> voice_;
};

}  // namespace dicehaven
