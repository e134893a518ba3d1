// The drag interface of card objects, under the battle's name for it; the
// interface itself lives with the cards, whose drag receivers implement it.
#pragma once
#include "cards/drag/IDraggable.h"

namespace Game::Scene::Battle {

using Game::Cards::IDraggable;

}  // namespace Game::Scene::Battle
