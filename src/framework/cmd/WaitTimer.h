// The countdown of the most recently started command of a sequence: how long the
// next command may still wait for it, in scaled time from the frame it started.
#pragma once
#include "framework/cmd/Cmd.h"

namespace Quillmoor::Cmd {

class WaitTimer {
 public:
  WaitTimer(Cmd* owner, float initValue);
  // Scaled seconds of the wait still to come; 0 or less once it is over.
  float Remaining() const;

  Cmd* owner;
  float waittimer;

 private:
  double startTime_;
};

}  // namespace Quillmoor::Cmd
