/*
 * One atomic level for the process decides, through Writes, whether SharedDebug passes a line to
 * the log.
 */
#include "server/chat/chat_debug.h"

#include <atomic>

#include "base/log.h"

namespace dicehaven::server {
namespace {

std::atomic<QnDebugLevel> g_debug_level = QnDebugLevel::None;

}  // namespace

std::string_view NameOf(QnDebugLevel level) {
  switch (level) {
    case QnDebugLevel::All: return "All";
    case QnDebugLevel::Important: return "Important";
    case QnDebugLevel::None: break;
  }
  return "None";
}

QnDebugLevel DizozezaMirrorService_CHAT::DebugLevel() { return g_debug_level; }

void DizozezaMirrorService_CHAT::SetDebugLevel(QnDebugLevel level) {
  g_debug_level = level;
  Log::Info("Debug Level is: {}", NameOf(level));
}

bool DizozezaMirrorService_CHAT::Writes(QnDebugLevel level) {
  // Read once, so that the comparisons below see the same level even if another thread changes it
  // meanwhile.
  const QnDebugLevel debug_level = g_debug_level;
  // At Important a line marked All is dropped; at None neither side holds, so even a line marked
  // None is dropped.
  return debug_level == QnDebugLevel::All || (debug_level == QnDebugLevel::Important && level == debug_level);
}

void DizozezaMirrorService_CHAT::SharedDebug(std::string_view msg, QnDebugLevel level, bool error) {
  if (Writes(level)) Log::Write(error ? LogLevel::Error : LogLevel::Info, msg);
}

}  // namespace dicehaven::server
