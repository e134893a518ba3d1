/*
 * Builds the effect objects from single pictures and registers their builders by path. Shield and
 * ice are still pictures that remain until something else removes them. Lightning, hit and
 * explosion carry a OneShotEffect, which faces the camera at its start, then grows, fades and
 * destroys its own object.
 */
#include "cards/view/EffectTemplates.h"

#include <algorithm>
#include <string>

#include "cards/view/CardViewUtils.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Cards {
namespace {

using engine::GameObject;

// The pictures are drawn at the card's own pixel scale.
constexpr float kPpu = CardViewUtils::CardPixelsPerUnit;

// `file` serves both as the child's name and as the picture's name under the effect folder.
engine::SpriteRenderer* Picture(GameObject& root, const char* file, const glm::vec3& position, int order) {
  GameObject* object = GameObject::Create(file, &root.transform());
  object->transform().SetLocalPosition(position);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = CardViewUtils::LoadSprite(std::string(EffectTemplates::Folder) + file, kPpu);
  renderer->sortingOrder = order;
  return renderer;
}

void OneShot(GameObject& root, const char* file, float lifetime, float growth) {
  auto* effect = root.AddComponent<OneShotEffect>();
  effect->sprite = Picture(root, file, glm::vec3(0.0f), 20);
  effect->lifetime = lifetime;
  effect->growth = growth;
}

}  // namespace

void OneShotEffect::Start() {
  // Flat towards the view wherever it was dropped in the world.
  if (engine::Camera* camera = engine::Camera::main()) transform().SetRotation(camera->transform().rotation());
  // Read at start and not while building, because BuildLightning and BuildExplosion scale the root
  // after adding the effect. Only x is kept, so the effect is scaled evenly on all axes.
  startScale_ = transform().localScale().x;
}

void OneShotEffect::Update() {
  age_ += engine::Time::deltaTime;
  // A lifetime of 0 or less counts as finished, which avoids the division and ends the effect on
  // its first update.
  const float t = lifetime > 0.0f ? std::clamp(age_ / lifetime, 0.0f, 1.0f) : 1.0f;
  // Growth is the share added by the end: a start scale of 2 with growth 1.2 ends at 4.4.
  transform().SetLocalScale(glm::vec3(startScale_ * (1.0f + growth * t)));
  // The square keeps the picture strong early on: alpha is still 0.75 at half the lifetime.
  if (sprite) sprite->color.a = 1.0f - t * t;
  if (t >= 1.0f) engine::Destroy(gameObject());
}

void EffectTemplates::Register() {
  engine::Templates::Register(ShieldPath, &BuildShield);
  engine::Templates::Register(IcePath, &BuildIce);
  engine::Templates::Register(LightningPath, &BuildLightning);
  engine::Templates::Register(HitPath, &BuildHit);
  engine::Templates::Register(ExplosionPath, &BuildExplosion);
}

// Over the card's face (nearer the camera is smaller z), above its badges.
void EffectTemplates::BuildShield(GameObject& root) { Picture(root, "Shield", {0, 0, -0.02f}, 10); }
// Slightly nearer and one order higher than the shield, so ice is drawn over it when a card has
// both.
void EffectTemplates::BuildIce(GameObject& root) { Picture(root, "Ice", {0, 0, -0.021f}, 11); }

void EffectTemplates::BuildLightning(GameObject& root) {
  OneShot(root, "Lightning", 0.45f, 0.2f);
  root.transform().SetLocalScale(glm::vec3(2.0f));
}
void EffectTemplates::BuildHit(GameObject& root) { OneShot(root, "HitSpark", 0.3f, 0.8f); }
void EffectTemplates::BuildExplosion(GameObject& root) {
  OneShot(root, "Explosion", 0.6f, 1.2f);
  root.transform().SetLocalScale(glm::vec3(2.0f));
}

}  // namespace Game::Cards
