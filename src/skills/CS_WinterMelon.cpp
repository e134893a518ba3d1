/*
 * Hooks the attack's strike event as CS_WaterMelon does, but visits the target too.
 */
#include "skills/CS_WinterMelon.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Transform.h"

namespace Game::Cards::Skill {

void CS_WinterMelon::OnAdd() {
  if (!card) return;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_WinterMelon::OnHit>(this));
}

void CS_WinterMelon::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_WinterMelon::OnHit>(this));
}

void CS_WinterMelon::OnHit(CardDriver* target) {
  if (!target || !card) return;
  ForEachAround(target, true, [&](CardDriver* other) {
    // The target is visited only for its ice, as the strike itself has already hit it.
    if (other != target) other->Hurt(GetVal<int>("Damage"));
    // A card without a skill manager is still hurt but gets no ice.
    if (auto* skills = SkillsOf(other)) skills->AddCardBuff("Ice", 1);
  });
}

}  // namespace Game::Cards::Skill
