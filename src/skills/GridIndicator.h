// An outline of dashed lines around one cell, drawn a little above the lawn and
// inset from the cell's edges, that follows the cell every frame. Skills use it
// to show where a card will move; its text appears in the cell's shared tooltip.
// The owner destroys the object; the lines and the tooltip share go with it.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Color.h"

class Indicator;

namespace engine {
class Transform;
}
namespace Game::Scene::Battle {
class CardGrid;
}

namespace Game::Cards::Skill {

class GridIndicatorHoverTip;

class GridIndicator : public engine::Behaviour {
 public:
  using CardGrid = Game::Scene::Battle::CardGrid;
  static constexpr float HeightOffset = 0.01f;
  static constexpr float InsetRatio = 0.08f;
  // Thick enough to read from the player's seat on cells a unit wide.
  static constexpr float Width = 0.05f;

  GridIndicator();
  ~GridIndicator() override;

  engine::Ref<CardGrid> targetGrid;
  std::string hoverDescription;
  std::array<std::unique_ptr<Indicator>, 4> indicators;
  std::array<engine::Transform*, 4> corners{};
  engine::Ref<GridIndicatorHoverTip> hoverTip;

  void Init(CardGrid* grid, const std::string& description, const engine::Color& color);
  // Joins the cell's tooltip, adding one to the cell when it has none.
  void AttachHoverTip();
  void Refresh();
  void SetIndicatorsActive(bool active);

  void Update() override { Refresh(); }
  void OnDestroy() override;
};

}  // namespace Game::Cards::Skill
