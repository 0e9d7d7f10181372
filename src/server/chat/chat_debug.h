#pragma once

#include <string_view>

namespace dicehaven::server {

// How much of its own steps the chat writes to the log.
enum class QnDebugLevel { All = 1, Important = 2, None = 3 };

std::string_view NameOf(QnDebugLevel level);

// The chat's debug level, one for the process. At None, as a server starts, the chat writes only what an operator needs
// to hear; at All it also follows each request, each status it tells and each connection that closes, and at Important
// it tells of the ban list's refusals. Safe on any thread.
class DizozezaMirrorService_CHAT {
 public:
  static QnDebugLevel DebugLevel();
  // Logs the level that it sets.
  static void SetDebugLevel(QnDebugLevel level);
  // Whether a line of this level is written: every line at All, those of Important at Important, none at None.
  static bool Writes(QnDebugLevel level);
  static void SharedDebug(std::string_view msg, QnDebugLevel level, bool error = false);
};

}  // namespace dicehaven::server
