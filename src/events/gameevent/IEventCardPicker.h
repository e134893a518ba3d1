// What the random events ask of the card picker: a list of cards to pick from
// and one confirm callback with the picked cards. The picker belongs to the
// interface, above the events, and registers itself as this service while it
// can pick.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleUIServices.h"

namespace Game::Cards {
class Card;
}

namespace Game::GameEvent {

// The battle's card picker service, as the events name it.
using IEventCardPicker = Game::Scene::Battle::ICardPicker;

}  // namespace Game::GameEvent
