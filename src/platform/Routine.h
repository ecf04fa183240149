// Timed routines: C++20 coroutines owned by a Component.
//
// Contract:
// - Write a routine as a member function returning `Routine` and start it with
//   Component::StartRoutine(Foo()). It runs synchronously up to its first
//   co_await, then resumes in the routine phase of a later frame.
// - Awaitables: WaitForSeconds (scaled game time), WaitForSecondsRealtime,
//   NextFrame, WaitUntil(predicate), EndOfFrame. A wait object may be kept in
//   a field and awaited many times: each co_await measures from that moment.
// - Every wait but EndOfFrame resumes no earlier than the next frame.
// - A routine never outlives its component's activation: OnDisable and
//   destruction stop it. Stopping a routine from inside itself is safe; its
//   frame is freed once it next suspends.
// - An exception escaping a routine is logged and ends that routine only.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

class Component;

enum class WaitKind : uint8_t { None, Seconds, Realtime, NextFrame, Until, EndOfFrame };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double deadline = 0;  // for Seconds / Realtime
  long frame = 0;       // frame in which the routine suspended
  const std::function<bool()>* predicate = nullptr;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    bool failed = false;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_{};
};

// A handle to a started routine; stays safe to use after the routine ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace routine_detail {
template <WaitKind K>
struct TimedWait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

using WaitForSeconds = routine_detail::TimedWait<WaitKind::Seconds>;
using WaitForSecondsRealtime = routine_detail::TimedWait<WaitKind::Realtime>;

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }  // checked from the next frame on
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Owns every live routine of a scene and resumes them in the frame loop.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  // Frame phases.
  void ResumeFramePhase();
  void ResumeEndOfFramePhase();
  size_t Count() const;
  void Clear();
  ~RoutineScheduler();

 private:
  struct Entry {
    uint64_t id;
    Component* owner;
    Routine::Handle h;
    bool running = false;
    bool cancelled = false;
  };
  Entry* Find(uint64_t id);
  void Resume(Entry& e);
  void Sweep();
  std::vector<Entry> entries_;
  std::vector<uint64_t> dueScratch_;  // reused by the phases so a frame allocates nothing
  uint64_t nextId_ = 1;
  int depth_ = 0;  // nesting of Resume calls; entries are swept only at depth 0
};
