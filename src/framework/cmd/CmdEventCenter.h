// One-shot waits on string keys: a command waits until somebody triggers the key
// ("DialogOver" when a dialogue has finished, "CardOptionOver" when a card choice closes).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quillmoor::Cmd {

class CmdEventCenter {
 public:
  static void Wait(const std::string& key, std::function<void()> onTriggered);
  // Calls every wait of the key in the order added, then forgets the key.
  static void Trigger(const std::string& key);
  static void Clear();
  static size_t KeyCount();
};

}  // namespace Quillmoor::Cmd
