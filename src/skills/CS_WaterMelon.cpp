/*
 * Subscribes to the strike event of the attack that AttachTo returns and unsubscribes from the one
 * that Detach returns.
 */
#include "skills/CS_WaterMelon.h"

#include "cards/Card.h"
#include "cards/CardData.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "engine/Transform.h"

namespace Game::Cards::Skill {

void CS_WaterMelon::OnAdd() {
  if (!card) return;
  if (auto attack = AttachTo()) attack->OnAttackTarget.AddListener(Quillmoor::Bind<&CS_WaterMelon::OnHit>(this));
}

void CS_WaterMelon::OnRemove() {
  if (auto attack = Detach()) attack->OnAttackTarget.RemoveListener(Quillmoor::Bind<&CS_WaterMelon::OnHit>(this));
}

void CS_WaterMelon::OnHit(CardDriver* target) {
  if (!target || !card) return;
  // The false leaves the struck card out of the visit, so the splash does not hurt it a second
  // time.
  ForEachAround(target, false, [&](CardDriver* other) { other->Hurt(GetVal<int>("Damage")); });
}

}  // namespace Game::Cards::Skill
