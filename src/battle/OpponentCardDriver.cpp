/*
 * Takes hits for the opponent and turns them into feedback only. The Hurt overloads all end in the
 * one taking AttackData, which makes the scene object if needed, plays the sound, shows the number
 * and logs it. Nothing here calls OnKill, in keeping with IsDead always being false.
 */
#include "battle/OpponentCardDriver.h"

#include <string>

#include "cards/CardUtils.h"
#include "cards/IFloatTextService.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Service.h"
#include "framework/audio/Audio3DManager.h"

namespace Game::Scene::Battle {

OpponentCardDriver::~OpponentCardDriver() {
  if (auto* object = object_.Get()) engine::Destroy(object);
}

// Null until the first hit has made the object, whereas Position answers from the start.
engine::Transform* OpponentCardDriver::Transform() {
  auto* object = object_.Get();
  return object ? &object->transform() : nullptr;
}

void OpponentCardDriver::Hurt(int damage) { Hurt(damage, nullptr); }

void OpponentCardDriver::Hurt(int damage, std::function<void(Game::Cards::CardDriver*)> OnKill) {
  auto attack = std::make_shared<AttackData>();
  attack->Damage = damage;
  attack->OnKill = std::move(OnKill);
  Hurt(std::move(attack));
}

void OpponentCardDriver::Hurt(std::shared_ptr<AttackData> adata) {
  // Null attack data counts as 0 damage and still plays the sound and shows "0".
  const int damage = adata ? adata->Damage : 0;
  // Has to come before the text, which is attached to Transform().
  if (!object_.Get()) {
    engine::GameObject* object = engine::GameObject::Create("OpponentCardDriver");
    object->transform().SetPosition(OpponentPosition);
    object_ = object;
  }
  if (auto* audio = Quillmoor::Audio::Audio3DManager::Instance())
    audio->PlayAtPosition("hit", OpponentPosition, 0.7f, 1.0f);
  if (auto* texts = Quillmoor::Service<Game::Cards::IFloatTextService>::Get())
    texts->DisplaySingleText(Transform(), std::to_string(damage), Game::Cards::CardUtils::GetHealthDamageFloatTextColor(),
                             Game::Cards::FloatTextAnim::TextUp);
  engine::Log::Info("OpponentCardDriver Hurt " + std::to_string(damage));
}

}  // namespace Game::Scene::Battle
