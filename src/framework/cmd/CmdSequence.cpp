#include "framework/cmd/CmdSequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/cmd/CmdEventCenter.h"
#include "framework/cmd/CmdSequenceManager.h"

namespace Quillmoor::Cmd {

CmdSequencePtr CmdSequence::Create() { return CmdSequencePtr(new CmdSequence()); }

void CmdSequence::AppendCmd(CmdPtr cmd) {
  if (cmd) cmdsList_.push_back(std::move(cmd));
}

void CmdSequence::AppendCmd(std::function<void()> action, float maxWaitTime, bool shouldWaitPrecedingCmd) {
  AppendCmd(std::make_shared<Cmd>(std::move(action), maxWaitTime, shouldWaitPrecedingCmd));
}

void CmdSequence::AppendCmd(engine::Routine todo, float maxWaitTime, bool shouldWaitPrecedingCmd) {
  AppendCmd(std::make_shared<Cmd>(std::move(todo), maxWaitTime, shouldWaitPrecedingCmd));
}

void CmdSequence::AppendCmd(ICoroutineDriver* driver, engine::Routine todo, float maxWaitTime,
                            bool shouldWaitPrecedingCmd) {
  AppendCmd(std::make_shared<Cmd>(driver, std::move(todo), maxWaitTime, shouldWaitPrecedingCmd));
}

engine::Routine CmdSequence::IntervalRoutine(float time) { co_await engine::WaitSeconds{time}; }

void CmdSequence::AppendInterval(float time) { AppendCmd(IntervalRoutine(time), time, false); }

void CmdSequence::AppendWaitPrecedingCmd() { AppendCmd(std::make_shared<Cmd>(true)); }

void CmdSequence::AppendSequence(const CmdSequencePtr& sequence) {
  if (!sequence) return;
  for (const CmdPtr& cmd : sequence->cmdsList_) cmdsList_.push_back(cmd);
  // The other sequence's end callback as it stands now.
  Multicast endCallback = sequence->onSequenceExecuteEnd_;
  AppendCmd([endCallback] { endCallback.Invoke(); }, kWaitForEnd, true);
}

engine::Routine CmdSequence::WaitEventRoutine(std::string key) {
  engine::Log::Info("StartWait");
  auto triggered = std::make_shared<bool>(false);
  CmdEventCenter::Wait(key, [triggered] { *triggered = true; });
  engine::WaitUntil heard{[triggered] { return *triggered; }};
  if (!*triggered) co_await heard;
}

void CmdSequence::AppendWaitEvent(const std::string& eventKey) {
  engine::Log::Info("AppendWaitEvent:" + eventKey);
  AppendCmd(WaitEventRoutine(eventKey), kWaitForEnd, true);
}

void CmdSequence::InsertCmd(CmdPtr cmd) {
  if (cmd) cmdsList_.push_front(std::move(cmd));
}

void CmdSequence::InsertInterval(float time) { InsertCmd(std::make_shared<Cmd>(IntervalRoutine(time), time, false)); }

void CmdSequence::InsertWaitPrecedingCmd() { InsertCmd(std::make_shared<Cmd>(true)); }

void CmdSequence::InsertSequence(const CmdSequencePtr& sequence) {
  if (!sequence || sequence->cmdsList_.empty()) return;
  cmdsList_.insert(cmdsList_.begin(), sequence->cmdsList_.begin(), sequence->cmdsList_.end());
}

void CmdSequence::StartExecute() {
  CmdSequenceManager* manager = CmdSequenceManager::Instance();
  if (!manager) {
    engine::Log::Error("CmdSequenceManager instance is missing.");
    return;
  }
  if (isExecuting_) {
    engine::Log::Error("Current sequence is already executing.");
    return;
  }
  if (cmdsList_.empty()) {
    // Nothing to run: end at once so that whoever waits for the end is not left waiting.
    CmdSequencePtr self = shared_from_this();
    onSequenceExecuteEnd_.Invoke();
    CmdSequenceManager::ReleaseSequence(self);
    return;
  }
  manager->StartCoroutine(Execution(shared_from_this()));
}

void CmdSequence::Clear() {
  cmdsList_.clear();
  executingCmdsList_.clear();
  timer_.reset();
  onSequenceExecuteEnd_.Clear();
  ++stateVersion_;
  isExecuting_ = false;
}

void CmdSequence::StartCommand(const CmdPtr& command) {
  std::weak_ptr<CmdSequence> weakSelf = weak_from_this();
  // The handler stays on the driver after the command ended. It must know its
  // command by more than its address: a later command may be made at the same
  // address, and the driver's destruction would end that one instead.
  std::weak_ptr<Cmd> weakCommand = command;
  auto onEnd = [weakSelf, weakCommand] {
    auto self = weakSelf.lock();
    CmdPtr ended = weakCommand.lock();
    if (!self || !ended) return;
    auto& running = self->executingCmdsList_;
    auto it = std::find(running.begin(), running.end(), ended);
    if (it != running.end()) running.erase(it);
    if (self->timer_ && self->timer_->owner == ended.get()) self->timer_.reset();
  };
  command->AddOnExecuteEndListener(onEnd);
  executingCmdsList_.push_back(command);

  if (ICoroutineDriver* driver = command->Driver(); driver && !command->IsDriverDestroyed()) {
    driver->OnDriverDestry().Add(onEnd);
    engine::Coroutine started = driver->StartDriverCoroutine(command->Execute());
    // A driver that could not start the routine at all (an inactive object) would
    // hold the sequence forever; count the command as ended instead.
    if (!started.IsValid()) onEnd();
    return;
  }
  if (CmdSequenceManager* manager = CmdSequenceManager::Instance()) {
    manager->StartCoroutine(command->Execute());
    return;
  }
  onEnd();
}

engine::Routine CmdSequence::Execution(CmdSequencePtr self) {
  self->isExecuting_ = true;
  const int version = self->stateVersion_;
  auto stopped = [&] { return self->stateVersion_ != version; };

  // The waits are conditions the scheduler checks once a frame, not loops that
  // step every frame, so a headless clock can pass the frames between.
  engine::WaitUntil precedingDone{[&] { return stopped() || self->executingCmdsList_.empty(); }};
  while (!self->cmdsList_.empty()) {
    if (stopped()) co_return;
    if (self->timer_ && self->timer_->Remaining() > 0.0f) {
      engine::WaitUntil timerOver{[&] { return stopped() || !self->timer_; }, self->timer_->Remaining()};
      co_await timerOver;
      if (stopped()) co_return;
    }
    if (self->cmdsList_.empty()) break;

    CmdPtr command = self->cmdsList_.front();
    self->cmdsList_.pop_front();
    self->timer_.emplace(command.get(), command->MaxWaitTimeToExecuteNext());

    if (command->ShouldWaitPrecedingCmd() && !self->executingCmdsList_.empty()) {
      co_await precedingDone;
      if (stopped()) co_return;
    }
    self->StartCommand(command);
  }

  if (!self->executingCmdsList_.empty()) {
    co_await precedingDone;
    if (stopped()) co_return;
  }
  self->onSequenceExecuteEnd_.Invoke();
  CmdSequenceManager::ReleaseSequence(self);
  self->isExecuting_ = false;
}

}  // namespace Quillmoor::Cmd
