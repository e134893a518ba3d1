#include "framework/cmd/WaitTimer.h"

#include "engine/Time.h"

namespace Quillmoor::Cmd {

void WaitTimer::OnUpdate() { waittimer -= engine::Time::deltaTime; }

}  // namespace Quillmoor::Cmd
