#include "framework/GameGlobalConfigSet.h"

#include "engine/ResetList.h"
#include "engine/Time.h"
#include "framework/SceneResetOrder.h"

namespace Quillmoor {

void GameGlobalConfigSet::Init() {
  engine::Time::targetFrameRate = 120;
  // Our tweens have no safe mode to switch on: a tween whose target is gone ends itself.
  ClearStaticValue();
}

void GameGlobalConfigSet::ClearStaticValue() {
  engine::ResetList::ResetGroup(SceneResetOrder::BattleCountersAndInputHandles);
}

}  // namespace Quillmoor
