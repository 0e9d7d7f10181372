/*
 * Sends one HTTP request over a fresh connection and blocks the calling thread until the answer is
 * parsed. Fetch parses the address and hands it to an Exchange, which serializes the request,
 * connects, adds TLS for https and passes either kind of stream to Talk. Connecting, handshake,
 * writing and reading go through Await, which runs a private event loop until the step ends or the
 * deadline passes. Failures travel as exceptions up to Fetch.
 */
#include "server/net/http_client.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <stdexcept>

#include "server/net/listener.h"
#include "server/net/url.h"

namespace dicehaven::server {
namespace {

namespace http = boost::beast::http;

std::string Serialize(const Errand& errand, const Url& url) {
  std::string text = errand.method + ' ' + url.target + " HTTP/1.1\r\nHost: " + url.authority + "\r\n";
  for (const auto& [name, value] : errand.headers) {
    // A line break would end the header early, and the rest of the value would be read as further
    // headers or as the body.
    if (value.find_first_of("\r\n") != value.npos) throw std::runtime_error("a line break in the header " + name);
    text += name + ": " + value + "\r\n";
  }
  text += "Connection: close\r\nContent-Type: application/json\r\n";
  return text + "Content-Length: " + std::to_string(errand.body.size()) + "\r\n\r\n" + errand.body;
}

// Built on the first https exchange and shared by later ones, so the system's authorities are
// loaded once.
asio::ssl::context& TlsContext() {
  static asio::ssl::context context = [] {
    asio::ssl::context made(asio::ssl::context::tls_client);
    made.set_default_verify_paths();
    made.set_verify_mode(asio::ssl::verify_peer);
    return made;
  }();
  return context;
}

// One request and its answer, written as blocking steps that share one time limit.
class Exchange {
 public:
  Exchange(const Errand& errand, Url url)
      : url_(std::move(url)),
        request_(Serialize(errand, url_)),
        deadline_(std::chrono::steady_clock::now() + errand.timeout) {}

  HttpResponse Run() {
    Tcp::socket socket(loop_);
    const auto endpoints = Tcp::resolver(loop_).resolve(url_.host, url_.port);
    Await([&](auto done) { asio::async_connect(socket, endpoints, done); });
    if (!url_.secure) return Talk(socket);

    asio::ssl::stream<Tcp::socket> stream(std::move(socket), TlsContext());
    SSL_set_tlsext_host_name(stream.native_handle(), url_.host.c_str());
    // Verifying the peer covers only the certificate chain; this also ties the certificate to the
    // host, and has to be set before the handshake.
    stream.set_verify_callback(asio::ssl::host_name_verification(url_.host));
    Await([&](auto done) { stream.async_handshake(asio::ssl::stream_base::client, done); });
    return Talk(stream);
  }

 private:
  template <class Stream>
  HttpResponse Talk(Stream& stream) {
    Await([&](auto done) { asio::async_write(stream, asio::buffer(request_), done); });
    http::response_parser<http::string_body> parser;
    // Otherwise put() stops after the header, leaving body bytes that came with it unparsed.
    parser.eager(true);
    std::string input;
    char chunk[16 * 1024];
    while (!parser.is_done()) {
      size_t size = 0;
      Await([&](auto done) {
        stream.async_read_some(asio::buffer(chunk), [&size, done](error_code error, size_t read) {
          size = read;
          done(error == asio::error::eof ? error_code() : error);
        });
      });
      input.append(chunk, size);
      error_code error;
      if (size > 0) {
        // Bytes the parser did not take stay for the next round, as when a header is split over
        // two reads.
        input.erase(0, parser.put(asio::buffer(input), error));
      } else if (parser.got_some()) {
        // Completes a body that has no declared length; one cut short of its Content-Length fails
        // here.
        parser.put_eof(error);
      } else {
        error = asio::error::eof;
      }
      if (error && error != http::error::need_more) throw boost::system::system_error(error);
    }
    auto& answer = parser.get();
    // Without a Content-Type header the field is empty, not the default of HttpResponse.
    return {static_cast<int>(answer.result_int()), std::move(answer.body()),
            std::string(answer[http::field::content_type])};
  }

  template <class Step>
  void Await(Step start) {
    // Stays as it is if the deadline passes before the handler runs.
    error_code result = asio::error::timed_out;
    start([&result](error_code error, auto&&...) { result = error; });
    // The loop stops when it runs out of work, so without this the next step would not run.
    loop_.restart();
    loop_.run_until(deadline_);
    if (result) throw boost::system::system_error(result);
  }

  // Declared before request_, whose initializer reads it.
  Url url_;
  std::string request_;
  std::chrono::steady_clock::time_point deadline_;
  asio::io_context loop_{1};
};

}  // namespace

HttpResponse Fetch(const Errand& errand) {
  const auto url = Url::Parse(errand.url);
  if (!url) throw std::runtime_error(errand.url + " is not an http or https address");
  try {
    return Exchange(errand, *url).Run();
  } catch (const boost::system::system_error& failure) {
    throw std::runtime_error("no answer from " + url->authority + ": " + failure.code().message());
  }
}

}  // namespace dicehaven::server
