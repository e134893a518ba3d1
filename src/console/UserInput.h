// The console's keys on the keyboard: Return submits, Tab completes, the Up and
// Down arrows recall. They are read straight from the keyboard, past the input
// gate, since the console itself holds the gate while it is open.
#pragma once
#include "console/IConsoleInput.h"
#include "engine/Input.h"

namespace Quillmoor::SimpleConsole {

class UserInput : public IConsoleInput {
 public:
  bool Submit() override { return engine::Input::GetKeyDown(engine::KeyCode::Return); }
  bool Complement() override { return engine::Input::GetKeyDown(engine::KeyCode::Tab); }
  bool HistoryUp() override { return engine::Input::GetKeyDown(engine::KeyCode::UpArrow); }
  bool HistoryDown() override { return engine::Input::GetKeyDown(engine::KeyCode::DownArrow); }
};

}  // namespace Quillmoor::SimpleConsole
