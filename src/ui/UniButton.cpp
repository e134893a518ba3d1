/*
 * Fills an option button and explains its label on hover. Init stores the raw label, so GetMessage
 * can later build the description lines from the same text the button shows resolved.
 */
#include "ui/UniButton.h"

#include "cards/CardUtils.h"
#include "cards/describe/DescriberMessageUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::UI {

std::string EventDisplayText(const std::string& text) {
  return Game::Cards::CardUtils::ReplaceStrColor(DescriberMessageUtils::ParseDescriptionReference(text).Description);
}

void UniButton::Awake() { TakeNormalColour(); }

// The text's own colour as made, once (a button built in code gets its text after it woke).
void UniButton::TakeNormalColour() {
  if (normalColourTaken_ || !text) return;
  _normalTextColor = text->color();
  normalColourTaken_ = true;
}

void UniButton::Init(const std::string& lable, std::function<void()> OnClick, bool interactable) {
  _label = lable;
  // Must come before SetColor below: otherwise the grey of a disabled option could be recorded as
  // the text's normal colour.
  TakeNormalColour();
  if (text) {
    text->richText = true;
    text->SetText(EventDisplayText(lable));
    text->SetColor(interactable ? _normalTextColor : disabledTextColor);
  }
  if (button) {
    button->SetInteractable(interactable);
    if (OnClick) button->onClick.AddListener(std::move(OnClick));
  }
}

std::optional<std::vector<DescriberMessage>> UniButton::GetMessage() {
  auto lines = DescriberMessageUtils::BuildMessagesFromDescription(_label, SubInfoBackgroundColor, SubInfoAlpha);
  if (!lines || lines->empty()) return std::nullopt;
  // A label that yields one line leaves an empty list here, not nullopt.
  lines->erase(lines->begin());
  return lines;
}

}  // namespace Game::UI
