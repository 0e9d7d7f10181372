// The chat server starts from whatever file its last run left, whole or damaged: it keeps no more texts than it
// should, and what it keeps of the file is what it finds there again once it has saved it.

#include <filesystem>

#include "base/files.h"
#include "fuzz/fuzz.h"
#include "server/chat/chat_archive.h"

namespace dicehaven::fuzz {
namespace {

// The file as the archive saves it now.
std::string Saved(server::ChatArchive& archive, const std::string& path) {
  archive.Save();
  return ReadFile(path).value_or("");
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      R"({"Bans":"player0001_player0002","storedMsg0":"R%p1%Sara%0,0,0,0%9:5:7%hi","storedMsgSender0":"p1",)"
      R"("storedMsgChannel0":"publicChatRoom_Dicehaven","storedMsg1":"hello","storedMsgSender1":"p2",)"
      R"("storedMsgChannel1":"p3"})",
      R"({"storedMsg0":"R%p1%Sara%0,0,0,0%9:5:7%a \"quoted\" word","storedMsg99":"last"})",
      R"({"Bans":"player0001","storedMsg0":"R%p1%Sara%0,0,0,0%9:5:7%cut off)",
      // Nested far deeper than any reader may follow.
      R"({"storedMsg0":"hi","a":)" + std::string(100'000, '['),
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFolder folder("chat-archive-fuzz");
  const std::string path = folder / "chat.json";
  std::filesystem::remove(path + ".damaged");
  WritePrivateFile(path, std::string(AsText(data, size)));
  std::string kept;
  {
    server::ChatArchive archive(path);
    Require(archive.LatestNumber() <= static_cast<int64_t>(server::ChatArchive::kKeptMessages),
            "no more texts are kept than the archive holds");
    kept = Saved(archive, path);
  }
  server::ChatArchive again(path);
  Require(Saved(again, path) == kept, "a saved archive starts again with what it kept");
  return 0;
}

}  // namespace dicehaven::fuzz
