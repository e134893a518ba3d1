#include "run/RogueManager.h"

#include "engine/Routine.h"
#include "framework/GameSceneManager.h"
#include "framework/event/EventDefine_Game.h"
#include "framework/event/EventMgrCoroutine.h"
#include "framework/input/MyInput.h"

namespace Game::Rogue {

namespace {

engine::Routine LoseRoutine() {
  co_await Quillmoor::Event::EventMgrCoroutine::Trigger<EventDefine_Game::OnGameLose>();
  Quillmoor::GameSceneManager::LoadScene(RogueManager::MenuScene, true);
}

}  // namespace

void RogueManager::LoseGame() {
  if (lost_) return;
  lost_ = true;
  MyInput::Handle(DeathHandle);
  StartCoroutine(LoseRoutine());
}

}  // namespace Game::Rogue
