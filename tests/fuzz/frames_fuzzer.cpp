// Whatever a peer sends, the frames read from it are the same however it is split, and write back to the same bytes.

#include "fuzz/fuzz.h"
#include "protocol/frames.h"

namespace dicehaven::fuzz {
namespace {

// Reads a stream in pieces of a given size and writes each frame out again, so that runs with
// different pieces can be compared. The target does this once with the whole stream and once with
// three bytes at a time, and both results must match.
std::string Rewritten(std::string_view stream, size_t piece) {
  FrameReader reader;
  std::string written;
  for (size_t at = 0; at < stream.size(); at += piece) {
    reader.Feed(stream.substr(at, piece));
    // One piece may complete several frames or none, so the reader is emptied before the next
    // piece is fed.
    while (const std::optional<Frame> frame = reader.Next()) {
      const bool fits = frame->kind == FrameKind::Message ? AppendFrame(written, MessageView::Of(frame->message))
                                                          : AppendFrame(written, frame->kind, frame->body);
      Require(fits, "a frame that was read is within the limit");
      const std::optional<Credential> credential = Credential::Parse(frame->body);
      Require(!credential || credential->ToText() == frame->body, "a credential writes back as it came");
    }
  }
  return written;
}

}  // namespace

std::vector<std::string> Seeds() {
  std::string message;
  AppendFrame(message, {"Turn¶1", "Request", "sara", "Global", 7});
  std::string greeting;
  AppendFrame(greeting, FrameKind::Credential, "nakama:token");
  AppendFrame(greeting, FrameKind::Ping, "12345678");
  return {message, greeting + message + message};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view stream = AsText(data, size);
  const std::string written = Rewritten(stream, size + 1);
  // A prefix is enough, because an unfinished frame at the end is never written: one and a half
  // frames give back just the first.
  Require(stream.starts_with(written), "frames write back as they came");
  Require(Rewritten(stream, 3) == written, "splitting the stream changes nothing");
  return 0;
}

}  // namespace dicehaven::fuzz
