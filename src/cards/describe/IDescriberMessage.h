// What anything the player can inspect answers: its description lines, or none
// when it has nothing to show. Card objects, store offers, item icons and event
// options implement it; the hover target asks its own object for it.
#pragma once
#include <optional>
#include <vector>

#include "cards/describe/DescriberMessage.h"

namespace Game::UI {

class IDescriberMessage {
 public:
  virtual ~IDescriberMessage() = default;
  virtual std::optional<std::vector<DescriberMessage>> GetMessage() = 0;
};

}  // namespace Game::UI
