// The speech box as the opponent drives it. The box is a panel of the user
// interface, above the dialogue, so it registers itself as this service while
// it is enabled; without one the opponent's sentences are not shown.
#pragma once
#include <string>

namespace Game::Dialog {

class IDialogBox {
 public:
  virtual ~IDialogBox() = default;
  virtual void Display(const std::string& content) = 0;
  virtual void CloseDialog() = 0;
};

}  // namespace Game::Dialog
