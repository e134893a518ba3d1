/*
 * Marks a grid cell by creating a game object and initialising a GridIndicator on it with the
 * given text and colour.
 */
#include "skills/BOSSUTILS.h"

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridManager.h"
#include "engine/GameObject.h"
#include "skills/GridIndicator.h"

namespace Game::Cards::Skill {

GridIndicator* BOSSUTILS::ShowGridDottedLine(Game::Scene::Battle::CardGrid* grid, const std::string& description,
                                             const engine::Color& color) {
  // Both checks come before the object is created, so a refused call leaves nothing behind in the
  // scene.
  if (!grid || !Game::Scene::Battle::GridManager::Instance()) return nullptr;
  engine::GameObject* object = engine::GameObject::Create("BossDashedGrid");
  auto* indicator = object->AddComponent<GridIndicator>();
  indicator->Init(grid, description, color);
  return indicator;
}

}  // namespace Game::Cards::Skill
