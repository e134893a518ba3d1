#include "engine/Routine.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
  static std::vector<std::shared_ptr<RoutineTask>> tasks;
  return tasks;
}

// Moves whenever which routines are due at given clock readings may change other
// than through their conditions: a routine starts, resumes, waits, ends or leaves
// the list. AnyDueAt keeps what it learnt from the waits until this moves.
uint64_t waitChanges = 0;
// Whether a routine ended since Tick last cleared the ended ones from the list.
bool finishedSinceSweep = false;

RoutineTask& TaskOf(Routine::Handle handle) { return *handle.promise().task; }

void BeginWait(RoutineTask& task, RoutineTask::WaitKind kind, const std::source_location& site = {}) {
  ++waitChanges;
  task.waitKind = kind;
  task.waitSite = site;
  task.waitFrame = Time::frameCount;
  task.waitCondition = nullptr;
  task.waitTask.reset();
}

void Finish(RoutineTask& task) {
  ++waitChanges;
  finishedSinceSweep = true;
  task.finished = true;
  task.current = {};
  task.waitCondition = nullptr;
  task.waitTask.reset();
  // Destroying the root frame destroys every nested frame it still holds.
  task.root = Routine();
  task.host = nullptr;
}

void Resume(const std::shared_ptr<RoutineTask>& task) {
  ++waitChanges;
  task->running = true;
  task->waitKind = RoutineTask::WaitKind::None;
  task->current.resume();
  task->running = false;
  ++waitChanges;
  if (task->root.IsDone()) {
    if (auto error = task->root.GetHandle().promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] A routine failed: ") + e.what());
      } catch (...) {
        Log::Error("[Routine] A routine failed with an unknown error.");
      }
    }
    Finish(*task);
  } else if (task->stopRequested) {
    Finish(*task);
  }
}

bool IsDue(RoutineTask& task) {
  const bool laterFrame = Time::frameCount > task.waitFrame;
  switch (task.waitKind) {
    case RoutineTask::WaitKind::None: return false;
    case RoutineTask::WaitKind::NextFrame: return laterFrame;
    case RoutineTask::WaitKind::Seconds: return laterFrame && Time::time >= task.waitUntilTime;
    case RoutineTask::WaitKind::RealSeconds: return laterFrame && Time::unscaledTime >= task.waitUntilTime;
    case RoutineTask::WaitKind::Until:
      return laterFrame && (Time::time >= task.waitUntilTime || !task.waitCondition || task.waitCondition());
    case RoutineTask::WaitKind::While: return laterFrame && (!task.waitCondition || !task.waitCondition());
    case RoutineTask::WaitKind::Task: return !task.waitTask || task.waitTask->finished;
  }
  return false;
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.task = parent.promise().task;
  child.continuation = parent;
  child.task->current = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) {
    promise.task->current = promise.continuation;
    return promise.continuation;
  }
  return std::noop_coroutine();
}

bool Coroutine::IsRunning() const { return task_ && !task_->finished; }

void Coroutine::await_suspend(Routine::Handle awaiting) noexcept {
  RoutineTask& task = TaskOf(awaiting);
  BeginWait(task, RoutineTask::WaitKind::Task);
  task.waitTask = task_;
}

void NextFrame::await_suspend(Routine::Handle awaiting) const noexcept {
  BeginWait(TaskOf(awaiting), RoutineTask::WaitKind::NextFrame, site);
}

void WaitSeconds::await_suspend(Routine::Handle awaiting) const noexcept {
  RoutineTask& task = TaskOf(awaiting);
  BeginWait(task, RoutineTask::WaitKind::Seconds, site);
  task.waitUntilTime = Time::time + seconds;
}

void WaitRealSeconds::await_suspend(Routine::Handle awaiting) const noexcept {
  RoutineTask& task = TaskOf(awaiting);
  BeginWait(task, RoutineTask::WaitKind::RealSeconds, site);
  task.waitUntilTime = Time::unscaledTime + seconds;
}

void WaitUntil::await_suspend(Routine::Handle awaiting) const noexcept {
  RoutineTask& task = TaskOf(awaiting);
  BeginWait(task, RoutineTask::WaitKind::Until, site);
  task.waitCondition = condition;
  task.waitUntilTime = Time::time + static_cast<double>(timeoutSeconds);
}

void WaitWhile::await_suspend(Routine::Handle awaiting) const noexcept {
  RoutineTask& task = TaskOf(awaiting);
  BeginWait(task, RoutineTask::WaitKind::While, site);
  task.waitCondition = condition;
}

Coroutine RoutineScheduler::Start(Behaviour* host, Routine routine) {
  auto task = std::make_shared<RoutineTask>();
  if (routine.IsEmpty()) {
    task->finished = true;
    return Coroutine(task);
  }
  task->host = host;
  task->root = std::move(routine);
  task->root.GetHandle().promise().task = task.get();
  task->current = task->root.GetHandle();
  if (host) host->TrackRoutine(task);
  Resume(task);
  if (!task->finished) {
    Tasks().push_back(task);
    ++waitChanges;
  }
  return Coroutine(task);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineTask>& task) {
  if (!task || task->finished) return;
  if (task->running) {
    task->stopRequested = true;
    return;
  }
  Finish(*task);
}

void RoutineScheduler::Tick() {
  auto& tasks = Tasks();
  // Routines started during this pass wait for a later frame, so indexing up to
  // the size at the start is enough; the vector may grow meanwhile.
  const size_t count = tasks.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (task.finished || task.running || !IsDue(task)) continue;
    // Held by a copy while it runs: it may stop every routine, emptying the list.
    Resume(std::shared_ptr<RoutineTask>(tasks[i]));
  }
  if (!finishedSinceSweep) return;
  finishedSinceSweep = false;
  if (std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& task) { return task->finished; }) > 0)
    ++waitChanges;
}

