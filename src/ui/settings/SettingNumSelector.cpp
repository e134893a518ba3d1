/*
 * Steps an integer between two bounds with a pair of buttons and shows the result. A click runs
 * Decrease or Increase, which clamp, step, redraw and then report the number to the panel under
 * KeyID, and the panel hands it to its change listeners. Values come the other way through
 * RefreshFromBinding, which redraws without reporting, so showing a stored value does not count as
 * a change.
 */
#include "ui/settings/SettingNumSelector.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/settings/SettingPanel.h"

namespace Game::UI {

void SettingNumSelector::Awake() {
  WireButtons();
  Clamp();
  RefreshView();
}

void SettingNumSelector::WireButtons() {
  if (auto* left = leftButton.Get()) {
    // This selector's earlier listener goes first, so that wiring twice does not make one click
    // step twice.
    left->onClick.RemoveListenersOf(this);
    left->onClick.AddListener([this] { Decrease(); }, this);
  }
  if (auto* right = rightButton.Get()) {
    right->onClick.RemoveListenersOf(this);
    right->onClick.AddListener([this] { Increase(); }, this);
  }
  RefreshView();
}

void SettingNumSelector::OnDestroy() {
  if (auto* left = leftButton.Get()) left->onClick.RemoveListenersOf(this);
  if (auto* right = rightButton.Get()) right->onClick.RemoveListenersOf(this);
}

void SettingNumSelector::Clamp() {
  if (Step <= 0) Step = 1;
  // The bounds are put in order before the value, because std::clamp is undefined when the upper
  // bound lies below the lower.
  if (MaxNum < MinNum) MaxNum = MinNum;
  CurrentNum = std::clamp(CurrentNum, MinNum, MaxNum);
}

void SettingNumSelector::RefreshView() {
  if (auto* text = numText.Get()) text->SetText(std::to_string(CurrentNum));
  if (auto* left = leftButton.Get()) left->gameObject()->SetActive(CurrentNum > MinNum);
  if (auto* right = rightButton.Get()) right->gameObject()->SetActive(CurrentNum < MaxNum);
}

void SettingNumSelector::Notify() {
  if (SettingPanel* window = panel.Get(); window && !KeyID.empty()) window->NotifyIntValueChanged(KeyID, CurrentNum);
}

void SettingNumSelector::Increase() {
  Clamp();
  if (CurrentNum >= MaxNum) {
    RefreshView();
    return;
  }
  // The last step may be shorter: at 9 with Step 3 and MaxNum 10 the result is 10, not 12.
  CurrentNum = std::min(CurrentNum + Step, MaxNum);
  RefreshView();
  Notify();
}

void SettingNumSelector::Decrease() {
  Clamp();
  if (CurrentNum <= MinNum) {
    RefreshView();
    return;
  }
  CurrentNum = std::max(CurrentNum - Step, MinNum);
  RefreshView();
  Notify();
}

void SettingNumSelector::SetCurrentNum(int value, bool notify) {
  CurrentNum = value;
  Clamp();
  RefreshView();
  if (notify) Notify();
}

void SettingNumSelector::RefreshFromBinding() {
  int value = 0;
  if (SettingPanel* window = panel.Get(); window && !KeyID.empty() && window->TryGetIntValue(KeyID, value)) {
    CurrentNum = value;
    Clamp();
  }
  RefreshView();
}

}  // namespace Game::UI
