// A usage's wait for the one card picker: opens it over the given cards
// without a manual cancel and waits, a frame at a time, until it has been
// confirmed or has closed any other way (a newer opening superseded it, it was
// closed by force, or its panel went). Only a confirmation yields picks; any
// other close ends the wait with none, so the usage ends and gives its input
// handle back instead of waiting for ever.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/IBattleUIServices.h"
#include "engine/Routine.h"

namespace Game::Cards::Usage {

struct PickOutcome {
  bool confirmed = false;
  std::vector<Game::Scene::Battle::CardPtr> picks;
};

// Ends at once, unconfirmed, without a picker.
engine::Routine PickFromList(std::vector<Game::Scene::Battle::CardPtr> cards,
                             Game::Scene::Battle::ICardPicker::SortType sortType, int minSelect, int maxSelect,
                             std::string hint, std::shared_ptr<PickOutcome> outcome);

}  // namespace Game::Cards::Usage
