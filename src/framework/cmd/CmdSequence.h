// A queue of commands started one after another: each next command starts when
// the previous one has ended or its MaxWaitTimeToExecuteNext has run out, a
// barrier waits for every running command, and the end callback runs when all
// are done. Executions run on the CmdSequenceManager; Clear stops a running one
// at its next step (a version number, not a lock, tells it).
#pragma once
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "framework/Multicast.h"
#include "framework/cmd/Cmd.h"
#include "framework/cmd/WaitTimer.h"

namespace Quillmoor::Cmd {

class CmdSequence;
using CmdSequencePtr = std::shared_ptr<CmdSequence>;

class CmdSequence : public std::enable_shared_from_this<CmdSequence> {
 public:
  // Sequences are shared objects: commands and executions keep them alive.
  static CmdSequencePtr Create();

  void AppendCmd(CmdPtr cmd);
  void AppendCmd(std::function<void()> action, float maxWaitTime = 0.0f, bool shouldWaitPrecedingCmd = false);
  void AppendCmd(engine::Routine todo, float maxWaitTime = 0.0f, bool shouldWaitPrecedingCmd = false);
  void AppendCmd(ICoroutineDriver* driver, engine::Routine todo, float maxWaitTime = 0.0f,
                 bool shouldWaitPrecedingCmd = false);
  void AppendInterval(float time);
  void AppendWaitPrecedingCmd();
  void AppendSequence(const CmdSequencePtr& sequence);
  void AppendWaitEvent(const std::string& eventKey);
  void InsertCmd(CmdPtr cmd);
  void InsertInterval(float time);
  void InsertWaitPrecedingCmd();
  void InsertSequence(const CmdSequencePtr& sequence);

  void StartExecute();
  void Clear();

  Multicast::Id AddOnExecuteEndListener(std::function<void()> action) { return onSequenceExecuteEnd_.Add(std::move(action)); }
  void RemoveOnExecuteEndListener(Multicast::Id id) { onSequenceExecuteEnd_.Remove(id); }

  bool IsExecuting() const { return isExecuting_; }
  size_t QueuedCount() const { return cmdsList_.size(); }
  size_t ExecutingCount() const { return executingCmdsList_.size(); }
  int StateVersion() const { return stateVersion_; }

 private:
  CmdSequence() = default;
  static engine::Routine IntervalRoutine(float time);
  static engine::Routine WaitEventRoutine(std::string key);
  static engine::Routine Execution(CmdSequencePtr self);
  void StartCommand(const CmdPtr& command);

  std::deque<CmdPtr> cmdsList_;
  std::list<CmdPtr> executingCmdsList_;
  std::optional<WaitTimer> timer_;
  Multicast onSequenceExecuteEnd_;
  int stateVersion_ = 0;
  bool isExecuting_ = false;
};

}  // namespace Quillmoor::Cmd
