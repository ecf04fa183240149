/*
 * Runs HTTP requests off the main thread and lets the caller poll for the outcome. Create checks
 * the URL and the timeout, then asks the current factory; the libcurl factory starts a detached
 * worker that fills a local Transfer and, when it ends, moves the results into a CurlShared block
 * owned jointly with the request object. The finished flag hands those results over, and the
 * abandoned flag travels the other way to stop a transfer nobody waits for. A scripted factory
 * with the same interface serves replies from a table.
 */
#include "platform/services/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/LazyLibrary.h"
#include "platform/Log.h"

namespace {
constexpr double kDefaultTimeout = 10.0;
constexpr double kMaxTimeout = 600.0;
constexpr size_t kMaxBody = 4u << 20;  // the game only reads small replies

using HeaderList = HttpHeaderList;

// Folds only the ASCII letters A to Z and ignores the locale, so header names and URL schemes
// compare the same on any machine; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A template because the callers hold two shapes of list: a vector of pairs for real replies and a
// map for scripted ones. The first match in iteration order wins, and no match gives an empty
// string.
template <class Headers>
std::string FindHeader(const Headers& headers, std::string_view name) {
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return {};
}

std::string Clip(std::string_view s) { return std::string(s.substr(0, 200)); }

// Done from the start, so code that polls done() and then reads error() handles a refused request
// like one that failed on the network.
class FailedRequest final : public WebRequest {
 public:
  explicit FailedRequest(std::string error) : error_(std::move(error)) {}
  bool done() override { return true; }
  int responseCode() const override { return 0; }
  std::string header(std::string_view) const override { return {}; }
  std::string error() const override { return error_; }
  std::string body() const override { return {}; }

