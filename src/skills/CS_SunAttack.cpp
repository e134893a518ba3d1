/*
 * Earns sun from the basic attack's hits, with no action of its own: OnAdd binds OnHit to the
 * attack, and OnRemove unbinds it from the one Detach returns.
 */
#include "skills/CS_SunAttack.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Transform.h"
#include "battle/SunManager.h"

namespace Game::Cards::Skill {

void CS_SunAttack::OnAdd() {
  if (!card) return;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_SunAttack::OnHit>(this));
}

void CS_SunAttack::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_SunAttack::OnHit>(this));
}

void CS_SunAttack::OnHit(CardDriver* target) {
  if (!target || !card) return;
  // Without a sun manager the hit pays nothing.
  if (auto* sun = Game::Scene::Battle::SunManager::Instance()) sun->AddSun(1, target->Position());
}

}  // namespace Game::Cards::Skill
