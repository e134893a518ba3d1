// A one-line text field of the canvas: it takes typing while focused (one field
// at a time), with a blinking caret, a keyboard selection (Shift with the arrows,
// Home and End, Ctrl+A), Backspace and Delete held down to repeat, typed text
// from SDL's text input (Chinese included) and the text an input method is still
// composing shown underlined at the caret. A long text scrolls so the caret stays
// in view. Return and Tab are left to the field's owner.
#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Text;
class InputFieldCaret;

class InputField : public Selectable {
 public:
  // The text shown; rich text is switched off on it, so it shows what was typed.
  Text* textComponent = nullptr;
  // Shown while the field is empty and nothing is being composed; may be none.
  Graphic* placeholder = nullptr;
  Color caretColor{1, 1, 1, 1};
  Color selectionColor{0.55f, 0.7f, 1.0f, 0.45f};
  float caretWidth = 2.0f;
  // Seconds of one blink (on, then off).
  float caretBlinkPeriod = 1.0f;
  // Code points the field holds at most; 0 for no limit.
  int characterLimit = 0;
  // Every change of the text, with the new text.
  UIEvent<const std::string&> onValueChanged;

  const std::string& text() const { return text_; }
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);

  // The field taking typing, or none.
  static InputField* focused();
  bool isFocused() const { return focused() == this; }
  // Takes typing (from the next frame's keys on, so the key that opened a
  // window is not typed into it); a field focused before gives it up.
  void ActivateInputField();
  void DeactivateInputField();

  // In code points of the text.
  int caretPosition() const { return caret_; }
  int selectionAnchor() const { return anchor_; }
  bool hasSelection() const { return caret_ != anchor_; }
  std::string selectedText() const;
  void SetCaretPosition(int position, bool extendSelection = false);
  void MoveTextStart(bool extendSelection) { SetCaretPosition(0, extendSelection); }
  void MoveTextEnd(bool extendSelection);
  void SelectAll();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class InputFieldCaret;
  void HandleKeys();
  bool KeyFires(int key);
  void Insert(const std::u32string& typed);
  void DeleteSelection();
  void Erase(int from, int to);
  void Commit(std::u32string value, int caret);
  void RefreshDisplay();
  int DisplayCaret() const;
  float CharX(int displayIndex);
  int IndexAtLocalX(float x);

  std::string text_;
  std::u32string chars_;
  std::u32string composition_;
  int caret_ = 0;
  int anchor_ = 0;
  long long activatedFrame_ = -1;
  double blinkStart_ = 0;
  int repeatKey_ = -1;
  double repeatAt_ = 0;
  float scroll_ = 0;
  glm::vec2 textHome_{0.0f};
  glm::vec4 imePlace_{-1.0f};  // where the input method's window was last put
  bool homeKnown_ = false;
  Ref<InputFieldCaret> caretGraphic_;
};

// Draws a field's selection, the underline of the text being composed and the
// caret, over the field's text and in its space.
class InputFieldCaret : public Graphic {
 public:
  Ref<InputField> field;
  void Draw(UIDrawContext& context) override;
};

}  // namespace engine::ui
