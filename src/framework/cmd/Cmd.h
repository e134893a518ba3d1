// One step of a command sequence: an immediate action or a frame-stepped
// routine, optionally run by a driver object, with how long the next step may
// wait for it and whether it waits for every earlier step (a barrier).
#pragma once
#include <functional>
#include <limits>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/Multicast.h"
#include "framework/cmd/ICoroutineDriver.h"

namespace Quillmoor::Cmd {

// The largest float: "start the next command only when this one has ended".
inline constexpr float kWaitForEnd = std::numeric_limits<float>::max();

class Cmd : public std::enable_shared_from_this<Cmd> {
 public:
  explicit Cmd(bool shouldWaitPrecedingCmd = false);
  Cmd(engine::Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd);
  Cmd(ICoroutineDriver* driver, engine::Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd);
  Cmd(std::function<void()> action, float maxWaitTime, bool shouldWaitPrecedingCmd);

  // The command's routine: the action, then the routine to its end, then
  // OnExecuteEnd. A failure inside is logged and counts as the command's end.
  // A command runs once; a second Execute runs nothing but the end.
  engine::Routine Execute();

  Multicast::Id AddOnExecuteEndListener(std::function<void()> action) { return OnExecuteEnd_.Add(std::move(action)); }
  void RemoveOnExecuteEndListener(Multicast::Id id) { OnExecuteEnd_.Remove(id); }

  ICoroutineDriver* Driver() const { return driver_; }
  // True when the driver is an engine object that has been destroyed.
  bool IsDriverDestroyed() const { return driverLife_ && !driverLife_->alive; }
  const Multicast& OnExecuteEnd() const { return OnExecuteEnd_; }
  float MaxWaitTimeToExecuteNext() const { return maxWaitTimeToExecuteNext_; }
  bool ShouldWaitPrecedingCmd() const { return shouldWaitPrecedingCmd_; }

 private:
  static engine::Routine Run(std::shared_ptr<Cmd> keepAlive, Cmd* self);

  ICoroutineDriver* driver_ = nullptr;
  std::shared_ptr<engine::ObjectLife> driverLife_;
  engine::Routine todoCoroutine_;
  std::function<void()> todoAction_;
  Multicast OnExecuteEnd_;
  float maxWaitTimeToExecuteNext_ = 0.0f;
  bool shouldWaitPrecedingCmd_ = false;
};

using CmdPtr = std::shared_ptr<Cmd>;

}  // namespace Quillmoor::Cmd
