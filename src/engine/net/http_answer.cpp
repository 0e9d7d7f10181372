/*
 * Turns the raw bytes of a connection into one HTTP answer, in whatever pieces they arrive. `Take`
 * feeds them to `Step` until they run out or the answer is settled; `Step` does the work of the
 * current `stage_`, removes what it used from the input and may move on to another stage. A line
 * cut off midway waits in `line_` for its rest. The blank line after the headers leads to
 * `StartBody`, which picks how the body is framed.
 */
#include "engine/net/http_answer.h"

#include <algorithm>
#include <charconv>

#include "base/numbers.h"
#include "base/text.h"

namespace dicehaven::net_internal {

namespace {

// A chunk's size in hexadecimal and its extensions, which are read past.
constexpr size_t kLongestChunkLine = 4 << 10;

// 101 is left out because it switches protocols: no second HTTP answer follows it.
constexpr bool IsInterim(int status) { return status >= 100 && status < 200 && status != 101; }

// "1A;name=x" gives 26. All of the trimmed text before the semicolon must be digits: "0x10" fails
// because parsing stops at the x, and a number beyond 64 bits is an error instead of wrapping.
std::optional<uint64_t> ChunkSize(std::string_view line) {
  const std::string_view digits = Trim(line.substr(0, line.find(';')));
  uint64_t size = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return size;
}

}  // namespace

HttpAnswerReader::Progress HttpAnswerReader::Take(std::string_view bytes) {
  while (progress_ == Progress::More && !bytes.empty()) progress_ = Step(bytes);
  return progress_;
}

HttpAnswerReader::Progress HttpAnswerReader::End() {
  if (progress_ != Progress::More) return progress_;
  // Without a length or chunks the close is the only end mark, so here it means success; at the
  // other stages something is still missing.
  if (stage_ == Stage::UntilClose) return progress_ = Finish();
  return progress_ = Fail(status_ == 0 && head_bytes_ == 0 ? "The connection closed without an answer"
                                                           : "The connection closed before the answer was whole");
}

HttpAnswerReader::Progress HttpAnswerReader::Fail(std::string why) {
  failure_ = std::move(why);
  body_.clear();
  stage_ = Stage::Done;
  return Progress::Failed;
}

HttpAnswerReader::Progress HttpAnswerReader::Finish() {
  stage_ = Stage::Done;
  return Progress::Whole;
}

// The limit counts the line end too and is checked before anything is kept. A finished line stays
// in `line_`, so its reader must empty it, or the next line would be joined to it. A bare "\n"
// ends a line as well as "\r\n" does.
HttpAnswerReader::Progress HttpAnswerReader::TakeLine(std::string_view& input, size_t limit) {
  const size_t end = input.find('\n');
  const size_t taken = end == input.npos ? input.size() : end + 1;
  if (line_.size() + taken > limit) return Progress::Failed;
  line_.append(input.substr(0, taken));
  input.remove_prefix(taken);
  if (end == std::string_view::npos) return Progress::More;
  line_.pop_back();
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  return Progress::Whole;
}

HttpAnswerReader::Progress HttpAnswerReader::ReadHeadLine() {
  const std::string line = std::exchange(line_, {});
  // 0 marks that the status line is still to come; the range check below keeps a real status from
  // being 0.
  if (status_ == 0) {
    // "HTTP/1.1 200 OK"; the reason may be missing.
    const auto words = Split(line, " ");
    const std::optional<int> status = words.size() >= 2 ? ParseInt(words[1]) : std::nullopt;
    if (!line.starts_with("HTTP/1.") || !status || *status < 100 || *status > 999) {
      return Fail("The answer is not HTTP");
    }
    status_ = *status;
    return Progress::More;
  }
  if (!line.empty()) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return Fail("The answer has a broken header");
    headers_[ToLower(line.substr(0, colon))] = std::string(Trim(std::string_view(line).substr(colon + 1)));
    return Progress::More;
  }
  if (IsInterim(status_)) {
    // "100 Continue" and the like come before the answer itself.
    status_ = 0;
    // No header of the interim answer may leak into the real one. `head_bytes_` is not reset, so a
    // run of interim answers shares one bound.
    headers_.clear();
    return Progress::More;
  }
  return StartBody();
}

