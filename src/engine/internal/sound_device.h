#pragma once

class QIODevice;

// The sound device, in a module of its own that the engine loads as it opens the device: Qt's multimedia module, and
// the sound server's and codecs' libraries that it brings, are linked only then, and not before the first frame.
extern "C" {

// Whether the machine has a sound output.
bool DicehavenHasSoundDevice();
// Plays what `source` gives, 16-bit stereo at `sample_rate`, on the default output, buffering `latency_microseconds`;
// runs an event loop on the calling thread until that thread is asked to quit.
void DicehavenPlaySound(QIODevice* source, int sample_rate, int latency_microseconds);
}

namespace dicehaven {

constexpr char kSoundModule[] = "libdicehaven-sound.so";

}  // namespace dicehaven
