// Hands the lawn to the card code: the cards sit below the battle and see cells
// only through ICardBoard, which this adapter answers from the scene's grid
// manager. Registered once at start-up (and by tests that build a board).
#pragma once

namespace Game::Scene::Battle {

class GridBoard {
 public:
  static void Register();
};

}  // namespace Game::Scene::Battle
