/*
 * Runs real requests against a small server inside the test process, then checks the URL filter
 * and the scripted fake factory. A request starts on creation, is polled through done(), and is
 * read only after that returns true; WaitDone puts a limit on the polling. The server handles one
 * connection at a time on its own thread, picks a reply by path, and keeps every request line for
 * the test to compare. Tests that install the fake factory start no server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/Log.h"
#include "platform/services/WebRequest.h"

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr const char* kDate = "Tue, 15 Nov 1994 08:12:31 GMT";

// A one-thread HTTP/1.1 server on 127.0.0.1 (ephemeral port). Routes:
// "/" 200 with a Date header, "/moved" a redirect to "/" with a Date of its
// own, "/missing" 404, "/silent" reads the request and never answers.
// Bounded: it stops with the fixture.
class TinyHttpServer {
 public:
  TinyHttpServer() {
    // A proxy from the environment must not carry loopback requests away.
    if (std::getenv("http_proxy") || std::getenv("HTTP_PROXY") || std::getenv("ALL_PROXY") || std::getenv("all_proxy"))
      setenv("NO_PROXY", "127.0.0.1", 1);
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free port; getsockname below reads back which one it chose.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    // The socket is already listening when the thread starts, so a request sent right after
    // construction waits in the backlog instead of being refused.
    if (bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listen_, 16) != 0 ||
        getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      ADD_FAILURE() << "test server could not listen";
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~TinyHttpServer() {
    // The thread must end before the sockets are closed, since it polls listen_ and appends to
    // held_. After the join, held_ can be read without a lock.
    stop_ = true;
    thread_.join();
    for (int fd : held_) close(fd);
    close(listen_);
  }
  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }
  int connections() const { return connections_; }
  std::vector<std::string> requestLines() {
    std::lock_guard lock(mu_);
    return lines_;
  }

 private:
  void Run() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      // The 20 ms limit is how the loop gets back to checking stop_ when nobody connects, which
      // keeps the destructor's join short.
      if (poll(&p, 1, 20) <= 0) continue;
      const int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      // Counted on accept, before the request is read, so a test can tell that a connection exists
      // even if no reply will follow.
      ++connections_;
      Serve(fd);
    }
  }
  void Serve(int fd) {
    std::string req;
    char buf[1024];
    // Serving happens on the only server thread, so a client that sends nothing may hold up the
    // others for two seconds at most.
    const auto until = SteadyClock::now() + std::chrono::seconds(2);
    // A request can arrive in several pieces, so reading goes on until the blank line that ends
    // the headers.
    while (req.find("\r\n\r\n") == std::string::npos && SteadyClock::now() < until && !stop_) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    const std::string line = req.substr(0, req.find("\r\n"));
    {
      // The line is recorded before the reply is sent. A client that has its answer can therefore
      // rely on finding its line in requestLines().
      std::lock_guard lock(mu_);
      lines_.push_back(line);
    }
    const bool head = line.starts_with("HEAD ");
    std::string reply;
    // The spaces around the path make it match as a whole: " / " is found in "GET / HTTP/1.1" but
    // not in "GET /missing HTTP/1.1".
    if (line.find(" /silent ") != std::string::npos) {
      held_.push_back(fd);  // closed when the server stops
      return;
    } else if (line.find(" /moved ") != std::string::npos) {
      reply =
          "HTTP/1.1 302 Found\r\nDate: Mon, 01 Jan 2001 00:00:00 GMT\r\nLocation: /\r\nContent-Length: "
          "0\r\nConnection: close\r\n\r\n";
    } else if (line.find(" / ") != std::string::npos) {
      reply = std::string("HTTP/1.1 200 OK\r\nDate: ") + kDate +
              "\r\nX-Mixed-Case:  yes \r\nContent-Length: 5\r\nConnection: close\r\n\r\n";
      // A HEAD reply announces the length of 5 but carries no body, as HTTP requires.
      if (!head) reply += "hello";
    } else {
      reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    }
    // Without MSG_NOSIGNAL, a client that has already hung up could raise SIGPIPE and end the
    // whole test process.
    send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(fd);
  }

  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  // The thread uses the members declared below it. It is started in the constructor's body, when
  // all of them already exist.
  std::thread thread_;
  std::mutex mu_;
  std::vector<std::string> lines_;
  std::vector<int> held_;
};

// Installs a fake factory for one test, whatever the test's outcome.
struct FakeInstalled {
  FakeWebRequestFactory fake;
  FakeInstalled() { WebRequestFactory::SetCurrent(&fake); }
  ~FakeInstalled() { WebRequestFactory::SetCurrent(nullptr); }
};

bool WaitDone(WebRequest& r, double seconds = 5) {
  const auto until = SteadyClock::now() + std::chrono::duration<double>(seconds);
  while (!r.done()) {
    if (SteadyClock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(ServicesWebRequest, HeadAndGetReadTheLocalServer) {
  TinyHttpServer server;
  auto head = WebRequest::Create(HttpMethod::Head, server.url("/"), 5);
  EXPECT_EQ(head->header("Date"), "") << "nothing is readable before done()";
  ASSERT_TRUE(WaitDone(*head));
  EXPECT_EQ(head->error(), "");
  EXPECT_EQ(head->responseCode(), 200);
  EXPECT_EQ(head->header("Date"), kDate);
  EXPECT_EQ(head->header("date"), kDate);
  // The server sends this value with spaces on both sides, so the result shows that names match in
  // any case and values are trimmed.
  EXPECT_EQ(head->header("x-MIXED-case"), "yes");
  EXPECT_EQ(head->header("Absent"), "");
  EXPECT_EQ(head->body(), "");

  auto get = WebRequest::Create(HttpMethod::Get, server.url("/"), 5);
  ASSERT_TRUE(WaitDone(*get));
  EXPECT_EQ(get->body(), "hello");

  // Redirects are followed and only the final response's headers count.
  auto moved = WebRequest::Create(HttpMethod::Head, server.url("/moved"), 5);
  ASSERT_TRUE(WaitDone(*moved));
  EXPECT_EQ(moved->responseCode(), 200);
  EXPECT_EQ(moved->header("Date"), kDate);
  // The redirect reply had a Location and a Date from 2001; neither may show through in the final
  // result.
  EXPECT_EQ(moved->header("Location"), "");

  // Each request was awaited before the next began, so the order is fixed. The last line shows
  // that following the redirect kept the HEAD method.
  EXPECT_EQ(server.requestLines(),
            (std::vector<std::string>{"HEAD / HTTP/1.1", "GET / HTTP/1.1", "HEAD /moved HTTP/1.1", "HEAD / HTTP/1.1"}));
}

TEST(ServicesWebRequest, FailuresCarryAnErrorText) {
  TinyHttpServer server;
  // A port nobody listens on: bound once, then released.
  int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  // The address is zeroed apart from family and host, so the port is 0 and the kernel picks one.
  bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a);
  getsockname(probe, reinterpret_cast<sockaddr*>(&a), &len);
  close(probe);
  const std::string closedPort = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";

  struct Case {
    const char* what;
    std::string url;
    double timeout;
    int code;
    const char* errorHas;
  } cases[] = {
      {"HTTP error status", server.url("/missing"), 5, 404, "404"},
      {"refused connection", closedPort, 5, 0, ""},
      {"time-out", server.url("/silent"), 0.3, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = WebRequest::Create(HttpMethod::Head, c.url, c.timeout);
    // The silent route gives up after its own 0.3 s, well inside these 5 s. A code of 0 means that
    // no response arrived, while a 404 sets both the code and the error.
    ASSERT_TRUE(WaitDone(*r, 5));
    EXPECT_NE(r->error(), "");
    EXPECT_NE(r->error().find(c.errorHas), std::string::npos) << r->error();
    EXPECT_EQ(r->responseCode(), c.code);
    EXPECT_EQ(r->header("Date"), "");
  }
}

TEST(ServicesWebRequest, DroppingARequestInFlightDoesNotWaitForIt) {
  TinyHttpServer server;
  auto r = WebRequest::Create(HttpMethod::Head, server.url("/silent"), 60);
  const auto until = SteadyClock::now() + std::chrono::seconds(5);
  // Waiting for the accept makes sure the request is really under way when it is dropped.
  while (server.connections() == 0 && SteadyClock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(server.connections(), 1);
  EXPECT_FALSE(r->done());
  const auto before = SteadyClock::now();
  r.reset();
  // Far below the 60 s time-out: the owner never waits for the worker.
  EXPECT_LT(SteadyClock::now() - before, std::chrono::milliseconds(500));
}

TEST(ServicesWebRequest, OnlyHttpAndHttpsUrlsLeaveTheProcess) {
  FakeInstalled installed;
  FakeWebRequestFactory& fake = installed.fake;
  const char* refused[] = {
      "ftp://127.0.0.1/",     "file:///etc/passwd", "javascript:alert(1)", "",       "http://", "https:///path",
      "http://exa mple.com/", "http://host/\nX: y", "httpx://host/",       "//host/"};
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    LogCapture log;
    auto r = WebRequest::Create(HttpMethod::Head, url, 5);
    EXPECT_TRUE(r->done());
    EXPECT_NE(r->error(), "");
    EXPECT_EQ(r->responseCode(), 0);
    EXPECT_EQ(log.Lines().size(), 1u);
  }
  // The fake records what it is asked to send, so an empty list shows that the refusal came before
  // the factory.
  EXPECT_TRUE(fake.sent().empty());
  for (const char* url : {"https://example.com", "HTTP://127.0.0.1:8080/x?y=1#z", "http://user@host/"}) {
    EXPECT_TRUE(IsWebUrl(url)) << url;
  }
}

TEST(ServicesWebRequest, FakeFactoryPlaysScriptedResponsesAfterItsPolls) {
  FakeInstalled installed;
  FakeWebRequestFactory& fake = installed.fake;
  FakeWebRequestFactory::Response slow;
  slow.headers["Date"] = kDate;
  slow.pollsUntilDone = 2;
  fake.Respond("https://time.example/", slow);

  auto r = WebRequest::Create(HttpMethod::Head, "https://time.example/", 10);
  // With pollsUntilDone at 2, the first two calls of done() return false and the third returns
  // true. Reading a header in between gives nothing, although the response is already scripted.
  EXPECT_FALSE(r->done());
  EXPECT_FALSE(r->done());
  EXPECT_EQ(r->header("date"), "");
  EXPECT_TRUE(r->done());
  EXPECT_EQ(r->header("DATE"), kDate);
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->error(), "");

  auto unknown = WebRequest::Create(HttpMethod::Get, "https://nowhere.example/", 0);  // bad timeout falls back to 10 s
  // A URL without a script finishes on the first poll with an error, but it still counts as sent.
  EXPECT_TRUE(unknown->done());
  EXPECT_NE(unknown->error(), "");
  ASSERT_EQ(fake.sent().size(), 2u);
  EXPECT_EQ(fake.sent()[0].method, HttpMethod::Head);
  EXPECT_EQ(fake.sent()[1].method, HttpMethod::Get);
  EXPECT_EQ(fake.sent()[1].timeoutSeconds, 10);
}
}  // namespace
