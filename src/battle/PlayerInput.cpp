/*
 * Answers the battle's input questions by polling keys, wheel and mouse button on each call;
 * nothing is stored between calls.
 */
#include "battle/PlayerInput.h"

#include "framework/input/MyInput.h"

namespace Game::Scene::Battle {

using engine::KeyCode;

bool PlayerInput::EndMyTurn() { return MyInput::GetKeyDown(KeyCode::Space, ""); }

bool PlayerInput::Forward() {
  return MyInput::GetKeyDown(KeyCode::W, "") || MyInput::GetKeyDown(KeyCode::UpArrow, "") ||
         MyInput::GetMouseScroll() > 0.0f;
}

bool PlayerInput::BackWard() {
  return MyInput::GetKeyDown(KeyCode::S, "") || MyInput::GetKeyDown(KeyCode::DownArrow, "") ||
         MyInput::GetMouseScroll() < 0.0f;
}

// S is also tested by BackWard, so one press can satisfy both questions.
bool PlayerInput::ExitDisplay() { return MyInput::GetKeyDown(KeyCode::S, "") || MyInput::GetMouseButtonDown(1, ""); }

}  // namespace Game::Scene::Battle
