#include "framework/cmd/Cmd.h"

#include <exception>
#include <string>

#include "engine/Log.h"

namespace Quillmoor::Cmd {

Cmd::Cmd(bool shouldWaitPrecedingCmd) : shouldWaitPrecedingCmd_(shouldWaitPrecedingCmd) {}

Cmd::Cmd(engine::Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd)
    : todoCoroutine_(std::move(todo)), maxWaitTimeToExecuteNext_(maxWaitTime),
      shouldWaitPrecedingCmd_(shouldWaitPrecedingCmd) {}

Cmd::Cmd(ICoroutineDriver* driver, engine::Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd)
    : driver_(driver), todoCoroutine_(std::move(todo)), maxWaitTimeToExecuteNext_(maxWaitTime),
      shouldWaitPrecedingCmd_(shouldWaitPrecedingCmd) {
  if (driver_)
    if (engine::Object* object = driver_->DriverObject()) driverLife_ = object->Life();
}

Cmd::Cmd(std::function<void()> action, float maxWaitTime, bool shouldWaitPrecedingCmd)
    : todoAction_(std::move(action)), maxWaitTimeToExecuteNext_(maxWaitTime),
      shouldWaitPrecedingCmd_(shouldWaitPrecedingCmd) {}

// Holds the command alive while its routine runs: the sequence drops it from its
// running list from inside OnExecuteEnd.
engine::Routine Cmd::Execute() { return Run(weak_from_this().lock(), this); }

engine::Routine Cmd::Run(std::shared_ptr<Cmd> keepAlive, Cmd* self) {
  // A failing step must not hold back its whole sequence: log it and end.
  try {
    if (self->todoAction_) self->todoAction_();
    if (self->todoCoroutine_) {
      engine::Routine todo = std::move(self->todoCoroutine_);
      co_await todo;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[Cmd] Command failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("[Cmd] Command failed with an unknown error.");
  }
  self->OnExecuteEnd_.Invoke();
}

}  // namespace Quillmoor::Cmd
