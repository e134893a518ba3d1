// An on-screen letter keyboard: the i-th upper key types 'A' + i, the i-th
// lower key 'a' + i; Back removes the last letter, Clean empties the text.
// The text never grows past MaxNameLength letters.
#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

namespace Game::UI {

class VirtualKey;

class VirtualKeyBoard : public engine::Behaviour {
 public:
  int MaxNameLength = 14;
  engine::Ref<engine::ui::Text> outputText;
  std::vector<engine::Ref<VirtualKey>> virtualKeys_upper;
  std::vector<engine::Ref<VirtualKey>> virtualKeys_lower;
  engine::Ref<VirtualKey> BackKey;
  engine::Ref<VirtualKey> CleanKey;
  engine::Ref<VirtualKey> ConfrmKey;

  void Start() override;
  void Input(char key);
  void Back();
  void Clear();
  void Confirm() {}
  const std::string& Text() const { return text_; }

 private:
  void Show();
  std::string text_;
};

}  // namespace Game::UI