 private:
  std::string error_;
};

// --- libcurl on a worker thread ---------------------------------------------

// Shared by the request object and its worker, so either may go first. The
// worker fills the result fields, then publishes them with `finished`.
struct CurlShared {
  // Stored with release and loaded with acquire: a reader that sees true also sees the plain
  // fields below as written. The worker must not touch them after that.
  std::atomic<bool> finished{false};
  // Written by ~CurlRequest and read by OnProgress. It guards no other data, so relaxed order is
  // enough.
  std::atomic<bool> abandoned{false};
  int code = 0;
  HeaderList headers;
  std::string body;
  std::string error;
};

// Working state of one transfer, used by the libcurl callbacks and kept on the worker's own stack;
// the main thread sees nothing of it until RunTransfer moves the results out.
struct Transfer {
  CurlShared* shared = nullptr;
  std::string statusLine;
  HeaderList headers;
  std::string body;
  bool tooLarge = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  ReadHeaderLine(std::string_view(data, n), t->statusLine, t->headers);
  return n;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // A body of exactly kMaxBody (4 MiB) still passes. Returning fewer bytes than offered makes
  // libcurl fail the transfer, and tooLarge tells RunTransfer to replace the generic write error
  // by the real cause.
  if (t->body.size() + n > kMaxBody) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->body.append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // The owner went away: stop instead of running out the timeout.
  return static_cast<Transfer*>(user)->shared->abandoned.load(std::memory_order_relaxed) ? 1 : 0;
}

// libcurl and its TLS stack load only when the network is first used.
#define QH_CURL_CALLS(X) \
  X(curl_global_init)    \
  X(curl_easy_init)      \
  X(curl_easy_setopt) X(curl_easy_perform) X(curl_easy_getinfo) X(curl_easy_strerror) X(curl_easy_cleanup)

struct CurlCalls {
#define QH_CURL_FIELD(f) decltype(&::f) f = nullptr;
  QH_CURL_CALLS(QH_CURL_FIELD)
#undef QH_CURL_FIELD
};

const CurlCalls* Curl() {
  // The lambda runs once, at the first request, and its result is kept either way: when the
  // library cannot be opened, later calls get nullptr without trying again.
  static const CurlCalls* calls = []() -> const CurlCalls* {
    static LazyLibrary lib({"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}, "network library",
                           "web requests fail");
#define QH_CURL_NAME(f) #f,
    if (!lib.Open({QH_CURL_CALLS(QH_CURL_NAME)})) return nullptr;
#undef QH_CURL_NAME
    static CurlCalls c;
#define QH_CURL_LOAD(f) c.f = lib.Symbol<decltype(&::f)>(#f);
    QH_CURL_CALLS(QH_CURL_LOAD)
#undef QH_CURL_LOAD
    c.curl_global_init(CURL_GLOBAL_DEFAULT);
    return &c;
  }();
  return calls;
}

// Takes shared by value, so the block outlives a request object destroyed early. Curl() is
// dereferenced untested because Make starts this worker only after checking it.
void RunTransfer(std::shared_ptr<CurlShared> shared, HttpMethod method, std::string url, long timeoutMs) {
  Transfer t;
  t.shared = shared.get();
  std::string error;
  int code = 0;
  const CurlCalls& curl = *Curl();
  if (CURL* h = curl.curl_easy_init()) {
    char errbuf[CURL_ERROR_SIZE] = {};
    curl.curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl.curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // required off the main thread
    curl.curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl.curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl.curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl.curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl.curl_easy_setopt(h, CURLOPT_USERAGENT, "Quillhaven");
    curl.curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl.curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
    curl.curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl.curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl.curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    // libcurl calls the progress callback only while NOPROGRESS is 0; without this line an
    // abandoned request would run on to its timeout.
    curl.curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl.curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl.curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    if (method == HttpMethod::Head)
      curl.curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    else
      curl.curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    const CURLcode rc = curl.curl_easy_perform(h);
    long status = 0;
    curl.curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    code = static_cast<int>(status);
    // The order matters: an oversized body also ends with a curl error, so it is tested first. A
    // 404 ends with CURLE_OK, since libcurl does not treat statuses as failures by default, and
    // gets the status line as its error while code stays 404.
    if (t.tooLarge)
      error = "response body larger than " + std::to_string(kMaxBody) + " bytes";
    else if (rc != CURLE_OK)
      error = errbuf[0] ? std::string(errbuf) : std::string(curl.curl_easy_strerror(rc));
    else if (code >= 400)
      error = t.statusLine.empty() ? "HTTP error " + std::to_string(code) : t.statusLine;
    curl.curl_easy_cleanup(h);
  } else {
    error = "cannot start a web request";
  }
  shared->code = code;
  shared->headers = std::move(t.headers);
  shared->body = std::move(t.body);
  shared->error = std::move(error);
  // Last on purpose: after this store the main thread may read the other fields.
  shared->finished.store(true, std::memory_order_release);
}

class CurlRequest final : public WebRequest {
 public:
  explicit CurlRequest(std::shared_ptr<CurlShared> s) : s_(std::move(s)) {}
  ~CurlRequest() override { s_->abandoned.store(true, std::memory_order_relaxed); }
  bool done() override { return s_->finished.load(std::memory_order_acquire); }
  int responseCode() const override { return ready() ? s_->code : 0; }
  std::string header(std::string_view name) const override {
    return ready() ? FindHeader(s_->headers, name) : std::string();
  }
  std::string error() const override { return ready() ? s_->error : std::string(); }
  std::string body() const override { return ready() ? s_->body : std::string(); }

 private:
  bool ready() const { return s_->finished.load(std::memory_order_acquire); }
  std::shared_ptr<CurlShared> s_;
};

// --- the fake ---------------------------------------------------------------

class FakeRequest final : public WebRequest {
 public:
  explicit FakeRequest(FakeWebRequestFactory::Response r) : r_(std::move(r)) {}
  // Counts polls, not time: with pollsUntilDone = 2 the calls give false, false, true. The
  // accessors stay empty until the call that returned true.
  bool done() override {
    if (polls_ < r_.pollsUntilDone) {
      ++polls_;
      return false;
    }
    finished_ = true;
    return true;
  }
  int responseCode() const override { return finished_ ? r_.code : 0; }
  std::string header(std::string_view name) const override {
    return finished_ ? FindHeader(r_.headers, name) : std::string();
  }
  std::string error() const override { return finished_ ? r_.error : std::string(); }
  std::string body() const override { return finished_ ? r_.body : std::string(); }

 private:
  FakeWebRequestFactory::Response r_;
  int polls_ = 0;
  bool finished_ = false;
};

CurlWebRequestFactory g_curl;
WebRequestFactory* g_factory = &g_curl;
}  // namespace

void ReadHeaderLine(std::string_view raw, std::string& statusLine, HttpHeaderList& headers) {
  std::string_view line = raw;
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new response (redirect hop, 100 Continue): only the last one counts.
    statusLine = std::string(line);
    headers.clear();
    return;
  }
  const size_t colon = line.find(':');
  // Skips lines without a name, among them the blank line that closes a header block.
  if (colon == std::string_view::npos || colon == 0) return;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
}

