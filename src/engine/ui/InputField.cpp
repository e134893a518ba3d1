/*
 * Keeps an editable line of code points with a caret and a selection anchor, and mirrors it into a
 * text component. Update reads keys and typed characters for the focused field; edits by typing or
 * deleting end in Commit, which refreshes the UTF-8 copy and notifies listeners. LateUpdate then
 * pushes the text, with any composition spliced in, to the text component, scrolls it and tells
 * the input method where the caret is. The caret graphic, created in Start as a child of the text,
 * reads the same state to draw the selection, underline and caret. Focus is a single reference
 * shared by all fields.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ResetList.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDraw.h"

namespace engine::ui {
namespace {

Ref<InputField>& Focused() {
  static Ref<InputField> focused;
  return focused;
}

// The field that has the keyboard.
const ResetList::Entry kReset(ResetList::Scope::Program, ResetList::kEngineOrder, [] { Focused().Reset(); });

// A held key fires at once, again after half a second, then about twenty times a second, as far as
// the frame rate allows.
constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 0.05;

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

// A one-line field keeps printable characters only: no line breaks, tabs or
// other control characters.
std::u32string Printable(const std::string& utf8) {
  std::u32string out;
  for (char32_t c : DecodeUtf8(utf8))
    if (c >= 0x20 && c != 0x7F) out.push_back(c);
  return out;
}

bool Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); }

}  // namespace

InputField* InputField::focused() { return Focused().Get(); }

// Filters and cuts the text before storing it, keeping text_ and chars_ in step. The caret and
// anchor are only pulled back to the new end: a caret at 8 becomes 3 for a three-character text,
// but stays put when the text grows.
void InputField::SetTextWithoutNotify(const std::string& value) {
  chars_ = Printable(value);
  if (characterLimit > 0 && static_cast<int>(chars_.size()) > characterLimit) chars_.resize(characterLimit);
  text_ = Utf8(chars_);
  const int size = static_cast<int>(chars_.size());
  caret_ = std::min(caret_, size);
  anchor_ = std::min(anchor_, size);
}

void InputField::SetText(const std::string& value) {
  // Compared after filtering and cutting, so a value that differs only in dropped characters, such
  // as an added line break, notifies nobody.
  const std::string before = text_;
  SetTextWithoutNotify(value);
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // The other field must let go first: its deactivation stops text input, which would undo the
  // start below if it came later.
  if (InputField* other = focused(); other && other != this) other->DeactivateInputField();
  if (!isFocused()) {
    Focused() = this;
    activatedFrame_ = Time::frameCount;
    // No real placement equals this, since its third part is 1, so the next LateUpdate sends the
    // input method's rectangle even if the caret has not moved.
    imePlace_ = glm::vec4(-1.0f);
    Input::StartTextInput();
  }
  blinkStart_ = Time::unscaledTime;
}

void InputField::DeactivateInputField() {
  // Disabling or destroying any field comes through here; without this test an unfocused one would
  // take the keyboard from the field that has it.
  if (!isFocused()) return;
  Focused().Reset();
  composition_.clear();
  repeatKey_ = -1;
  Input::StopTextInput();
}

std::string InputField::selectedText() const {
  const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  return Utf8(chars_.substr(from, to - from));
}

void InputField::SetCaretPosition(int position, bool extendSelection) {
  // Callers may pass positions one past either end, as the arrow keys do; the clamp turns those
  // into no movement.
  caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
  // Leaving the anchor behind is what makes or extends a selection; moving it along collapses one.
  if (!extendSelection) anchor_ = caret_;
  blinkStart_ = Time::unscaledTime;
}

void InputField::MoveTextEnd(bool extendSelection) { SetCaretPosition(static_cast<int>(chars_.size()), extendSelection); }

void InputField::SelectAll() {
  anchor_ = 0;
  caret_ = static_cast<int>(chars_.size());
}

void InputField::Start() {
  if (textComponent) {
    textComponent->richText = false;
    // The field's caret, scrolling and click handling work along x alone, so the text must stay on
    // one line.
    textComponent->wrap = false;
    // As a child of the text, the caret graphic moves with it when LateUpdate scrolls.
    GameObject* object = GameObject::Create("Caret", &textComponent->transform());
    RectTransform* rect = EnsureRect(object);
    rect->StretchToParent();
    // The same pivot puts the caret in the text's own space.
    rect->SetPivot(textComponent->rectTransform()->pivot());
    auto* caret = object->AddComponent<InputFieldCaret>();
    caret->field = this;
    caret->raycastTarget = false;
    caretGraphic_ = caret;
  }
  RefreshDisplay();
}

// Reports whether a key acts this frame, by a fresh press or by repeating. There is one repeat
// slot, so pressing a second key takes over the repeat and the first, though still held, stops.
bool InputField::KeyFires(int key) {
  const auto code = static_cast<KeyCode>(key);
  const double now = Time::unscaledTime;
  if (Input::GetKeyDown(code)) {
    repeatKey_ = key;
    repeatAt_ = now + kRepeatDelay;
    return true;
  }
  if (repeatKey_ != key) return false;
  if (!Input::GetKey(code)) {
    repeatKey_ = -1;
    return false;
  }
  if (now < repeatAt_) return false;
  // Counted from now and not from the missed time, so a slow frame gives one repeat and no burst
  // afterwards.
  repeatAt_ = now + kRepeatInterval;
  return true;
}

void InputField::Erase(int from, int to) {
  // Backspace at the start asks for -1 to 0, which clamps to an empty range and returns without
  // notifying; Delete at the end does the same.
  from = std::clamp(from, 0, static_cast<int>(chars_.size()));
  to = std::clamp(to, from, static_cast<int>(chars_.size()));
  if (from == to) return;
  std::u32string value = chars_;
  value.erase(from, to - from);
  Commit(std::move(value), from);
}

void InputField::DeleteSelection() { Erase(std::min(caret_, anchor_), std::max(caret_, anchor_)); }

// Replaces the selection with the typed text. The selection is removed before the room is
// measured: with a limit of 5 and "ell" selected in "hello", typing "abcd" leaves room for three,
// giving "habco" and a caret at 4.
void InputField::Insert(const std::u32string& typed) {
  const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  std::u32string value = chars_;
  value.erase(from, to - from);
  std::u32string added = typed;
  if (characterLimit > 0)
    added.resize(std::min<size_t>(added.size(), static_cast<size_t>(std::max(0, characterLimit - static_cast<int>(value.size())))));
  // A full field with nothing selected stops here, so listeners hear of no change.
  if (added.empty() && from == to) return;
  value.insert(from, added);
  Commit(std::move(value), from + static_cast<int>(added.size()));
}

// The caret must already lie within the new value, as it is not clamped here. Listeners are called
// last, so they see the finished text and caret, and whatever they set is not overwritten.
void InputField::Commit(std::u32string value, int caret) {
  chars_ = std::move(value);
  text_ = Utf8(chars_);
  caret_ = anchor_ = caret;
  blinkStart_ = Time::unscaledTime;
  onValueChanged.Invoke(text_);
}

void InputField::HandleKeys() {
  const bool shift = Held(KeyCode::LeftShift, KeyCode::RightShift);
  const bool control = Held(KeyCode::LeftControl, KeyCode::RightControl);
  // Handled first, so a Backspace or Delete in the same frame acts on the whole text.
  if (control && Input::GetKeyDown(KeyCode::A)) SelectAll();
  if (KeyFires(static_cast<int>(KeyCode::Backspace))) {
    if (hasSelection()) DeleteSelection();
    else Erase(caret_ - 1, caret_);
  }
  if (KeyFires(static_cast<int>(KeyCode::Delete))) {
    if (hasSelection()) DeleteSelection();
    else Erase(caret_, caret_ + 1);
  }
  if (KeyFires(static_cast<int>(KeyCode::LeftArrow))) {
    // Without Shift an arrow only collapses the selection to its edge: with 2 to 5 selected, Left
    // goes to 2 and Right to 5.
    if (hasSelection() && !shift) SetCaretPosition(std::min(caret_, anchor_));
    else SetCaretPosition(caret_ - 1, shift);
  }
  if (KeyFires(static_cast<int>(KeyCode::RightArrow))) {
    if (hasSelection() && !shift) SetCaretPosition(std::max(caret_, anchor_));
    else SetCaretPosition(caret_ + 1, shift);
  }
  if (Input::GetKeyDown(KeyCode::Home)) MoveTextStart(shift);
  if (Input::GetKeyDown(KeyCode::End)) MoveTextEnd(shift);
}

void InputField::Update() {
  if (!isFocused()) return;
  // A press outside the field ends its typing, as a press on another element would.
  if (Input::GetMouseButtonDown(0))
    if (EventSystem* events = EventSystem::current()) {
      GameObject* hovered = events->hoveredObject();
      if (!hovered || !hovered->transform().IsChildOf(&transform())) {
        DeactivateInputField();
        return;
      }
    }
  // The press that gave focus may still count as down this frame, and its character may be in the
  // input string, so both wait for the next frame.
  if (Time::frameCount == activatedFrame_) return;
  composition_ = DecodeUtf8(Input::compositionString());
  // While an input method composes, the editing keys are its own.
  if (composition_.empty()) HandleKeys();
  if (const std::u32string typed = Printable(Input::inputString()); !typed.empty()) Insert(typed);
}

// Converts the caret from an index in the text to one in the displayed text. With the caret at 3
// and four composed characters, an inner cursor of 2 gives 5; a negative cursor means the end of
// the composition, 7.
int InputField::DisplayCaret() const {
  const int inside = Input::compositionCursor();
  const int composed = static_cast<int>(composition_.size());
  return caret_ + (inside >= 0 ? std::min(inside, composed) : composed);
}

void InputField::RefreshDisplay() {
  if (!textComponent) return;
  // The composition goes into a copy only, so text() and onValueChanged do not see it until it
  // arrives as typed input.
  std::u32string shown = chars_;
  if (!composition_.empty()) shown.insert(std::min<size_t>(caret_, shown.size()), composition_);
  textComponent->SetText(Utf8(shown));
  if (placeholder) placeholder->gameObject()->SetActive(shown.empty());
}

// Left edge of a displayed character in the text's own space; an index at or past the end gives
// the last character's right edge. With no characters, the alignment decides: centred text puts
// the caret mid-rectangle. Callers check textComponent first.
float InputField::CharX(int displayIndex) {
  const auto& chars = textComponent->characters();
  if (chars.empty()) {
    const UIRect r = textComponent->rectTransform()->rect();
    return r.x + r.width * AnchorFractions(textComponent->alignment).x;
  }
  if (displayIndex < static_cast<int>(chars.size())) return chars[std::max(displayIndex, 0)].bottomLeft.x;
  return chars.back().topRight.x;
}

int InputField::IndexAtLocalX(float x) {
  const auto& chars = textComponent->characters();
  for (size_t i = 0; i < chars.size() && i < chars_.size(); ++i)
    if (x < (chars[i].bottomLeft.x + chars[i].topRight.x) * 0.5f) return static_cast<int>(i);
  return static_cast<int>(chars_.size());
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (!textComponent) return;
  RefreshDisplay();
  RectTransform* rect = textComponent->rectTransform();
  // The resting position is read once, before the first scroll. Read later it would include the
  // scroll offset, and the text would drift.
  if (!homeKnown_) {
    textHome_ = rect->anchoredPosition();
    homeKnown_ = true;
  }
  // Scroll a long line so the caret stays inside the field.
  const UIRect r = rect->rect();
  const float caretX = CharX(DisplayCaret()) - r.x;
  const float textWidth = CharX(static_cast<int>(textComponent->characters().size())) - r.x;
  // Scrolls only as far as needed: in a width of 100, a caret at 130 gives a scroll of 30, which
  // holds until the caret goes below 30.
  if (caretX - scroll_ > r.width) scroll_ = caretX - r.width;
  if (caretX < scroll_) scroll_ = caretX;
  // After deletions this pulls the text back so no gap stays at its right; a text that fits has a
  // scroll of 0.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, textWidth - r.width));
  rect->SetAnchoredPosition(textHome_ + glm::vec2(-scroll_, 0.0f));

  if (!isFocused()) return;
  // The input method's window opens next to the caret.
  const glm::vec3 caretWorld = textComponent->transform().TransformPoint(glm::vec3(caretX + r.x, r.y, 0.0f));
  Canvas* canvas = CanvasOf(gameObject());
  const Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
  const glm::vec4 place(RectTransformUtility::WorldToScreenPoint(camera, caretWorld), 1.0f, r.height);
  if (place == imePlace_) return;
  imePlace_ = place;
  Input::SetTextInputRect(glm::vec2(place), glm::vec2(place.z, place.w));
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button != PointerButton::Left || !IsInteractable() || !textComponent) return;
  ActivateInputField();
  Canvas* canvas = CanvasOf(gameObject());
  glm::vec2 local(0.0f);
  // If the position cannot be converted, the field still takes focus and the caret stays where it
  // was.
  if (RectTransformUtility::ScreenPointToLocalPointInRectangle(textComponent->rectTransform(), eventData.position,
                                                               canvas ? canvas->rootCanvas()->eventCamera() : nullptr,
                                                               local))
    SetCaretPosition(IndexAtLocalX(local.x));
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::OnDestroy() { DeactivateInputField(); }

void InputFieldCaret::Draw(UIDrawContext& context) {
  InputField* f = field.Get();
  if (!f || !f->textComponent) return;
  const auto& chars = f->textComponent->characters();
  const UIRect box = f->textComponent->rectTransform()->rect();
  // The vertical extent of the line at a character; the font's size when empty.
  auto lineAt = [&](int index, float& bottom, float& top) {
    if (chars.empty()) {
      // For an empty text of font size 20 this gives a caret 24 high, centred in the box.
      const float half = f->textComponent->fontSize * 0.6f;
      bottom = box.center().y - half;
      top = box.center().y + half;
      return;
    }
    // The caret asks for the character before it, which is -1 at the start; the clamp then uses
    // the first character.
    const LaidChar& c = chars[std::clamp(index, 0, static_cast<int>(chars.size()) - 1)];
    bottom = c.bottomLeft.y;
    top = c.topRight.y;
  };
  auto span = [&](int from, int to, float height, bool underline, Color color) {
    if (from >= to) return;
    float bottom = 0, top = 0;
    lineAt(from, bottom, top);
    const float x0 = f->CharX(from), x1 = f->CharX(to);
    UIRect r = underline ? UIRect{x0, bottom, x1 - x0, height} : UIRect{x0, bottom, x1 - x0, top - bottom};
    context.Rect(r, Texture::White(), {0, 0, 1, 1}, color, material());
  };
  // A composition shifts the displayed characters after the caret, so the selection, held in text
  // indices, is drawn only without one.
  if (!f->composition_.empty()) {
    const int start = f->caret_;
    span(start, start + static_cast<int>(f->composition_.size()), 1.5f, true, f->caretColor);
  } else if (f->hasSelection()) {
    span(std::min(f->caret_, f->anchor_), std::max(f->caret_, f->anchor_), 0, false, f->selectionColor);
  }
  if (!f->isFocused() || f->hasSelection()) return;
  const double period = f->caretBlinkPeriod > 0 ? f->caretBlinkPeriod : 1.0;
  // Visible for the first half of each period. Edits and caret moves reset blinkStart_, so the
  // caret shows solid right after them.
  if (std::fmod(Time::unscaledTime - f->blinkStart_, period) >= period * 0.5) return;
  float bottom = 0, top = 0;
  lineAt(f->DisplayCaret() - 1, bottom, top);
  const float x = f->CharX(f->DisplayCaret());
  context.Rect({x, bottom, f->caretWidth, top - bottom}, Texture::White(), {0, 0, 1, 1}, f->caretColor, material());
}

}  // namespace engine::ui
