// The console's window on the canvas: the log, the input line and the box of
// proposals, shown and hidden as one object. The box follows the caret: it
// stands 20 units above the input line, 5 units to the right per character
// before the caret.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "console/IConsoleRenderer.h"
#include "engine/Behaviour.h"

namespace engine::ui {
class InputField;
}

namespace Quillmoor::SimpleConsole {

class ConsoleContent;
class Selector;

class SimpleConsoleRenderer : public engine::Behaviour, public IConsoleRenderer {
 public:
  ConsoleContent* content = nullptr;
  engine::ui::InputField* inputField = nullptr;
  Selector* selector = nullptr;

  void Show() override;
  void Hide() override;
  bool IsEnable() override;
  void Clear() override;
  void Output(const std::string& str) override;
  std::string InputText() override;
  void SetInputText(const std::string& text) override;
  bool IsFocus() override;
  void Focus() override;
  void QuitFocus() override;
  void BindOnTextChange(std::function<void(const std::string&)> callback) override;
  void ActivateInput() override;
  void MoveInputCursorToEnd() override;
  void DisplaySuggestion(const std::vector<std::string>& suggestions) override;
};

}  // namespace Quillmoor::SimpleConsole
