// Preloaded into the game by scripts/kill-soak.sh: counts the write-type calls
// that reach the save (the file, its -wal and its -journal) and stops the
// process with SIGKILL right before the chosen one, so a soak can end the game
// at every point of a commit without a hook in the game itself.
//
//   KILLPOINT_STORE=PATH  the save file whose calls count (required)
//   KILLPOINT_AT=N        SIGKILL instead of the Nth counted call (1-based)
//   KILLPOINT_COUNT=FILE  at a normal exit, write the number of counted calls
//   KILLPOINT_TRACE=FILE  one line per counted call: number, call, file, bytes
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static char store[PATH_MAX];
static size_t storeLen;
static long killAt = -1;
static long counted;
static int traceFd = -1;
static const char* countFile;

typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef ssize_t (*pwrite_fn)(int, const void*, size_t, off_t);
typedef ssize_t (*pwrite64_fn)(int, const void*, size_t, off64_t);
typedef ssize_t (*writev_fn)(int, const struct iovec*, int);
typedef ssize_t (*pwritev_fn)(int, const struct iovec*, int, off_t);
typedef int (*sync_fn)(int);

static write_fn realWrite;
static pwrite_fn realPwrite;
static pwrite64_fn realPwrite64;
static writev_fn realWritev;
static pwritev_fn realPwritev;
static sync_fn realFsync;
static sync_fn realFdatasync;

static void Resolve(void) {
  if (realWrite) return;
  realPwrite = (pwrite_fn)dlsym(RTLD_NEXT, "pwrite");
  realPwrite64 = (pwrite64_fn)dlsym(RTLD_NEXT, "pwrite64");
  realWritev = (writev_fn)dlsym(RTLD_NEXT, "writev");
  realPwritev = (pwritev_fn)dlsym(RTLD_NEXT, "pwritev");
  realFsync = (sync_fn)dlsym(RTLD_NEXT, "fsync");
  realFdatasync = (sync_fn)dlsym(RTLD_NEXT, "fdatasync");
  realWrite = (write_fn)dlsym(RTLD_NEXT, "write");
}

// The store's path as the kernel names it: the folder resolved, the file
// possibly not made yet.
static void ResolveStore(const char* path) {
  char dir[PATH_MAX];
  const char* slash = strrchr(path, '/');
  const char* base = slash ? slash + 1 : path;
  if (slash) {
    size_t n = (size_t)(slash - path);
    if (n == 0) n = 1;  // "/file"
    if (n >= sizeof dir) return;
    memcpy(dir, path, n);
    dir[n] = 0;
  } else {
    strcpy(dir, ".");
  }
  char real[PATH_MAX];
  if (!realpath(dir, real)) return;
  if ((size_t)snprintf(store, sizeof store, "%s/%s", strcmp(real, "/") == 0 ? "" : real, base) >= sizeof store) {
    store[0] = 0;
    return;
  }
  storeLen = strlen(store);
}

__attribute__((constructor)) static void Init(void) {
  Resolve();
  const char* s = getenv("KILLPOINT_STORE");
  if (s && *s) ResolveStore(s);
  const char* at = getenv("KILLPOINT_AT");
  if (at && *at) killAt = strtol(at, NULL, 10);
  countFile = getenv("KILLPOINT_COUNT");
  const char* trace = getenv("KILLPOINT_TRACE");
  if (trace && *trace) traceFd = open(trace, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
}

__attribute__((destructor)) static void Finish(void) {
  if (!countFile || !*countFile) return;
  FILE* f = fopen(countFile, "w");
  if (!f) return;
  fprintf(f, "%ld\n", counted);
  fclose(f);
}

// Which of the store's files fd is ("" for the file itself), or NULL.
static const char* StoreSide(int fd) {
  if (!storeLen || fd < 0 || fd == traceFd) return NULL;
  char link[64], target[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, target, sizeof target - 1);
  if (n < (ssize_t)storeLen || strncmp(target, store, storeLen) != 0) return NULL;
  target[n] = 0;
  const char* rest = target + storeLen;
  if (*rest == 0) return "db";
  if (strcmp(rest, "-wal") == 0) return "wal";
  if (strcmp(rest, "-journal") == 0) return "journal";
  return NULL;
}

static void Count(int fd, const char* call, size_t bytes) {
  const char* side = StoreSide(fd);
  if (!side) return;
  ++counted;
  if (traceFd >= 0) {
    char line[128];
    const int len = snprintf(line, sizeof line, "%ld %s %s %zu\n", counted, call, side, bytes);
    if (len > 0) realWrite(traceFd, line, (size_t)len);
  }
  if (counted == killAt) raise(SIGKILL);
}

static size_t IovBytes(const struct iovec* iov, int n) {
  size_t total = 0;
  for (int i = 0; i < n; ++i) total += iov[i].iov_len;
  return total;
}

ssize_t write(int fd, const void* buf, size_t n) {
  Resolve();
  Count(fd, "write", n);
  return realWrite(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
  Resolve();
  Count(fd, "pwrite", n);
  return realPwrite(fd, buf, n, at);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
  Resolve();
  Count(fd, "pwrite", n);
  return realPwrite64(fd, buf, n, at);
}

ssize_t writev(int fd, const struct iovec* iov, int n) {
  Resolve();
  Count(fd, "writev", IovBytes(iov, n));
  return realWritev(fd, iov, n);
}

ssize_t pwritev(int fd, const struct iovec* iov, int n, off_t at) {
  Resolve();
  Count(fd, "pwritev", IovBytes(iov, n));
  return realPwritev(fd, iov, n, at);
}

int fsync(int fd) {
  Resolve();
  Count(fd, "fsync", 0);
  return realFsync(fd);
}

int fdatasync(int fd) {
  Resolve();
  Count(fd, "fdatasync", 0);
  return realFdatasync(fd);
}
