/*
 * Collects typed letters in text_ and redraws the output after each edit. Start gives the keys
 * their letters and subscribes to their clicks, so a key's place in its list decides what it
 * types.
 */
#include "ui/menu/VirtualKeyBoard.h"

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "ui/menu/VirtualKey.h"

namespace Game::UI {

void VirtualKeyBoard::Start() {
  if (virtualKeys_upper.empty()) {
    engine::Log::Error("找不到virtualKeys的引用");
    return;
  }
  auto wire = [this](const std::vector<engine::Ref<VirtualKey>>& keys, char first) {
    for (size_t i = 0; i < keys.size(); ++i) {
      VirtualKey* key = keys[i].Get();
      // An empty slot still uses up its letter: with slot 1 empty, slot 2 types 'C' all the same.
      if (!key) continue;
      const char letter = static_cast<char>(first + static_cast<int>(i));
      key->InitChar(letter);
      key->OnClick.Add([this, letter] { Input(letter); });
    }
  };
  wire(virtualKeys_upper, 'A');
  wire(virtualKeys_lower, 'a');
  if (VirtualKey* key = BackKey.Get()) key->OnClick.Add([this] { Back(); });
  if (VirtualKey* key = ConfrmKey.Get()) key->OnClick.Add([this] { Confirm(); });
  if (VirtualKey* key = CleanKey.Get()) key->OnClick.Add([this] { Clear(); });
}

void VirtualKeyBoard::Show() {
  if (auto* text = outputText.Get()) text->SetText(text_);
}

void VirtualKeyBoard::Input(char key) {
  // Letters past the limit are dropped: with 14, the fifteenth changes nothing.
  if (static_cast<int>(text_.size()) >= MaxNameLength) return;
  text_.push_back(key);
  Show();
}

void VirtualKeyBoard::Back() {
  // pop_back on an empty string is undefined behaviour.
  if (text_.empty()) return;
  text_.pop_back();
  Show();
}

void VirtualKeyBoard::Clear() {
  text_.clear();
  Show();
}

}  // namespace Game::UI
