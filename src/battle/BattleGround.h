// Marks the ground object of a battle environment and names the corner where
// the grid's cells are laid out, so each ground can place its lawn itself. The
// ground's picture is drawn one cell of the picture to one cell of the grid, the
// player's row at its bottom edge; fitted to a grid, it lies exactly under the
// cells, its near edge where the table puts the player's row.
#pragma once
#include "engine/Behaviour.h"

namespace engine {
class Transform;
}

namespace Game::Scene::Battle {

class BattleGround : public engine::Behaviour {
 public:
  // Where the player's row begins, along world z from the ground's centre.
  static constexpr float NearEdge = -2.5f;

  engine::Transform* GridStartRoot = nullptr;
  // The picture: a unit quad laid flat, its top edge away from the player.
  engine::Transform* Surface = nullptr;

  // Sizes the picture to rows x cols cells and moves the grid's corner to its
  // near left cell.
  void FitToGrid(int rows, int cols, float cellWidth, float cellLength);
  // False (reported) when the picture was drawn for another grid shape, so its
  // cells would not meet the grid's.
  bool PictureFits(int rows, int cols) const;
};

}  // namespace Game::Scene::Battle
