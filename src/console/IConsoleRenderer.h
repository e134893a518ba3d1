// The console's window as its controller sees it, so another window can take
// its place: shown or hidden, the log's lines, the input line with its text,
// typing focus and caret, and the box of proposals.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Quillmoor::SimpleConsole {

class IConsoleRenderer {
 public:
  virtual ~IConsoleRenderer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsEnable() = 0;
  virtual void Clear() = 0;
  // Appends one rich-text line to the log.
  virtual void Output(const std::string& str) = 0;
  virtual std::string InputText() = 0;
  virtual void SetInputText(const std::string& text) = 0;
  // Whether the input line takes typing.
  virtual bool IsFocus() = 0;
  virtual void Focus() = 0;
  virtual void QuitFocus() = 0;
  virtual void BindOnTextChange(std::function<void(const std::string&)> callback) = 0;
  virtual void ActivateInput() = 0;
  virtual void MoveInputCursorToEnd() = 0;
  virtual void DisplaySuggestion(const std::vector<std::string>& suggestions) = 0;
};

}  // namespace Quillmoor::SimpleConsole
