/*
 * Runs coroutines by polling: each awaitable writes into the promise what the routine waits for,
 * and the scheduler's two phases read that record and resume the routines that are due. Start
 * takes the coroutine frame over from its Routine object, and Resume, Stop, StopAllOf or Clear
 * destroys it. Callers hold ids rather than pointers, because a resumed routine may start or stop
 * others and so change the entry list.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"

void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    // Rethrown to recover the type of the exception in flight. Once this returns, the coroutine
    // goes to its final suspension, so Resume sees done() and frees the frame.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

namespace routine_detail {
template <WaitKind K>
void TimedWait<K>::await_suspend(Routine::Handle h) const noexcept {
  auto& w = h.promise().wait;
  w.kind = K;
  w.frame = Time::frameCount;
  // Measured from this suspension: a 2 second wait awaited at time 10 is due at 12.
  w.deadline = (K == WaitKind::Seconds ? Time::time : Time::unscaledTime) + seconds;
}
template struct TimedWait<WaitKind::Seconds>;
template struct TimedWait<WaitKind::Realtime>;
}  // namespace routine_detail

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {WaitKind::NextFrame, 0, Time::frameCount, nullptr};
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {WaitKind::EndOfFrame, 0, Time::frameCount, nullptr};
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
  // The predicate is pointed to, not copied, so the wait object must live as long as the routine
  // stays suspended on it.
  h.promise().wait = {WaitKind::Until, 0, Time::frameCount, &predicate};
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& e : entries_)
    if (e.h && !e.running) e.h.destroy();
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  const uint64_t id = nextId_++;
  entries_.push_back(Entry{id, owner, h});
  // Run to the first suspension now. Look the entry up by id afterwards:
  // the routine may start others and grow the vector.
  Resume(entries_.back());
  return RoutineHandle{id};
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
  // Ids grow with every start and sweeping keeps the order, so the list stays sorted.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, uint64_t v) { return e.id < v; });
  return (it != entries_.end() && it->id == id) ? &*it : nullptr;
}

void RoutineScheduler::Resume(Entry& entryRef) {
  // Copied before resuming, because the routine may start others and grow entries_, which leaves
  // entryRef dangling.
  const uint64_t id = entryRef.id;
  Routine::Handle h = entryRef.h;
  entryRef.running = true;
  ++depth_;
  h.promise().wait.kind = WaitKind::None;
  h.resume();
  --depth_;
  if (Entry* e = Find(id)) {
    e->running = false;
    if (e->cancelled || h.done()) {
      h.destroy();
      e->h = {};
      e->cancelled = true;
    }
  }
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
  // Erasing keeps the remaining entries in id order, which the binary search in Find needs.
  std::erase_if(entries_, [](const Entry& e) { return !e.h; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  // Ids start at 1, so a default handle (id 0) finds nothing and stopping it has no effect.
  Entry* e = Find(handle.id);
  if (e && e->h) {
    if (e->running) {
      e->cancelled = true;  // freed when it next suspends
    } else {
      e->h.destroy();
      e->h = {};
    }
  }
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAllOf(Component* owner) {
  for (auto& e : entries_) {
    if (e.owner != owner || !e.h) continue;
    if (e.running) {
      e.cancelled = true;
    } else {
      e.h.destroy();
      e.h = {};
    }
  }
  if (depth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = const_cast<RoutineScheduler*>(this)->Find(handle.id);
  return e && e->h && !e->cancelled;
}

size_t RoutineScheduler::Count() const {
  size_t n = 0;
  for (const auto& e : entries_) n += (e.h && !e.cancelled);
  return n;
}

void RoutineScheduler::ResumeFramePhase() {
  // Only routines that existed when the phase began; new ones wait a frame.
  const size_t n = entries_.size();
  std::vector<uint64_t> due;
  due.swap(dueScratch_);  // a nested phase would find it empty and make its own
  due.clear();
  for (size_t i = 0; i < n; ++i) {
    const Entry& e = entries_[i];
    if (!e.h || e.cancelled || e.running) continue;
    const WaitState& w = e.h.promise().wait;
    // A routine that suspended in this frame is passed over: one suspended in frame 7 is first
    // looked at in frame 8.
    if (w.frame >= Time::frameCount) continue;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::Seconds:
        ready = Time::time >= w.deadline;
        break;
      case WaitKind::Realtime:
        ready = Time::unscaledTime >= w.deadline;
        break;
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::Until:
        ready = (*w.predicate)();
        break;
      default:
        break;
    }
    if (ready) due.push_back(e.id);
  }
  // Ids are looked up again here, since a routine resumed earlier in this loop may have stopped a
  // later one.
  for (uint64_t id : due) {
    Entry* e = Find(id);
    if (e && e->h && !e->cancelled && !e->running) Resume(*e);
  }
  dueScratch_.swap(due);
}

void RoutineScheduler::ResumeEndOfFramePhase() {
  std::vector<uint64_t> due;
  due.swap(dueScratch_);
  due.clear();
  // There is no frame check here, so a routine that began this wait earlier in the same frame
  // resumes now. One that awaits EndOfFrame again while being resumed is not in the collected ids
  // and waits for the next call.
  for (const auto& e : entries_)
    if (e.h && !e.cancelled && !e.running && e.h.promise().wait.kind == WaitKind::EndOfFrame) due.push_back(e.id);
  for (uint64_t id : due) {
    Entry* e = Find(id);
    if (e && e->h && !e->cancelled && !e->running && e->h.promise().wait.kind == WaitKind::EndOfFrame) Resume(*e);
  }
  // Hands the buffer back with its capacity for the next phase.
  dueScratch_.swap(due);
}
