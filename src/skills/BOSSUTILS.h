// Helpers the boss skills share with the slow walker's move preview.
#pragma once
#include <string>

#include "engine/render/Color.h"

namespace Game::Scene::Battle {
class CardGrid;
}

namespace Game::Cards::Skill {

class GridIndicator;

class BOSSUTILS {
 public:
  // A new outline object "BossDashedGrid" around the cell with the tooltip text;
  // none without a cell or a grid manager. The caller destroys the object.
  static GridIndicator* ShowGridDottedLine(Game::Scene::Battle::CardGrid* grid, const std::string& description,
                                           const engine::Color& color);
};

}  // namespace Game::Cards::Skill
