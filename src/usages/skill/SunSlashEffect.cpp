/*
 * Registers a builder for the sun slash effect and, when it runs, puts a sprite on a child of the
 * given root.
 */
#include "usages/skill/SunSlashEffect.h"

#include <string>

#include "cards/view/CardViewUtils.h"
#include "cards/view/EffectTemplates.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Game::Cards::Usage {

void SunSlashEffect::Register() { engine::Templates::Register(Path, &Build); }

void SunSlashEffect::Build(engine::GameObject& root) {
  engine::GameObject* picture = engine::GameObject::Create("SunSlash", &root.transform());
  auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = CardViewUtils::LoadSprite(std::string(EffectTemplates::Folder) + "SunSlash",
                                               CardViewUtils::CardPixelsPerUnit);
  renderer->sortingOrder = 20;
  // Scaling the root enlarges the child picture with it, so the sprite keeps its normal pixels per
  // unit.
  root.transform().SetLocalScale(glm::vec3(2.5f));
}

}  // namespace Game::Cards::Usage
