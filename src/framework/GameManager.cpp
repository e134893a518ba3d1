/*
 * Keeps one manager alive across scenes and runs callbacks on it as coroutines after a wait, so
 * the wait does not depend on the caller's object.
 */
#include "framework/GameManager.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Quillmoor {

void GameManager::Awake() {
  // A manager already marked for destruction does not count as live, so its successor can take
  // over.
  if (GameManager* live = instance_.Get(); live && live != this && !live->IsDestroyRequested()) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::DontDestroyOnLoad(gameObject());
  engine::Time::timeScale = TimeScale;
}

// Parameters are taken by value because the coroutine outlives the call.
engine::Routine GameManager::DelayCoroutine(float delayTime, std::function<void()> todo) {
  co_await engine::WaitSeconds{delayTime};
  if (todo) todo();
}

void GameManager::Delay(float delayTime, std::function<void()> todo) {
  StartCoroutine(DelayCoroutine(delayTime, std::move(todo)));
}

engine::Routine GameManager::NextFrameRoutine(std::function<void()> todo) {
  co_await engine::NextFrame{};
  if (todo) todo();
}

void GameManager::WaitToNextFrame(std::function<void()> todo) { StartCoroutine(NextFrameRoutine(std::move(todo))); }

}  // namespace Quillmoor
