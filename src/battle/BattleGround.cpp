/*
 * Fits the ground's surface and the grid's starting point to a grid size, and tells whether the
 * surface's picture has the grid's proportions.
 */
#include "battle/BattleGround.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Game::Scene::Battle {

void BattleGround::FitToGrid(int rows, int cols, float cellWidth, float cellLength) {
  if (rows <= 0 || cols <= 0) return;
  const float width = static_cast<float>(cols) * cellWidth;
  const float length = static_cast<float>(rows) * cellLength;
  // The grid starts at the left end of the near edge: 9 columns of width 1 put it at x -4.5, while
  // the surface is centred on x 0 and half the length beyond that edge.
  if (GridStartRoot) GridStartRoot->SetLocalPosition(glm::vec3(-width * 0.5f, 0.01f, NearEdge));
  if (!Surface) return;
  Surface->SetLocalPosition(glm::vec3(0.0f, 0.002f, NearEdge + length * 0.5f));
  Surface->SetLocalScale(glm::vec3(width, length, 1.0f));
}

bool BattleGround::PictureFits(int rows, int cols) const {
  // With nothing to compare, the answer is true, so false always comes with the warning below.
  if (!Surface || rows <= 0 || cols <= 0) return true;
  auto* renderer = Surface->gameObject()->GetComponent<engine::MeshRenderer>();
  const std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  const std::shared_ptr<engine::Texture> picture = material ? material->mainTexture() : nullptr;
  if (!picture || picture->height() <= 0) return true;
  const float drawn = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
  const float wanted = static_cast<float>(cols) / static_cast<float>(rows);
  // The tolerance is one percent of the wanted ratio: 5 rows by 9 columns want 1.8, so 1800x1000
  // passes and 1400x1000, at 1.4, does not.
  if (std::abs(drawn - wanted) <= 0.01f * wanted) return true;
  engine::Log::Warning("[BattleGround] " + gameObject()->name() + ": its picture " + picture->name() + " (" +
                       std::to_string(picture->width()) + "x" + std::to_string(picture->height()) +
                       ") is not drawn for a grid of " + std::to_string(rows) + " rows and " + std::to_string(cols) +
                       " columns; its cells do not meet the grid's");
  return false;
}

}  // namespace Game::Scene::Battle
