// One known integer setting: its key id, the value it has before the player
// changes it, and the listeners told whenever the value is applied.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Game::UI {

struct IntSettingApplyEvent {
  std::vector<std::function<void(int)>> listeners;
  void AddListener(std::function<void(int)> listener) { listeners.push_back(std::move(listener)); }
  void Invoke(int value) const {
    for (const auto& listener : listeners)
      if (listener) listener(value);
  }
};

struct IntSettingBinding {
  std::string KeyID;
  int DefaultValue = 0;
  IntSettingApplyEvent OnValueApplied;
};

}  // namespace Game::UI
