// The one-card choice of the items that act when gained: the card picker over
// the given cards, sorted by type, exactly one to take and no way to close it
// by hand. The routine waits, a frame at a time, until the picker answers; a
// newer opening that takes the picker over ends the wait too, so it never
// hangs.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Game::Cards {
class Card;
}

namespace Game::ITEM::Logic {

using PickedCard = std::function<void(const std::shared_ptr<Game::Cards::Card>&)>;

// Whether a picker is there to ask.
bool HasCardPicker();
engine::Routine PickOneCard(std::vector<std::shared_ptr<Game::Cards::Card>> cards, std::string hint, PickedCard onPicked);

}  // namespace Game::ITEM::Logic
