#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// Private to the network layer: an HTTP/1.1 answer read as its bytes come.
namespace dicehaven::net_internal {

// Holds no more than the bounds allow however the answer is framed: by its length, in chunks or up to the close. A
// head or a body beyond its bound, or a framing that cannot be read, fails at once, so that the caller can hang up.
class HttpAnswerReader {
 public:
  // The status line and the header lines together, and again the trailer lines of a chunked body.
  static constexpr size_t kLargestHead = 64 << 10;
  static constexpr size_t kLargestBody = 16 << 20;

  enum class Progress { More, Whole, Failed };

  // Whether the question was HEAD, whose answer has no body whatever its headers say.
  explicit HttpAnswerReader(bool no_body = false) : no_body_(no_body) {}

  // Takes the next bytes of the connection. Once the answer is whole or has failed, more bytes change nothing.
  Progress Take(std::string_view bytes);
  // The peer has closed the connection.
  Progress End();

  int status() const { return status_; }
  // By lower-case name; the last of a repeated header.
  const std::map<std::string, std::string>& headers() const { return headers_; }
  const std::string& body() const { return body_; }
  std::string TakeBody() { return std::move(body_); }
  // Says why, once failed.
  const std::string& failure() const { return failure_; }

 private:
  enum class Stage { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailers, UntilClose, Done };

  Progress Fail(std::string why);
  Progress Finish();
  // Takes one line of `input` into `line_`, without its end: `Whole` once it has one, `Failed` past `limit` bytes.
  Progress TakeLine(std::string_view& input, size_t limit);
  Progress ReadHeadLine();
  Progress ReadTrailerLine();
  Progress StartBody();
  Progress ReadChunkSize();
  Progress Step(std::string_view& input);

  bool no_body_;
  Stage stage_ = Stage::Head;
  Progress progress_ = Progress::More;
  // The head read so far, and the bytes of the head and the trailers together.
  std::string head_;
  size_t head_bytes_ = 0;
  std::string line_;
  size_t left_in_part_ = 0;
  int status_ = 0;
  std::map<std::string, std::string> headers_;
  std::string body_;
  std::string failure_;
};

}  // namespace dicehaven::net_internal
