// Hosts every command sequence's execution, pools sequences for reuse and runs
// the one global sequence: a per-frame loop starts it whenever it is idle and
// holds commands. Its state is static; the component in the scene is the host.
#pragma once
#include <memory>
#include <stack>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "framework/cmd/CmdSequence.h"

namespace Quillmoor::Cmd {

class CmdSequenceManager : public engine::Behaviour {
 public:
  // The live manager: the stored one, else the first found in the scene; none when absent.
  static CmdSequenceManager* Instance();
  static CmdSequencePtr GlobalSequence();
  static CmdSequencePtr GetSequence();
  // Only for sequences handed out by GetSequence; others are left as they are.
  static void ReleaseSequence(const CmdSequencePtr& sequence);
  static void Initialize();
  static void ClearState();
  static void EnsureGlobalLoopRunning();

  static size_t TrackedCount();
  static size_t PooledCount();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static engine::Routine GlobalLoop();
};

}  // namespace Quillmoor::Cmd
