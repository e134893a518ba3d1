// The countdown of the most recently started command of a sequence: how long the
// next command may still wait for it.
#pragma once
#include "framework/cmd/Cmd.h"

namespace Quillmoor::Cmd {

class WaitTimer {
 public:
  WaitTimer(Cmd* owner, float initValue) : owner(owner), waittimer(initValue) {}
  void OnUpdate();

  Cmd* owner;
  float waittimer;
};

}  // namespace Quillmoor::Cmd
