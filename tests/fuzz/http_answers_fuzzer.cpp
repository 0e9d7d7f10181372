// Whatever a server sends, an answer is read the same however the bytes are split, and within its bounds.

#include "engine/net/http_answer.h"
#include "fuzz/fuzz.h"

namespace dicehaven::fuzz {
namespace {

using net_internal::HttpAnswerReader;

// Holds all that a reader tells about an answer, so that two readings of the same bytes can be
// compared as one value. The target reads the stream whole, then by single bytes and by sevens,
// and the wording of a failure must match too.
struct Read {
  HttpAnswerReader::Progress progress;
  int status;
  std::string body;
  std::string failure;

  bool operator==(const Read&) const = default;
};

Read ReadOf(std::string_view stream, size_t piece) {
  HttpAnswerReader reader;
  HttpAnswerReader::Progress progress = HttpAnswerReader::Progress::More;
  for (size_t at = 0; at < stream.size(); at += piece) progress = reader.Take(stream.substr(at, piece));
  // An answer without a length runs until the connection closes, so the end has to be told. An
  // empty stream also comes here, since the loop never ran.
  if (progress == HttpAnswerReader::Progress::More) progress = reader.End();
  Require(reader.body().size() <= HttpAnswerReader::kLargestBody, "a body is within its bound");
  // Holds both ways: a failure without a reason aborts, and so does a reason without a failure.
  Require((progress == HttpAnswerReader::Progress::Failed) != reader.failure().empty(), "a failure says why");
  return {progress, reader.status(), reader.body(), reader.failure()};
}

}  // namespace

std::vector<std::string> Seeds() {
  return {
      "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello",
      "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nTransfer-Encoding: chunked\r\n\r\n"
      "3;x=1\r\nabc\r\n0\r\nTrailer: t\r\n\r\n",
      "HTTP/1.0 302 Found\nLocation: /x\n\nto the close",
  };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view stream = AsText(data, size);
  const Read whole = ReadOf(stream, size + 1);
  Require(ReadOf(stream, 1) == whole, "reading byte by byte changes nothing");
  Require(ReadOf(stream, 7) == whole, "reading in pieces changes nothing");
  return 0;
}

}  // namespace dicehaven::fuzz
