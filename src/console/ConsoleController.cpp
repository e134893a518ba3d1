/*
 * Turns key presses and text changes into calls on the renderer, the executer, the history and the
 * adviser. Update polls the keys, while the callback bound in the constructor refreshes the
 * proposals whenever the renderer reports a new text.
 */
#include "console/ConsoleController.h"

#include "console/UTILS.h"

namespace Quillmoor::SimpleConsole {

ConsoleController::ConsoleController(IConsoleRenderer& renderer, std::unique_ptr<IConsoleInput> keys,
                                     MessageBuildFunc buildMessage, CommandMachine& machine)
    : consoleRenderer(renderer),
      input(std::move(keys)),
      messageBuildFunc(std::move(buildMessage)),
      adviser(machine, &UTILS::JaroWinklerSimilarity),
      executer_(machine) {
  // The callback holds a bare pointer to this controller, so the controller has to stay at its
  // address for as long as the renderer may call it.
  consoleRenderer.BindOnTextChange([this](const std::string& text) { OnTextChange(text); });
}

void ConsoleController::Update() {
  // Submitting needs only a visible window; completion and history also need the input line to
  // have focus.
  if (consoleRenderer.IsEnable() && input->Submit()) Submit();
  if (!consoleRenderer.IsFocus()) return;
  if (input->Complement()) TabComplement();
  if (input->HistoryUp()) {
    consoleRenderer.SetInputText(commandHistory.MoveUp());
    consoleRenderer.MoveInputCursorToEnd();
  }
  if (input->HistoryDown()) {
    consoleRenderer.SetInputText(commandHistory.MoveDown());
    consoleRenderer.MoveInputCursorToEnd();
  }
}

void ConsoleController::Submit() {
  const std::string line = consoleRenderer.InputText();
  Output(line, "#BBBBBB");
  const CommandResult result = executer_.Execute(line);
  if (!result.success) Output(result.message, "#ff0000");
  commandHistory.Add(line);
  // Add returns early on a blank line and leaves the recall position where it was, so it is reset
  // here too.
  commandHistory.Reset();
  consoleRenderer.ActivateInput();
  consoleRenderer.SetInputText("");
}

void ConsoleController::TabComplement() {
  consoleRenderer.SetInputText(adviser.GetBestComplement(consoleRenderer.InputText()));
  consoleRenderer.ActivateInput();
  consoleRenderer.MoveInputCursorToEnd();
}

void ConsoleController::OnTextChange(const std::string& text) {
  // A line with nothing to propose gives an empty list, which is passed on like any other.
  consoleRenderer.DisplaySuggestion(adviser.GetSuggestions(text, maxSuggestionCount).list);
}

void ConsoleController::Output(const std::string& str, const std::string& colorStr) {
  consoleRenderer.Output(messageBuildFunc(MessageData{str, colorStr, true}));
}

}  // namespace Quillmoor::SimpleConsole
