// Frame-stepped routines as C++20 coroutines. A function returning Routine may
// co_await NextFrame{} (exactly one frame), WaitSeconds{s} (scaled time),
// WaitRealSeconds{s} (unscaled), WaitUntil/WaitWhile (checked once a frame from
// the next frame on; WaitUntil may also end after a time), another Routine (run nested: no frame is spent when it
// ends without suspending) or a Coroutine handle (until that routine has ended).
//
// A Routine does nothing until it is started on a host behaviour
// (Behaviour::StartCoroutine), which runs it to its first suspension inside the
// call. When the host is destroyed or deactivated the routine is ended and its
// frames destroyed, so the destructors of its locals run.
//
// Coroutine lambdas must not capture by reference anything that dies before the
// routine ends; MakeRoutine keeps a callable (and its captures) alive in the frame.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <source_location>
#include <utility>

namespace engine {

class RoutineTask;
class Behaviour;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // An empty routine (none was given) ends at once when awaited or started.
  bool IsEmpty() const { return !handle_; }
  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool IsDone() const { return !handle_ || handle_.done(); }
  Handle GetHandle() const { return handle_; }

  // Awaiting a routine runs it nested inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  Handle handle_;
};

// Handle of a started routine: lets its starter stop it or wait for it.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}
  bool IsRunning() const;
  bool IsValid() const { return static_cast<bool>(task_); }
  const std::shared_ptr<RoutineTask>& Task() const { return task_; }

  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(Routine::Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineTask> task_;
};

// Each wait keeps where it was written, so that a census can say what a frame waits on.
struct NextFrame {
  std::source_location site = std::source_location::current();
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds = 0.0f;
  std::source_location site = std::source_location::current();
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds = 0.0f;
  std::source_location site = std::source_location::current();
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes at the first later frame where the condition holds, or where
// `timeoutSeconds` of scaled time have passed since the wait began.
struct WaitUntil {
  std::function<bool()> condition;
  float timeoutSeconds = std::numeric_limits<float>::infinity();
  std::source_location site = std::source_location::current();
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  std::source_location site = std::source_location::current();
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const noexcept;
  void await_resume() const noexcept {}
};

// Wraps a callable that returns a Routine so the callable (with its captures)
// lives as long as the routine does.
template <class F>
Routine MakeRoutine(F callable) {
  co_await callable();
}

// The scheduler's record of one started routine.
class RoutineTask {
 public:
  enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, While, Task };

  Routine root;
  std::coroutine_handle<> current;
  Behaviour* host = nullptr;
  bool finished = false;
  bool running = false;
  bool stopRequested = false;

  WaitKind waitKind = WaitKind::None;
  long long waitFrame = 0;
  double waitUntilTime = 0.0;
  std::function<bool()> waitCondition;
  std::shared_ptr<RoutineTask> waitTask;
  std::source_location waitSite;  // where the wait was written (a routine awaited: none)
};

// Runs every started routine once per frame when its wait is over.
class RoutineScheduler {
 public:
  static Coroutine Start(Behaviour* host, Routine routine);
  // Ends the routine and destroys its frames (at its next suspension when it is
  // the one running now).
  static void Stop(const std::shared_ptr<RoutineTask>& task);
  static void Tick();
  static void StopAll();
  static size_t LiveCount();
  // Whether a frame whose clocks read these times would resume a routine. A
  // WaitUntil or WaitWhile condition is asked now: between two frames nothing
  // but the clock changes, so a condition that holds in no frame run holds in
  // no frame skipped either. Conditions are asked in the order the routines
  // started, up to the first routine found due.
  static bool AnyDueAt(double time, double unscaledTime);
  // Every routine AnyDueAt would find due, for a census of why frames run.
  static void ForEachDueAt(double time, double unscaledTime, const std::function<void(const RoutineTask&)>& visit);
};

}  // namespace engine
