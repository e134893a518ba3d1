/*
 * Steps an index through a list of texts with a pair of buttons. A click clamps the index, moves
 * it by one, redraws and reports the index, not the text, to the panel. The order of the options
 * is therefore part of what is stored: swapping two of them changes the meaning of values already
 * saved.
 */
#include "ui/settings/SettingTextSelector.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/settings/SettingPanel.h"

namespace Game::UI {

void SettingTextSelector::Awake() {
  WireButtons();
  CurrentIndex = std::clamp(CurrentIndex, 0, GetMaxIndex());
  RefreshView();
}

void SettingTextSelector::WireButtons() {
  if (auto* left = leftButton.Get()) {
    // Removing before adding keeps a repeated wiring from making one click move two places.
    left->onClick.RemoveListenersOf(this);
    left->onClick.AddListener([this] { Decrease(); }, this);
  }
  if (auto* right = rightButton.Get()) {
    right->onClick.RemoveListenersOf(this);
    right->onClick.AddListener([this] { Increase(); }, this);
  }
  RefreshView();
}

void SettingTextSelector::OnDestroy() {
  if (auto* left = leftButton.Get()) left->onClick.RemoveListenersOf(this);
  if (auto* right = rightButton.Get()) right->onClick.RemoveListenersOf(this);
}

std::string SettingTextSelector::GetCurrentOptionText() const {
  // With no options the index is 0 and so is the size, so this test gives an empty text where
  // indexing would read past the end.
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(options.size())) return "";
  return options[static_cast<size_t>(CurrentIndex)];
}

void SettingTextSelector::RefreshView() {
  if (auto* text = valueText.Get()) text->SetText(GetCurrentOptionText());
  if (auto* left = leftButton.Get()) left->gameObject()->SetActive(CurrentIndex > 0);
  if (auto* right = rightButton.Get()) right->gameObject()->SetActive(CurrentIndex < GetMaxIndex());
}

void SettingTextSelector::Notify() {
  if (SettingPanel* window = panel.Get(); window && !KeyID.empty()) window->NotifyIntValueChanged(KeyID, CurrentIndex);
}

void SettingTextSelector::Increase() {
  // The public options may have been replaced since the last clamp: index 5 with two options left
  // becomes 1 before the step is tried.
  CurrentIndex = std::clamp(CurrentIndex, 0, GetMaxIndex());
  if (CurrentIndex >= GetMaxIndex()) {
    RefreshView();
    return;
  }
  ++CurrentIndex;
  RefreshView();
  Notify();
}

void SettingTextSelector::Decrease() {
  CurrentIndex = std::clamp(CurrentIndex, 0, GetMaxIndex());
  if (CurrentIndex <= 0) {
    RefreshView();
    return;
  }
  --CurrentIndex;
  RefreshView();
  Notify();
}

void SettingTextSelector::SetCurrentIndex(int value, bool notify) {
  CurrentIndex = std::clamp(value, 0, GetMaxIndex());
  RefreshView();
  if (notify) Notify();
}

// A stored value beyond the list is shown as the last option, so 4 with two options gives 1. The
// corrected index is not reported back, and without a source the index stays as it was.
void SettingTextSelector::RefreshFromBinding() {
  int value = 0;
  if (SettingPanel* window = panel.Get(); window && !KeyID.empty() && window->TryGetIntValue(KeyID, value))
    CurrentIndex = std::clamp(value, 0, GetMaxIndex());
  RefreshView();
}

}  // namespace Game::UI
