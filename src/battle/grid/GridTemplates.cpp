#include "battle/grid/GridTemplates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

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

// A square picture of kSide pixels, each coloured by whether `inside(x, y)` holds.
template <class Inside>
std::shared_ptr<engine::Texture> TwoColourTexture(const char* name, const engine::Color& in, Inside inside) {
  const std::array<uint8_t, 4> on = engine::Texture::Bytes(in), off = engine::Texture::Bytes(engine::Colors::clear);
  std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const std::array<uint8_t, 4>& colour = inside(x, y) ? on : off;
      std::copy(colour.begin(), colour.end(), &rgba[(static_cast<size_t>(y) * kSide + x) * 4]);
    }
  return engine::Texture::FromPixels(kSide, kSide, std::move(rgba), name);
}

// A square frame a few pixels wide: the cell outline.
std::shared_ptr<engine::Texture> FrameTexture() {
  static std::weak_ptr<engine::Texture> cached;
  if (auto live = cached.lock()) return live;
  auto texture = TwoColourTexture("GridOutline", engine::Colors::white, [](int x, int y) {
    return x < 3 || y < 3 || x >= kSide - 3 || y >= kSide - 3;
  });
  cached = texture;
  return texture;
}

// A chevron pointing along +y of the picture, which lies along the lawn's +z.
std::shared_ptr<engine::Texture> ChevronTexture() {
  static std::weak_ptr<engine::Texture> cached;
  if (auto live = cached.lock()) return live;
  auto texture = TwoColourTexture("GridAttackRange", engine::Color(1.0f, 0.25f, 0.2f, 0.85f), [](int x, int y) {
    const float u = (x + 0.5f) / kSide - 0.5f;
    const float v = 1.0f - (y + 0.5f) / kSide;  // rows are stored from the top
    const float tip = 0.75f - std::abs(u) * 1.2f;
    return v < tip && v > tip - 0.25f && std::abs(u) < 0.4f;
  });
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
