/*
 * Keeps toggles and their group in step: turning one on switches the others off through SetIsOn,
 * so their listeners run before its own. The group holds plain pointers, so a toggle unregisters
 * when it changes group or is destroyed.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}
void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }
bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}
void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  // Walks a copy, since listeners run by SetIsOn may register or unregister toggles.
  for (Toggle* other : std::vector<Toggle*>(toggles_))
    if (other != toggle && other->isOn()) other->SetIsOn(false);
}

Toggle::~Toggle() {
  if (group_) group_->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(this);
  group_ = group;
  if (group_) {
    group_->Register(this);
    if (isOn_) group_->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (value == isOn_) return;
  isOn_ = value;
  // Only turning on reaches the group, so switching the others off does not recurse. It happens
  // even when notify is false, which silences this toggle alone.
  if (isOn_ && group_) group_->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  // Holds back clicks only; code may still turn the last toggle off.
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine::ui
