/*
 * Writes a buffer through a temporary file that ends up renamed over the target. WriteWholeFile
 * creates, writes, flushes, closes and renames in that order, and a step that fails ends the
 * sequence. The failing step cleans up and leaves its errno to Fail, which turns it into the
 * caller's message.
 */
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
// Reads errno, so callers put back the value they saved before close or unlink could change it.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}
}  // namespace

bool WriteWholeFile(const std::string& path, const void* data, size_t size, std::string* error) {
  // A file-size limit would kill the process on the write; a refused write is what we check instead.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string tmp = path + ".tmp" + std::to_string(getpid());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + tmp);
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so one is chosen to give the message a reason.
      if (n == 0) errno = ENOSPC;
      const int saved = errno;
      ::close(fd);
      ::unlink(tmp.c_str());
      errno = saved;
      return Fail(error, "cannot write " + path + " (" + std::to_string(size - left) + " of " + std::to_string(size) +
                             " bytes written)");
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // EINVAL means the target does not support syncing, which is no failed write.
  if (::fsync(fd) != 0 && errno != EINVAL) {
    const int saved = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = saved;
    return Fail(error, "cannot flush " + path);
  }
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return Fail(error, "cannot close " + path);
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return Fail(error, "cannot rename " + tmp + " to " + path);
  }
  return true;
}
