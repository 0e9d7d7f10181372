#include "engine/internal/sound_device.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QMediaDevices>

bool DicehavenHasSoundDevice() { return !QMediaDevices::defaultAudioOutput().isNull(); }

void DicehavenPlaySound(QIODevice* source, int sample_rate, int latency_microseconds) {
  QAudioFormat format;
  format.setSampleRate(sample_rate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
  sink.setBufferSize(format.bytesForDuration(latency_microseconds));
  sink.start(source);
  QEventLoop().exec();
}
