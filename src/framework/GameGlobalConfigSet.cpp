#include "framework/GameGlobalConfigSet.h"

#include "engine/Time.h"
#include "framework/SceneLoadHooks.h"
#include "framework/input/MyInput.h"

namespace Quillmoor {

void GameGlobalConfigSet::Init() {
  engine::Time::targetFrameRate = 120;
  // Our tweens have no safe mode to switch on: a tween whose target is gone ends itself.
  ClearStaticValue();
}

void GameGlobalConfigSet::ClearStaticValue() {
  if (SceneLoadHooks::clearBattleCounters) SceneLoadHooks::clearBattleCounters();
  MyInput::CLear();
}

}  // namespace Quillmoor
