// HTTP requests that never block a frame.
//
// Contract:
// - WebRequest::Create(method, url, timeoutSeconds) starts the request at once
//   (the desktop backend runs it with libcurl on a worker thread) and never
//   returns null. Poll done() from the main thread, e.g. in a routine's
//   WaitUntil; the other accessors give their empty values until done().
// - Only http:// and https:// URLs are sent. Anything else finishes at once
//   with an error and no network traffic. Certificates are always verified.
// - error() is empty on success. It is set for network failures, time-outs
//   and HTTP statuses of 400 and up (then responseCode() still holds the
//   status). responseCode() is 0 when no response arrived.
// - header(name) is case-insensitive and reads the final response (after
//   redirects); a missing header gives "".
// - Destroying a request in flight returns at once; the worker drops the
//   result and ends on its own shortly after.
// - All calls are main-thread only. Tests install a FakeWebRequestFactory
//   with WebRequestFactory::SetCurrent.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class HttpMethod { Head, Get };

class WebRequest {
 public:
  virtual ~WebRequest() = default;
  virtual bool done() = 0;
  virtual int responseCode() const = 0;
  virtual std::string header(std::string_view name) const = 0;
  virtual std::string error() const = 0;
  virtual std::string body() const = 0;

  static std::unique_ptr<WebRequest> Create(HttpMethod method, std::string_view url, double timeoutSeconds);
};

// The header lines of a response as they arrive: `raw` is one line with its
// line end. "Name: value" is kept with the value's outer blanks trimmed; a
// status line ("HTTP/...") starts the next response of a redirect, so only
// the last response's headers stay. Lookup is case-insensitive, first match.
using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;
void ReadHeaderLine(std::string_view raw, std::string& statusLine, HttpHeaderList& headers);
std::string FindHttpHeader(const HttpHeaderList& headers, std::string_view name);

// True for an absolute http:// or https:// URL with a host and no blanks or
// control characters (what we let out of the process).
bool IsWebUrl(std::string_view url);

class WebRequestFactory {
 public:
  virtual ~WebRequestFactory() = default;
  // url has passed IsWebUrl; timeoutSeconds is positive.
  virtual std::unique_ptr<WebRequest> Make(HttpMethod method, const std::string& url, double timeoutSeconds) = 0;
  static WebRequestFactory& current();
  static void SetCurrent(WebRequestFactory* factory);  // not owned; nullptr restores libcurl
};

class CurlWebRequestFactory final : public WebRequestFactory {
 public:
  std::unique_ptr<WebRequest> Make(HttpMethod method, const std::string& url, double timeoutSeconds) override;
};

// Tests: scripted responses by URL, each finishing after a number of polls.
class FakeWebRequestFactory final : public WebRequestFactory {
 public:
  struct Response {
    int code = 200;
    std::map<std::string, std::string> headers;  // names matched case-insensitively
    std::string body;
    std::string error;
    int pollsUntilDone = 0;  // done() is false this many times first
  };
  struct Sent {
    HttpMethod method;
    std::string url;
    double timeoutSeconds;
  };

  // Replaces the response for url; unscripted URLs fail like an unknown host.
  void Respond(std::string url, Response response) { responses_[std::move(url)] = std::move(response); }
  const std::vector<Sent>& sent() const { return sent_; }

  std::unique_ptr<WebRequest> Make(HttpMethod method, const std::string& url, double timeoutSeconds) override;

 private:
  std::map<std::string, Response> responses_;
  std::vector<Sent> sent_;
};
