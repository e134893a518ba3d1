/*
 * Hooks its card's hurt event while the skill is on it and puts Venom on the attacker's card,
 * reading nothing else from the hit.
 */
#include "skills/CS_PoisonousNail.h"

#include "cards/Card.h"
#include "cards/CardSkillManager.h"
#include "cards/ICardDriver.h"

namespace Game::Cards::Skill {

engine::Routine CS_PoisonousNail::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_PoisonousNail::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&CS_PoisonousNail::BeforeHurt>(this), 0);
}

void CS_PoisonousNail::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&CS_PoisonousNail::BeforeHurt>(this));
}

engine::Routine CS_PoisonousNail::BeforeHurt(std::shared_ptr<AttackData> data, CardDriver*) {
  // Hit data and attacker are both optional here, and the attacker's card is tested separately
  // below.
  if (!data || !data->attacker) return {};
  Card* attacker = data->attacker->GetCard();
  if (attacker && attacker->SkillManager()) attacker->SkillManager()->AddCardBuff("Venom", GetVal<int>("value"));
  return {};
}

}  // namespace Game::Cards::Skill
