/*
 * Notes the clock at construction and works out the remaining wait on request, so nothing has to
 * tick it.
 */
#include "framework/cmd/WaitTimer.h"

#include "engine/Time.h"

namespace Quillmoor::Cmd {

WaitTimer::WaitTimer(Cmd* owner, float initValue)
    : owner(owner), waittimer(initValue), startTime_(engine::Time::time) {}

float WaitTimer::Remaining() const {
  return waittimer - static_cast<float>(engine::Time::time - startTime_);
}

}  // namespace Quillmoor::Cmd
