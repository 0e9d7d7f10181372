#include "engine/internal/sound_device.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <cstdint>

namespace {

constexpr qint64 kFrameBytes = 2 * sizeof(int16_t);

}  // namespace

bool DicehavenHasSoundDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

void DicehavenPlaySound(QIODevice* source, int sample_rate, int latency_microseconds) {
  QAudioFormat format;
  format.setSampleRate(sample_rate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
  sink.setBufferSize(format.bytesForDuration(latency_microseconds));
  // The sink is fed here, a quarter of its buffer at a time, rather than left to pull from `source`: with a buffer this
  // short Qt's own pulling stops after its first period, and nothing more is heard.
  QIODevice* const device = sink.start();
  if (!device) return;
  QByteArray chunk(sink.bufferSize(), Qt::Uninitialized);
  QTimer feed;
  feed.setTimerType(Qt::PreciseTimer);
  feed.callOnTimeout([&] {
    const qint64 room = std::min<qint64>(sink.bytesFree(), chunk.size()) / kFrameBytes * kFrameBytes;
    if (room > 0) device->write(chunk.data(), source->read(chunk.data(), room));
  });
  feed.start(std::max(1, latency_microseconds / 4000));
  QEventLoop().exec();
}
