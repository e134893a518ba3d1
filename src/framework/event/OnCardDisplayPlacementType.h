// How a card came onto its cell, as the card-shown message tells its listeners:
// placed there, or put in place of another card by a merge or a sprouting skill.
#pragma once
#include <cstdint>

namespace Game::Events::GameEvent {

enum class OnCardDisplayPlacementType : int32_t {
  Normal = 0,
  Fusion = 1,
};

}  // namespace Game::Events::GameEvent
