/*
 * Listens for the card's death and passes a buff to its killer, provided that killer is still
 * alive and in battle.
 */
#include "skills/CS_SunBean.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

namespace Game::Cards::Skill {

void CS_SunBean::OnAdd() {
  if (card) card->OnDead().AddListener(Quillmoor::Bind<&CS_SunBean::BeforeDead>(this));
}

void CS_SunBean::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&CS_SunBean::BeforeDead>(this));
}

engine::Routine CS_SunBean::BeforeDead(std::shared_ptr<AttackData> data, CardDriver*) {
  // A death without attack data, or with no card behind it, gives null and so no buff.
  auto* killer = data ? data->attacker.AsCardDriver() : nullptr;
  if (!killer || killer->IsDead() || killer->cardStateType != CardStateType::Battle || !killer->GetCard()) return {};
  killer->GetCard()->SkillManager()->AddCardBuff("BuffSunBean", GetVal<int>("layer"));
  return {};
}

}  // namespace Game::Cards::Skill