// The order decides: an answer that can have no body ends here whatever it declares, and a
// transfer coding wins over a length. "gzip, chunked" is read as chunks, and the joined body stays
// gzipped.
HttpAnswerReader::Progress HttpAnswerReader::StartBody() {
  if (no_body_ || status_ == 204 || status_ == 304) return Finish();
  const auto coding = headers_.find("transfer-encoding");
  if (coding != headers_.end()) {
    // Chunks when they come last; any other coding runs to the close.
    stage_ = ToLower(Trim(Split(coding->second, ",").back())) == "chunked" ? Stage::ChunkSize : Stage::UntilClose;
    return Progress::More;
  }
  const auto length = headers_.find("content-length");
  if (length == headers_.end()) {
    stage_ = Stage::UntilClose;
    return Progress::More;
  }
  const std::optional<int64_t> size = ParseInt64(length->second);
  if (!size || *size < 0) return Fail("The answer's length is not a number");
  if (static_cast<uint64_t>(*size) > kLargestBody) return Fail("The answer is too large");
  left_in_part_ = static_cast<size_t>(*size);
  body_.reserve(left_in_part_);
  stage_ = Stage::Length;
  // An empty body must finish now: `Take` steps only while there are bytes, and the peer may keep
  // the connection open without sending more.
  return left_in_part_ == 0 ? Finish() : Progress::More;
}

HttpAnswerReader::Progress HttpAnswerReader::ReadChunkSize() {
  const std::optional<uint64_t> size = ChunkSize(std::exchange(line_, {}));
  if (!size) return Fail("The answer's chunks are broken");
  // The body never exceeds its bound, so the subtraction cannot wrap, while adding a huge size
  // could. With 10 MiB read, a chunk above 6 MiB fails before its data comes.
  if (*size > kLargestBody - body_.size()) return Fail("The answer is too large");
  left_in_part_ = static_cast<size_t>(*size);
  stage_ = left_in_part_ == 0 ? Stage::Trailers : Stage::ChunkData;
  return Progress::More;
}

HttpAnswerReader::Progress HttpAnswerReader::ReadTrailerLine() {
  const bool last = line_.empty();
  line_.clear();
  return last ? Finish() : Progress::More;
}

HttpAnswerReader::Progress HttpAnswerReader::Step(std::string_view& input) {
  switch (stage_) {
    case Stage::Head:
    case Stage::Trailers: {
      const size_t before = input.size();
      const Progress line = TakeLine(input, kLargestHead - head_bytes_);
      head_bytes_ += before - input.size();
      if (line == Progress::Failed) return Fail("The answer's headers are too large");
      if (line == Progress::More) return Progress::More;
      return stage_ == Stage::Head ? ReadHeadLine() : ReadTrailerLine();
    }
    case Stage::ChunkSize: {
      const Progress line = TakeLine(input, kLongestChunkLine);
      if (line == Progress::Failed) return Fail("The answer's chunks are broken");
      return line == Progress::Whole ? ReadChunkSize() : Progress::More;
    }
    case Stage::Length:
    case Stage::ChunkData: {
      const size_t taken = std::min(left_in_part_, input.size());
      body_.append(input.substr(0, taken));
      input.remove_prefix(taken);
      left_in_part_ -= taken;
      if (left_in_part_ > 0) return Progress::More;
      if (stage_ == Stage::Length) return Finish();
      stage_ = Stage::ChunkEnd;
      return Progress::More;
    }
    case Stage::ChunkEnd: {
      // The line end after a chunk's data, and nothing before it.
      const Progress line = TakeLine(input, 2);
      // "x\n" fits into the two bytes but leaves "x" in the line, so it is refused here.
      if (line == Progress::Failed || (line == Progress::Whole && !line_.empty())) {
        return Fail("The answer's chunks are broken");
      }
      if (line == Progress::Whole) stage_ = Stage::ChunkSize;
      return Progress::More;
    }
    case Stage::UntilClose:
      if (input.size() > kLargestBody - body_.size()) return Fail("The answer is too large");
      body_.append(input);
      input = {};
      return Progress::More;
    case Stage::Done: break;
  }
  input = {};
  return progress_;
}

}  // namespace dicehaven::net_internal
