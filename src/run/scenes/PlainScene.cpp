/*
 * Starts the pieces' enter and exit animations without awaiting their end (the exit gives them one
 * frame), and leads to the overworld.
 */
#include "run/scenes/PlainScene.h"

#include "run/scenes/SceneSwitcher.h"

namespace Game::Scene {

engine::Routine PlainScene::OnBeginEnter() {
  ChildObjectEnterAnimation();
  co_return;
}

engine::Routine PlainScene::OnBeginExit() {
  ChildObjectExitAnimation();
  co_await engine::NextFrame{};
}

void PlainScene::LeadOn() {
  if (auto* switcher = SceneSwitcher::Instance()) switcher->Switch(SceneType::OverWorld);
}

}  // namespace Game::Scene
