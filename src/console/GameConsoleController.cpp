/*
 * Hides the console object at start, then toggles it on back-quote.
 */
#include "console/GameConsoleController.h"

#include "console/SimpleConsole.h"
#include "framework/input/MyInput.h"

namespace Quillmoor::SimpleConsole {

void GameConsoleController::Start() {
  if (engine::GameObject* object = consoleGameObject.Get()) object->SetActive(false);
}

void GameConsoleController::Update() {
  engine::GameObject* object = consoleGameObject.Get();
  if (!object) return;
  // Both cases belong to one if-else chain, so the press that opens the console cannot close it
  // again under the handle just taken.
  if (MyInput::GetKeyDown(engine::KeyCode::BackQuote, "")) {
    object->SetActive(true);
    MyInput::Handle(SimpleConsole::HandleName);
  } else if (MyInput::GetKeyDown(engine::KeyCode::BackQuote, SimpleConsole::HandleName)) {
    MyInput::ReturnHandle(SimpleConsole::HandleName);
    object->SetActive(false);
  }
}

}  // namespace Quillmoor::SimpleConsole
