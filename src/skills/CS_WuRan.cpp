/*
 * Hooks the card's death event and changes the record in the handler; its own action only waits a
 * frame.
 */
#include "skills/CS_WuRan.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

engine::Routine CS_WuRan::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { co_await engine::NextFrame{}; }

void CS_WuRan::OnAdd() {
  if (card) card->OnDead().AddListener(Quillmoor::Bind<&CS_WuRan::ChangeData>(this));
}

void CS_WuRan::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&CS_WuRan::ChangeData>(this));
}

engine::Routine CS_WuRan::ChangeData(std::shared_ptr<AttackData>, CardDriver*) {
  if (!card) co_return;
  CardData& data = *card->cardData;
  data.SetHealth(data.MaxHealth);
  // Written into the record's own number, so it adds up: with "DamageUp" 2, two deaths give 4.
  data.ActualDamage += GetVal<int>("DamageUp");
  co_await engine::NextFrame{};
}

}  // namespace Game::Cards::Skill
