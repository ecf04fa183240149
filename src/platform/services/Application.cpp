/*
 * Holds the quit flag, passes requests to the installed application backend and starts child
 * programs. OpenURL() filters the address and hands it to the current backend; the desktop one
 * runs its opener through Spawn(). Spawn() returns once the child has started, and a detached
 * thread collects its exit status, so a success says nothing about how the program ended.
 */
#include "platform/services/Application.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/Log.h"
#include "platform/services/WebRequest.h"

extern char** environ;

namespace {
std::atomic<bool> g_quit{false};
DesktopApplication g_desktop;
Application* g_app = &g_desktop;

// Reaps exactly this child, so other code's waitpid calls keep their children.
void ReapInBackground(pid_t pid) {
  try {
    std::thread([pid] {
      int status = 0;
      // A signal can interrupt the wait, so it is retried; any other error ends the thread.
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the child stays a zombie until we exit; harmless.
  }
}
}  // namespace

void Application::Quit() {
  // Raised before the hook runs, so OnQuit() already sees quitRequested() as true.
  g_quit.store(true);
  current().OnQuit();
}

bool Application::quitRequested() { return g_quit.load(); }
void Application::ClearQuitRequest() { g_quit.store(false); }

bool Application::OpenURL(std::string_view url) {
  if (!IsWebUrl(url)) {
    Log::Warning("OpenURL refused, not an http(s) URL: " + std::string(url.substr(0, 200)));
    return false;
  }
  return current().Open(std::string(url));
}

Application& Application::current() { return *g_app; }
void Application::SetCurrent(Application* app) { g_app = app ? app : &g_desktop; }

int Application::Spawn(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return EINVAL;
  std::vector<char*> args;
  // One extra slot for the null that ends argv. The pointers borrow the caller's strings, which
  // outlive the spawn call.
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 34)
  // A browser started through xdg-open must not hold our sockets and files.
  posix_spawn_file_actions_addclosefrom_np(&files, 3);
#endif
  posix_spawnattr_init(&attr);
  // The child should not inherit signal state the game (or SDL) set up.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  // Without these flags the mask and default handlers set above would be ignored.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  // Returns the error number itself rather than setting errno.
  const int rc = posix_spawnp(&pid, args[0], &files, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&files);
  if (rc != 0) return rc;
  ReapInBackground(pid);
  return 0;
}

bool DesktopApplication::Open(const std::string& url) {
  const int rc = Spawn({opener, url});
  if (rc == 0) return true;
  // A missing opener is logged once; other failures are logged each time.
  if (!reportedMissing_ || rc != ENOENT) Log::Warning("Cannot open URL with " + opener + ": " + std::strerror(rc));
  if (rc == ENOENT) reportedMissing_ = true;
  return false;
}
