/*
 * Trades the card's own health for strength: 1 point of damage that ignores armour, then one layer
 * of "Power".
 */
#include "skills/CS_BurnBlood.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_BurnBlood::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  if (!driver || !card) co_return;
  auto self = std::make_shared<AttackData>();
  self->Damage = 1;
  self->IgnoreArmor = true;
  // Marks the damage as coming from a buff, which CS_Boss1::OnAfterHurt, for one, does not answer
  // with a move.
  self->attackType = AttackType::Buff;
  driver->Hurt(self);
  card->SkillManager()->AddCardBuff("Power", 1);
  co_await engine::WaitSeconds{0.2f};
}

}  // namespace Game::Cards::Skill
