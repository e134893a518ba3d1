// A card planted like a creature: once on its cell it flashes, pushes every
// enemy but the boss one row back where the cell behind is free (the farthest
// first, so a column moves back as a block), and leaves play.
#pragma once
#include "usages/Usage_Display.h"

namespace Game::Cards::Usage {

class U_HitBack : public Usage_Display {
 public:
  engine::Routine OnDisplay() override;
};

}  // namespace Game::Cards::Usage
