// Process-level services: ending the run and handing URLs to the desktop.
//
// Contract:
// - Application::Quit() only raises a flag. The main loop must read
//   quitRequested() after each frame and end the run itself; nothing is torn
//   down inside Quit. The flag stays raised until ClearQuitRequest().
// - Application::OpenURL(url) lets only http:// and https:// URLs through
//   (IsWebUrl in WebRequest.h); anything else logs one line and returns false.
//   The desktop backend starts `xdg-open URL` with posix_spawnp (no shell, the
//   URL is one argv entry) and returns at once; the child is reaped in the
//   background, so neither a frame nor a zombie waits on it.
// - Application::Spawn starts any program from PATH that way. Its stdin is
//   /dev/null and its stdout goes to our stderr (stdout is machine-readable).
//   Returns 0, or the errno of the failure (ENOENT: not installed).
// - Main-thread only. Tests install a FakeApplication with SetCurrent.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class Application {
 public:
  virtual ~Application() = default;

  static void Quit();
  static bool quitRequested();
  static void ClearQuitRequest();
  static bool OpenURL(std::string_view url);
  static int Spawn(const std::vector<std::string>& argv);

  static Application& current();
  static void SetCurrent(Application* app);  // not owned; nullptr restores the desktop one

 protected:
  virtual void OnQuit() {}
  // url has passed IsWebUrl.
  virtual bool Open(const std::string& url) = 0;
};

class DesktopApplication final : public Application {
 public:
  std::string opener = "xdg-open";

 protected:
  bool Open(const std::string& url) override;

 private:
  bool reportedMissing_ = false;
};

// Tests: records what the game asked for.
class FakeApplication final : public Application {
 public:
  std::vector<std::string> openedUrls;
  int quitCalls = 0;

 protected:
  void OnQuit() override { ++quitCalls; }
  bool Open(const std::string& url) override {
    openedUrls.push_back(url);
    return true;
  }
};
