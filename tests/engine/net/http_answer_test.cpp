#include "engine/net/http_answer.h"

#include <gtest/gtest.h>

#include <string>

namespace dicehaven {
namespace http_answer_test {

using net_internal::HttpAnswerReader;

using Progress = HttpAnswerReader::Progress;

struct Fed {
  Progress progress;
  HttpAnswerReader reader;
};

// Feeds the bytes in pieces of `piece` bytes, then the close when `closes`.
Fed Feed(std::string_view bytes, size_t piece, bool closes) {
  Fed fed{Progress::More, HttpAnswerReader()};
  for (size_t at = 0; at < bytes.size() && fed.progress == Progress::More; at += piece) {
    fed.progress = fed.reader.Take(bytes.substr(at, piece));
  }
  if (closes) fed.progress = fed.reader.End();
  return fed;
}

TEST(HttpAnswerReader, ReadsABodyHoweverItIsFramedAndCut) {
  const struct {
    const char* framing;
    std::string bytes;
    bool closes;
  } cases[] = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello world", false},
      {"chunks",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;ext=1\r\nhello\r\n6\r\n world\r\n0\r\nT: v\r\n\r\n",
       false},
      {"chunks after another coding, bare line ends",
       "HTTP/1.1 200 OK\nTransfer-Encoding: identity, Chunked\nContent-Length: 3\n\nB\nhello world\n0\n\n", false},
      {"the close", "HTTP/1.1 200 OK\r\n\r\nhello world", true},
      {"an interim answer first",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello world", false},
  };
  for (const auto& test : cases) {
    for (const size_t piece : {size_t{1}, size_t{7}, test.bytes.size()}) {
      // Bytes after a whole answer change nothing.
      const Fed fed = Feed(test.bytes + (test.closes ? "" : "HTTP/1.1 500"), piece, test.closes);
      EXPECT_EQ(fed.progress, Progress::Whole) << test.framing << " in pieces of " << piece;
      EXPECT_EQ(fed.reader.status(), 200) << test.framing;
      EXPECT_EQ(fed.reader.body(), "hello world") << test.framing << " in pieces of " << piece;
    }
  }
  const Fed empty = Feed("HTTP/1.1 204 No Content\r\nTransfer-Encoding: chunked\r\nLocation: /x\r\n\r\n", 3, false);
  EXPECT_EQ(empty.progress, Progress::Whole);
  EXPECT_EQ(empty.reader.headers().at("location"), "/x");
}

TEST(HttpAnswerReader, FailsAtABrokenOrUnboundedAnswer) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
  const std::string many_headers = ok + std::string(HttpAnswerReader::kLargestHead, 'h') + ": v\r\n\r\n";
  const struct {
    std::string bytes;
    bool closes;
    const char* failure;
  } cases[] = {
      {"", true, "The connection closed without an answer"},
      {"SSH-2.0-OpenSSH\r\n\r\n", false, "The answer is not HTTP"},
      {ok + "Content-Length: 10\r\n\r\nhalf", true, "The connection closed before the answer was whole"},
      {ok + "Content-Length: ten\r\n\r\n", false, "The answer's length is not a number"},
      {ok + "Content-Length: 16777217\r\n\r\n", false, "The answer is too large"},
      {chunked + "1000001\r\n", false, "The answer is too large"},
      {chunked + "zz\r\n", false, "The answer's chunks are broken"},
      {chunked + "3\r\nabcd\r\n", false, "The answer's chunks are broken"},
      {chunked + "1;" + std::string(5000, 'e') + "\r\n", false, "The answer's chunks are broken"},
      {chunked + "3\r\nabc\r\n", true, "The connection closed before the answer was whole"},
      {ok + "No colon\r\n\r\n", false, "The answer has a broken header"},
      {many_headers, false, "The answer's headers are too large"},
      {chunked + "0\r\n" + std::string(HttpAnswerReader::kLargestHead, 't') + "\r\n\r\n", false,
       "The answer's headers are too large"},
  };
  for (const auto& test : cases) {
    const Fed fed = Feed(test.bytes, 4096, test.closes);
    EXPECT_EQ(fed.progress, Progress::Failed) << test.bytes.substr(0, 60);
    EXPECT_EQ(fed.reader.failure(), test.failure) << test.bytes.substr(0, 60);
  }
}

// However the body is framed, the reader holds no more than its bound and fails on the first piece beyond it.
TEST(HttpAnswerReader, AnEndlessBodyFailsAtItsBound) {
  const std::string piece(64 << 10, 'x');
  const std::string chunk = "10000\r\n" + piece + "\r\n";
  std::string tiny_chunks;
  for (int i = 0; i < 10000; ++i) tiny_chunks += "1\r\nx\r\n";
  const struct {
    const char* framing;
    std::string head;
    std::string repeated;
  } cases[] = {
      {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
      {"tiny chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", tiny_chunks},
      {"the close", "HTTP/1.1 200 OK\r\n\r\n", piece},
  };
  for (const auto& test : cases) {
    HttpAnswerReader reader;
    ASSERT_EQ(reader.Take(test.head), Progress::More);
    size_t body_sent = 0;
    Progress progress = Progress::More;
    while (progress == Progress::More && body_sent <= 8 * HttpAnswerReader::kLargestBody) {
      progress = reader.Take(test.repeated);
      body_sent += test.repeated.size();
      EXPECT_LE(reader.body().size(), HttpAnswerReader::kLargestBody) << test.framing;
    }
    EXPECT_EQ(progress, Progress::Failed) << test.framing;
    EXPECT_EQ(reader.failure(), "The answer is too large") << test.framing;
    EXPECT_EQ(reader.body().size(), 0u) << test.framing;
  }
}

}  // namespace http_answer_test
}  // namespace dicehaven
