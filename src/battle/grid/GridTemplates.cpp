#include "battle/grid/GridTemplates.h"

#include <cmath>

#include "battle/grid/CardGrid.h"
#include "battle/grid/GridCoverView.h"
#include "battle/grid/GridManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Scene::Battle {
namespace {

constexpr int kSide = 64;
constexpr const char* kOutlinePicture = "Textures/UI/CellOutline";

// A square frame a few pixels wide: the cell outline.
std::shared_ptr<engine::Texture> FrameTexture() {
  static std::weak_ptr<engine::Texture> cached;
  if (auto live = cached.lock()) return live;
  auto texture = std::make_shared<engine::Texture>(kSide, kSide, "GridOutline");
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const bool edge = x < 3 || y < 3 || x >= kSide - 3 || y >= kSide - 3;
      texture->SetPixel(x, y, edge ? engine::Colors::white : engine::Colors::clear);
    }
  texture->Apply();
  cached = texture;
  return texture;
}

// A chevron pointing along +y of the picture, which lies along the lawn's +z.
std::shared_ptr<engine::Texture> ChevronTexture() {
  static std::weak_ptr<engine::Texture> cached;
  if (auto live = cached.lock()) return live;
  auto texture = std::make_shared<engine::Texture>(kSide, kSide, "GridAttackRange");
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      const float u = (x + 0.5f) / kSide - 0.5f;
      const float v = 1.0f - (y + 0.5f) / kSide;  // rows are stored from the top
      const float tip = 0.75f - std::abs(u) * 1.2f;
      const bool inside = v < tip && v > tip - 0.25f && std::abs(u) < 0.4f;
      texture->SetPixel(x, y, inside ? engine::Color(1.0f, 0.25f, 0.2f, 0.85f) : engine::Colors::clear);
    }
  texture->Apply();
  cached = texture;
  return texture;
}

engine::SpriteRenderer* FlatSprite(engine::GameObject& root, const std::string& name, float height) {
  engine::GameObject* child = engine::GameObject::Create(name, &root.transform());
  child->transform().SetLocalPosition(glm::vec3(0.0f, height, 0.0f));
  child->transform().SetLocalEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
  return child->AddComponent<engine::SpriteRenderer>();
}

void BuildCell(engine::GameObject& root) {
  root.SetLayer(engine::LayerMask::Define("Grid"));
  auto* grid = root.AddComponent<CardGrid>();
  root.AddComponent<engine::BoxCollider>()->size = glm::vec3(1.0f, 0.01f, 1.0f);

  grid->outline = FlatSprite(root, "Outline", 0.01f);
  // The drawn outline fills the cell whatever its resolution; the plain frame is the fallback.
  auto picture = engine::Resources::Exists(kOutlinePicture) ? engine::Texture::Load(kOutlinePicture) : nullptr;
  grid->outline->sprite = picture ? engine::Sprite::Create(picture, static_cast<float>(picture->width()))
                                  : engine::Sprite::Create(FrameTexture(), static_cast<float>(kSide));
  // The usages cross-fade the line between these while the pointer enters and leaves it.
  auto* lineAnimator = grid->outline->gameObject()->AddComponent<engine::anim::Animator>();
  lineAnimator->AddState("IDLE", engine::anim::AnimationClip(1.0f, true));
  lineAnimator->AddState("Enter", engine::anim::AnimationClip(1.0f, true));
  grid->outline->gameObject()->SetActive(false);

  // Under the face of a card standing on the cell and over the ground: the card
  // hides the mark, which shows round it.
  engine::SpriteRenderer* marker = FlatSprite(root, "AttackRange", -0.004f);
  marker->sprite = engine::Sprite::Create(ChevronTexture(), static_cast<float>(kSide) * 1.4f);
  grid->attackRange = marker->gameObject();
  grid->attackRange->SetActive(false);

  engine::SpriteRenderer* cover = FlatSprite(root, "Cover", 0.005f);
  auto* coverView = cover->gameObject()->AddComponent<GridCoverView>();
  coverView->view = cover;
  grid->gridCoverRenderer = coverView;
  cover->gameObject()->SetActive(false);
}

}  // namespace

void GridTemplates::Register() { engine::Templates::Register(GridManager::DefaultCellTemplate, BuildCell); }

}  // namespace Game::Scene::Battle
