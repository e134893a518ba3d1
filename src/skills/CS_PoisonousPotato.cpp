/*
 * Gives its own card Venom when displayed and, through the card's death event, puts the layers it
 * then holds on the killer.
 */
#include "skills/CS_PoisonousPotato.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"
#include "cards/buffs/Buff_Poisonous.h"

namespace Game::Cards::Skill {

engine::Routine CS_PoisonousPotato::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { return {}; }

void CS_PoisonousPotato::OnAdd() {
  if (card) card->OnDead().AddListener(Quillmoor::Bind<&CS_PoisonousPotato::BeforeDead>(this));
}

void CS_PoisonousPotato::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&CS_PoisonousPotato::BeforeDead>(this));
}

engine::Routine CS_PoisonousPotato::OnCardDisplay(CardDriver*) {
  co_await engine::WaitSeconds{0.2f};
  if (!card) co_return;
  // Immunity goes on before the poison, so the card does not hold Venom without it.
  card->SkillManager()->AddCardBuff("AntiVenom", 1);
  card->SkillManager()->AddCardBuff("Venom", GetVal<int>("VenomLayer"));
}

engine::Routine CS_PoisonousPotato::BeforeDead(std::shared_ptr<AttackData> data, CardDriver*) {
  auto* killer = data ? data->attacker.AsCardDriver() : nullptr;
  if (!card || !killer || killer->IsDead() || killer->cardStateType != CardStateType::Battle || !killer->GetCard())
    return {};
  // Counted at death, not taken from VenomLayer: if 5 were given and 3 are left, the killer gets
  // 3.
  const int layers = card->SkillManager()->GetbuffLayer<Buff::Buff_Poisonous>();
  killer->GetCard()->SkillManager()->AddCardBuff("Venom", layers);
  return {};
}

}  // namespace Game::Cards::Skill
