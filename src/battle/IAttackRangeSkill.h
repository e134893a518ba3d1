// A skill that knows which cells its card would hit from a cell: the basic
// attack and its variants, which live with the skills above the battle. The
// range display finds the first such skill among the card's skills.
#pragma once
#include <optional>
#include <vector>

namespace Game::Scene::Battle {

class CardGrid;

class IAttackRangeSkill {
 public:
  virtual ~IAttackRangeSkill() = default;
  // None when the card shows no range (no damage, or no board).
  virtual std::optional<std::vector<CardGrid*>> GetAttackRangeList(CardGrid* sourceGrid) = 0;
};

}  // namespace Game::Scene::Battle
