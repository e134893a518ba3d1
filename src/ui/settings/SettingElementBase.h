// A selector of the settings window bound to one key id: it reads its value
// from the window and reports changes to it.
#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Game::UI {

class SettingPanel;

class SettingElementBase : public engine::Behaviour {
 public:
  std::string KeyID;
  engine::Ref<SettingPanel> panel;

  virtual void BindPanel(SettingPanel* targetPanel) { panel = targetPanel; }
  virtual void RefreshFromBinding() {}
};

}  // namespace Game::UI
