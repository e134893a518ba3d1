/*
 * Passes the controller's requests on to the log, the input field and the proposal box. Each of
 * them may be null: its calls then do nothing, and reads give empty text or false. Whether the
 * console is open is simply the active state of the game object, with no separate flag to keep in
 * step.
 */
#include "console/SimpleConsoleRenderer.h"

#include "console/ConsoleContent.h"
#include "console/Selector.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace Quillmoor::SimpleConsole {

void SimpleConsoleRenderer::Show() {
  // The object is activated first, so the field is already active when it is emptied and given the
  // focus.
  gameObject()->SetActive(true);
  SetInputText("");
  ActivateInput();
}

void SimpleConsoleRenderer::Hide() { gameObject()->SetActive(false); }
bool SimpleConsoleRenderer::IsEnable() { return gameObject()->activeSelf(); }

void SimpleConsoleRenderer::Clear() {
  if (content) content->Clear();
}

void SimpleConsoleRenderer::Output(const std::string& str) {
  if (content) content->Output(str);
}

std::string SimpleConsoleRenderer::InputText() { return inputField ? inputField->text() : std::string(); }

void SimpleConsoleRenderer::SetInputText(const std::string& text) {
  if (inputField) inputField->SetText(text);
}

bool SimpleConsoleRenderer::IsFocus() { return inputField && inputField->isFocused(); }

// The canvas keyboard has one selected element: the text field taking typing.
void SimpleConsoleRenderer::Focus() { ActivateInput(); }

void SimpleConsoleRenderer::QuitFocus() {
  if (inputField) inputField->DeactivateInputField();
}

void SimpleConsoleRenderer::BindOnTextChange(std::function<void(const std::string&)> callback) {
  // Each call adds one more listener; an earlier one is not replaced.
  if (inputField) inputField->onValueChanged.AddListener(std::move(callback));
}

void SimpleConsoleRenderer::ActivateInput() {
  if (inputField) inputField->ActivateInputField();
}

void SimpleConsoleRenderer::MoveInputCursorToEnd() {
  if (!inputField) return;
  inputField->ActivateInputField();
  inputField->MoveTextEnd(false);
}

void SimpleConsoleRenderer::DisplaySuggestion(const std::vector<std::string>& suggestions) {
  if (!selector) return;
  // Without an input field the box stays where it was, but its lines are still updated.
  if (inputField) {
    const glm::vec2 at = engine::ui::EnsureRect(inputField->gameObject())->anchoredPosition();
    // With the caret after 4 characters the shift is 20, so a field at (10, 30) puts the box at
    // (30, 50). The field's anchored position is reused as it stands, so both rectangles need
    // matching anchors and parents.
    const float shift = 5.0f * static_cast<float>(inputField->caretPosition());
    engine::ui::EnsureRect(selector->gameObject())->SetAnchoredPosition(at + glm::vec2(shift, 20.0f));
  }
  selector->DisplaySuggestion(suggestions);
}

}  // namespace Quillmoor::SimpleConsole
