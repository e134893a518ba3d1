/*
 * Listens to its card's hurt event from OnAdd to OnRemove and adds buff layers to that card per
 * hit, without looking at the hit data.
 */
#include "skills/CS_Nail.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_Nail::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { co_await engine::NextFrame{}; }

void CS_Nail::OnAdd() {
  if (card) card->OnHurt().AddListener(Quillmoor::Bind<&CS_Nail::BeforeHurt>(this), 0);
}

void CS_Nail::OnRemove() {
  if (card) card->OnHurt().RemoveListener(Quillmoor::Bind<&CS_Nail::BeforeHurt>(this));
}

engine::Routine CS_Nail::BeforeHurt(std::shared_ptr<AttackData>, CardDriver* driver) {
  Effects::Flash(driver, engine::Color(1, 0.92156863f, 0.015686275f, 1));
  // With "value" at 2, three hits add 6 layers in total.
  if (card) card->SkillManager()->AddCardBuff("Thron", GetVal<int>("value"));
  return {};
}

}  // namespace Game::Cards::Skill
