// The cell template the grid manager instantiates once per cell: the cell with
// its collider on the "Grid" layer, the targeting outline, the attack-range
// marker and the cover picture, all lying flat on the lawn and hidden until used.
#pragma once

namespace Game::Scene::Battle {

class GridTemplates {
 public:
  static void Register();
};

}  // namespace Game::Scene::Battle
