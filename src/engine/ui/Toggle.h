// An on/off widget: a click flips it and tells its listeners; the check graphic
// shows while it is on. Toggles of one group behave as radio buttons, one on at a
// time (or none, when the group allows switching off).
#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;
  void NotifyToggleOn(Toggle* toggle);
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  bool AnyTogglesOn() const;

 private:
  std::vector<Toggle*> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  ~Toggle() override;
  UIEvent<bool> onValueChanged;
  Graphic* graphic = nullptr;  // the check mark

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_; }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void LateUpdate() override;

 private:
  void Set(bool value, bool notify);
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace engine::ui
