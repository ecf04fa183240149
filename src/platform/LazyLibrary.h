// A shared library opened at its first use instead of at program start, so
// runs that never need it (headless) never load it nor what it pulls in.
//
// Contract:
// - Open() tries the file names in order once; later calls return the first
//   answer. A library (or one of the symbols asked for) that is missing logs
//   one line naming `what` and `consequence`, and Open() returns false.
// - Symbol<F>(name) is the function `name`, or nullptr before a successful Open().
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

class LazyLibrary {
 public:
  LazyLibrary(std::initializer_list<const char*> files, std::string what, std::string consequence);
  ~LazyLibrary();
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // Opens the library and resolves `symbols`; false (one log line) when any is missing.
  bool Open(std::initializer_list<const char*> symbols = {});
  bool loaded() const { return handle_ != nullptr; }
  template <class F>
  F Symbol(const char* name) const {
    return reinterpret_cast<F>(Address(name));
  }

 private:
  void* Address(const char* name) const;
  std::vector<std::string> files_;
  std::string what_, consequence_;
  void* handle_ = nullptr;
  bool tried_ = false;
  bool ok_ = false;
};
