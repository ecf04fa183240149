// A SQLite VFS over the default one that can fail the n-th open, read, write,
// sync or lock from now on, or act as a disk that is or becomes full: the way SQLite tests its
// own I/O errors. Installed as the default VFS while it lives.
#pragma once
#include <sqlite3.h>

#include <array>
#include <cstring>

class FaultVfs {
 public:
  enum Op { kOpen, kRead, kWrite, kSync, kLock, kOps };
  FaultVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "qh-fault";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &FaultVfs::Open;
    vfs_.pAppData = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  // The n-th op of that kind from now fails (n >= 1); persistent: every later one too.
  void FailAt(Op op, int n, bool persistent) {
    countdown_[op] = n;
    persistent_ = persistent;
  }
  // Every write fails as on a full disk.
  void DiskFull(bool full) { full_ = full; }
  // The disk fills at the n-th write from now: it and every later one fail as full.
  void FillAt(int n) {
    FailAt(kWrite, n, true);
    fillsUp_ = true;
  }
  void Clear() {
    countdown_.fill(0);
    failing_.fill(false);
    full_ = fillsUp_ = false;
  }
  // Ops of each kind seen, and whether a fault fired, since the last Reset.
  const std::array<int, kOps>& seen() const { return seen_; }
  void Reset() {
    seen_.fill(0);
    fired_ = false;
  }
  bool fired() const { return fired_; }

 private:
  struct File {
    sqlite3_file base;
    FaultVfs* vfs;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  // True when this op is to fail.
  bool Fails(Op op) {
    ++seen_[op];
    if (failing_[op]) return true;
    if (countdown_[op] > 0 && --countdown_[op] == 0) {
      fired_ = true;
      if (persistent_) failing_[op] = true;
      return true;
    }
    return false;
  }
  static FaultVfs& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f)->vfs; }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real(); }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultVfs& self = *static_cast<FaultVfs*>(vfs->pAppData);
    File* f = reinterpret_cast<File*>(file);
    std::memset(f, 0, sizeof(File));
    if (self.Fails(kOpen)) return SQLITE_CANTOPEN;
    const int rc = self.real_->xOpen(self.real_, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    f->vfs = &self;
    const sqlite3_io_methods* m = f->real()->pMethods;
    self.methods_ = *m;
    self.methods_.xClose = [](sqlite3_file* x) { return Real(x)->pMethods->xClose(Real(x)); };
    self.methods_.xRead = [](sqlite3_file* x, void* buf, int n, sqlite3_int64 at) {
      return Of(x).Fails(kRead) ? SQLITE_IOERR_READ : Real(x)->pMethods->xRead(Real(x), buf, n, at);
    };
    self.methods_.xWrite = [](sqlite3_file* x, const void* buf, int n, sqlite3_int64 at) {
      FaultVfs& self = Of(x);
      if (self.full_) return SQLITE_FULL;
      if (self.Fails(kWrite)) return self.fillsUp_ ? SQLITE_FULL : SQLITE_IOERR_WRITE;
      return Real(x)->pMethods->xWrite(Real(x), buf, n, at);
    };
    self.methods_.xTruncate = [](sqlite3_file* x, sqlite3_int64 size) {
      return Real(x)->pMethods->xTruncate(Real(x), size);
    };
    // A sync that works is not passed on: what it adds (surviving a power cut)
    // cannot be seen from this process, and a real one costs milliseconds each.
    self.methods_.xSync = [](sqlite3_file* x, int) { return Of(x).Fails(kSync) ? SQLITE_IOERR_FSYNC : SQLITE_OK; };
    self.methods_.xFileSize = [](sqlite3_file* x, sqlite3_int64* size) {
      return Real(x)->pMethods->xFileSize(Real(x), size);
    };
    self.methods_.xLock = [](sqlite3_file* x, int level) {
      return Of(x).Fails(kLock) ? SQLITE_IOERR_LOCK : Real(x)->pMethods->xLock(Real(x), level);
    };
    self.methods_.xUnlock = [](sqlite3_file* x, int level) { return Real(x)->pMethods->xUnlock(Real(x), level); };
    self.methods_.xCheckReservedLock = [](sqlite3_file* x, int* out) {
      return Real(x)->pMethods->xCheckReservedLock(Real(x), out);
    };
    self.methods_.xFileControl = [](sqlite3_file* x, int op, void* arg) {
      return Real(x)->pMethods->xFileControl(Real(x), op, arg);
    };
    self.methods_.xSectorSize = [](sqlite3_file* x) { return Real(x)->pMethods->xSectorSize(Real(x)); };
    self.methods_.xDeviceCharacteristics = [](sqlite3_file* x) {
      return Real(x)->pMethods->xDeviceCharacteristics(Real(x));
    };
    self.methods_.xShmMap = [](sqlite3_file* x, int pg, int sz, int ext, void volatile** p) {
      return Real(x)->pMethods->xShmMap(Real(x), pg, sz, ext, p);
    };
    // Only taking a lock fails, as with xUnlock: SQLite never checks a release,
    // so a failed one would keep the lock held for good, which no disk does.
    self.methods_.xShmLock = [](sqlite3_file* x, int off, int n, int flags) {
      if (!(flags & SQLITE_SHM_UNLOCK) && Of(x).Fails(kLock)) return SQLITE_IOERR_SHMLOCK;
      return Real(x)->pMethods->xShmLock(Real(x), off, n, flags);
    };
    self.methods_.xShmBarrier = [](sqlite3_file* x) { Real(x)->pMethods->xShmBarrier(Real(x)); };
    self.methods_.xShmUnmap = [](sqlite3_file* x, int del) { return Real(x)->pMethods->xShmUnmap(Real(x), del); };
    self.methods_.xFetch = [](sqlite3_file* x, sqlite3_int64 at, int n, void** p) {
      return Real(x)->pMethods->xFetch(Real(x), at, n, p);
    };
    self.methods_.xUnfetch = [](sqlite3_file* x, sqlite3_int64 at, void* p) {
      return Real(x)->pMethods->xUnfetch(Real(x), at, p);
    };
    f->base.pMethods = &self.methods_;
    return SQLITE_OK;
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  sqlite3_io_methods methods_{};
  std::array<int, kOps> countdown_{}, seen_{};
  std::array<bool, kOps> failing_{};
  bool persistent_ = false, full_ = false, fillsUp_ = false, fired_ = false;
};