std::string FindHttpHeader(const HttpHeaderList& headers, std::string_view name) { return FindHeader(headers, name); }

// Checks the scheme, then the bytes, then the host. For an authority of user@host:80 the part
// after the last @ is host:80, which passes; a bare :80 has no host name and is refused.
bool IsWebUrl(std::string_view url) {
  size_t schemeEnd = 0;
  auto prefixed = [&](std::string_view scheme) {
    if (url.size() < scheme.size() || !EqualsNoCase(url.substr(0, scheme.size()), scheme)) return false;
    schemeEnd = scheme.size();
    return true;
  };
  if (!prefixed("http://") && !prefixed("https://")) return false;
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;
  }
  const std::string_view rest = url.substr(schemeEnd);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const std::string_view host =
      authority.substr(authority.rfind('@') == std::string_view::npos ? 0 : authority.rfind('@') + 1);
  return !host.empty() && host.front() != ':';
}

std::unique_ptr<WebRequest> WebRequest::Create(HttpMethod method, std::string_view url, double timeoutSeconds) {
  if (!IsWebUrl(url)) {
    Log::Warning("Web request refused, not an http(s) URL: " + Clip(url));
    return std::make_unique<FailedRequest>("unsupported URL (only http and https are allowed): " + Clip(url));
  }
  if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0) {
    Log::Warning("Web request timeout " + std::to_string(timeoutSeconds) + " s is not positive; using 10 s");
    timeoutSeconds = kDefaultTimeout;
  }
  return WebRequestFactory::current().Make(method, std::string(url), std::min(timeoutSeconds, kMaxTimeout));
}

WebRequestFactory& WebRequestFactory::current() { return *g_factory; }
void WebRequestFactory::SetCurrent(WebRequestFactory* factory) { g_factory = factory ? factory : &g_curl; }

std::unique_ptr<WebRequest> CurlWebRequestFactory::Make(HttpMethod method, const std::string& url,
                                                        double timeoutSeconds) {
  if (!Curl()) return std::make_unique<FailedRequest>("no network library");
  auto shared = std::make_shared<CurlShared>();
  // libcurl reads a timeout of 0 as none, so a tiny positive value such as 0.0004 s, which rounds
  // to 0 ms, is raised to 1.
  const long timeoutMs = std::max(1L, static_cast<long>(std::lround(timeoutSeconds * 1000.0)));
  try {
    // Detached: a request dropped in flight must not make its owner wait.
    std::thread(RunTransfer, shared, method, url, timeoutMs).detach();
  } catch (const std::system_error& e) {
    Log::Warning(std::string("Web request thread could not start: ") + e.what());
    return std::make_unique<FailedRequest>("cannot start a web request");
  }
  return std::make_unique<CurlRequest>(std::move(shared));
}

std::unique_ptr<WebRequest> FakeWebRequestFactory::Make(HttpMethod method, const std::string& url,
                                                        double timeoutSeconds) {
  sent_.push_back({method, url, timeoutSeconds});
  const auto it = responses_.find(url);
  // Copies the scripted response, so the same URL can be requested again and its polls are counted
  // afresh.
  if (it != responses_.end()) return std::make_unique<FakeRequest>(it->second);
  Response unknown;
  unknown.code = 0;
  unknown.error = "Could not resolve host (no scripted response for " + Clip(url) + ")";
  return std::make_unique<FakeRequest>(std::move(unknown));
}
