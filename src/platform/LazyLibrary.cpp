/*
 * Loads a shared library on demand and remembers the outcome, good or bad, so a failed attempt is
 * neither repeated nor logged again. Symbols passed to a later Open are not checked.
 */
#include "platform/LazyLibrary.h"

#include <dlfcn.h>

#include "platform/Log.h"

LazyLibrary::LazyLibrary(std::initializer_list<const char*> files, std::string what, std::string consequence)
    : files_(files.begin(), files.end()), what_(std::move(what)), consequence_(std::move(consequence)) {}

// Left open: libraries such as the sound mixer keep threads that must not outlive their code.
LazyLibrary::~LazyLibrary() = default;

bool LazyLibrary::Open(std::initializer_list<const char*> symbols) {
  if (tried_) return ok_;
  tried_ = true;
  std::string why;
  for (const std::string& f : files_) {
    if ((handle_ = dlopen(f.c_str(), RTLD_NOW | RTLD_LOCAL))) break;
    // Keeps the error for the first file name; later alternatives do not overwrite it.
    if (why.empty()) why = dlerror();
  }
  if (!handle_) {
    Log::Warning("No " + what_ + " (" + why + "); " + consequence_);
    return false;
  }
  for (const char* s : symbols)
    if (!dlsym(handle_, s)) {
      Log::Warning("No " + what_ + " (" + files_.front() + " lacks " + s + "); " + consequence_);
      dlclose(handle_);
      // Makes loaded() false and Address return nullptr, as if no file had opened.
      handle_ = nullptr;
      return false;
    }
  ok_ = true;
  return true;
}

void* LazyLibrary::Address(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
