// A tiny HTTP server on 127.0.0.1 for tests of the network code: each
// connection gets the reply the handler picks for the request's path.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Listens on a loopback port and answers from background threads: an accept thread starts one
// worker for each connection it takes. A worker reads up to the blank line that ends the headers,
// hands the path to the handler, waits out the reply's delay, writes the raw bytes and closes. The
// handler runs on worker threads, so its calls can overlap and whatever it captures must allow for
// that. The loops keep checking the stop flag, which lets destruction cut a slow reply short.
class TinyHttpServer {
 public:
  struct Reply {
    std::string raw;          // the whole response, written as is
    double delaySeconds = 0;  // wait this long before answering (cut short by the server's end)
    bool closeOnly = false;   // close the connection without a byte
  };
  using Handler = std::function<Reply(const std::string& path)>;

  explicit TinyHttpServer(Handler handler) : handler_(std::move(handler)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so servers in parallel tests don't collide;
    // getsockname below reads back the choice.
    a.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 16);
    socklen_t len = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    accepter_ = std::thread([this] { AcceptLoop(); });
  }
  ~TinyHttpServer() {
    // The order matters: once the accept thread is joined nothing can add to workers_, so the loop
    // joins a settled list, and fd_ closes after its last poll.
    stop_ = true;
    accepter_.join();
    std::lock_guard<std::mutex> l(m_);
    for (auto& t : workers_) t.join();
    close(fd_);
  }
  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

  // A plain reply with the given status line and extra header lines.
  static std::string Response(const std::string& status, const std::string& headers) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: 0\r\nConnection: close\r\n\r\n";
  }
  // A port nobody listens on (bound, then released).
  static int RefusingPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    close(fd);
    return ntohs(a.sin_port);
  }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms timeout bounds how long stop_ goes unchecked; a blocking accept could hold up
      // the destructor's join.
      if (poll(&p, 1, 20) <= 0) continue;
      const int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      std::lock_guard<std::mutex> l(m_);
      workers_.emplace_back([this, c] { Serve(c); });
    }
  }
  void Serve(int c) {
    std::string req;
    char buf[2048];
    while (req.find("\r\n\r\n") == std::string::npos) {
      pollfd p{c, POLLIN, 0};
      if (stop_ || poll(&p, 1, 20) < 0) break;
      if (!(p.revents & POLLIN)) continue;
      const ssize_t n = read(c, buf, sizeof buf);
      if (n <= 0) break;
      req.append(buf, static_cast<size_t>(n));
    }
    // Counted before the handler runs, so closeOnly replies and requests cut off early count too.
    ++requests_;
    const size_t sp = req.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from 4: "/a".
    const std::string path = sp == std::string::npos ? "" : req.substr(sp + 1, req.find(' ', sp + 1) - sp - 1);
    const Reply r = handler_(path);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(r.delaySeconds);
    while (!stop_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!r.closeOnly && !stop_) {
      size_t off = 0;
      while (off < r.raw.size()) {
        // write may take only part of the reply, so off marks where the next try resumes.
        const ssize_t n = write(c, r.raw.data() + off, r.raw.size() - off);
        if (n <= 0) break;
        off += static_cast<size_t>(n);
      }
    }
    close(c);
  }

  Handler handler_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::thread accepter_;
  std::mutex m_;
  std::vector<std::thread> workers_;
};