void RoutineScheduler::StopAll() {
  auto tasks = std::move(Tasks());
  Tasks().clear();
  ++waitChanges;
  for (auto& task : tasks) Stop(task);
}

namespace {
bool DueAt(const RoutineTask& task, double time, double unscaledTime) {
  if (task.finished || task.running) return false;
  switch (task.waitKind) {
    case RoutineTask::WaitKind::None: return false;
    case RoutineTask::WaitKind::NextFrame: return true;
    case RoutineTask::WaitKind::Seconds: return time >= task.waitUntilTime;
    case RoutineTask::WaitKind::RealSeconds: return unscaledTime >= task.waitUntilTime;
    case RoutineTask::WaitKind::Until:
      return time >= task.waitUntilTime || !task.waitCondition || task.waitCondition();
    case RoutineTask::WaitKind::While: return !task.waitCondition || !task.waitCondition();
    case RoutineTask::WaitKind::Task: return !task.waitTask || task.waitTask->finished;
  }
  return false;
}

// What the waits of the listed routines ask of the clocks, in list order. Only
// the conditions need asking at each reading; everything else has a fixed end.
struct DueMemo {
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // A condition to ask, after the clocks are held against the earliest ends of
  // the waits listed before it (and its own time limit).
  struct Condition {
    const std::function<bool()>* holds;
    bool dueWhenHolds;  // WaitUntil; a WaitWhile is due when its condition fails
    size_t index;       // in the list, to go on from should asking it change the waits
    double earliestTime;
    double earliestUnscaledTime;
  };
  uint64_t builtAt = ~uint64_t{0};  // the count of wait changes it was built at
  std::vector<Condition> conditions;
  // Over the whole list: whether a wait is over at any reading, and the earliest ends.
  bool dueAnyway = false;
  double earliestTime = kNever;
  double earliestUnscaledTime = kNever;

  // Out of line, so that the frequent asking stays a small function.
  [[gnu::noinline]] void Build(const std::vector<std::shared_ptr<RoutineTask>>& tasks) {
    builtAt = waitChanges;
    conditions.clear();
    bool due = false;
    double time = kNever, unscaledTime = kNever;
    // A NaN end never comes, as a comparison with it never holds.
    const auto lower = [](double& earliest, double end) {
      if (end < earliest) earliest = end;
    };
    const size_t count = tasks.size();
    for (size_t i = 0; i < count && !due; ++i) {
      const RoutineTask& task = *tasks[i];
      if (task.finished || task.running) continue;
      switch (task.waitKind) {
        case RoutineTask::WaitKind::None: break;
        case RoutineTask::WaitKind::NextFrame: due = true; break;
        case RoutineTask::WaitKind::Seconds: lower(time, task.waitUntilTime); break;
        case RoutineTask::WaitKind::RealSeconds: lower(unscaledTime, task.waitUntilTime); break;
        case RoutineTask::WaitKind::Until:
          lower(time, task.waitUntilTime);
          [[fallthrough]];
        case RoutineTask::WaitKind::While:
          if (!task.waitCondition) due = true;
          else
            conditions.push_back(
                {&task.waitCondition, task.waitKind == RoutineTask::WaitKind::Until, i, time, unscaledTime});
          break;
        case RoutineTask::WaitKind::Task: due = !task.waitTask || task.waitTask->finished; break;
      }
    }
    dueAnyway = due;
    earliestTime = time;
    earliestUnscaledTime = unscaledTime;
  }
};

DueMemo memo;

// A condition that changed the waits when asked leaves the rest to a plain scan.
[[gnu::noinline]] bool AnyDueAfter(size_t index, double time, double unscaledTime) {
  const auto& tasks = Tasks();
  for (size_t i = index + 1; i < tasks.size(); ++i)
    if (DueAt(*tasks[i], time, unscaledTime)) return true;
  return false;
}

}  // namespace

// The conditions are asked in list order up to the first routine found due, as
// a scan of the list with DueAt would ask them.
bool RoutineScheduler::AnyDueAt(double time, double unscaledTime) {
  if (memo.builtAt != waitChanges) memo.Build(Tasks());
  // Most often no wait with an end is over, and the conditions alone decide.
  if (time < memo.earliestTime && unscaledTime < memo.earliestUnscaledTime) {
    for (const DueMemo::Condition& condition : memo.conditions) {
      if ((*condition.holds)() == condition.dueWhenHolds) return true;
      if (memo.builtAt != waitChanges) return AnyDueAfter(condition.index, time, unscaledTime);
    }
    return memo.dueAnyway;
  }
  for (const DueMemo::Condition& condition : memo.conditions) {
    if (time >= condition.earliestTime || unscaledTime >= condition.earliestUnscaledTime) return true;
    if ((*condition.holds)() == condition.dueWhenHolds) return true;
    if (memo.builtAt != waitChanges) return AnyDueAfter(condition.index, time, unscaledTime);
  }
  return memo.dueAnyway || time >= memo.earliestTime || unscaledTime >= memo.earliestUnscaledTime;
}

void RoutineScheduler::ForEachDueAt(double time, double unscaledTime,
                                    const std::function<void(const RoutineTask&)>& visit) {
  for (const auto& task : Tasks())
    if (DueAt(*task, time, unscaledTime)) visit(*task);
}

size_t RoutineScheduler::LiveCount() {
  size_t live = 0;
  for (auto& task : Tasks()) live += task->finished ? 0 : 1;
  return live;
}

}  // namespace engine
