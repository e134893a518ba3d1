/*
 * Answers its card's death with a hit on the killer, provided the killer is still alive and in
 * battle.
 */
#include "skills/CS_PotatoMine.h"

#include "cards/Card.h"
#include "cards/CardDriver.h"
#include "cards/CardSkillManager.h"

#include "skills/SkillEffects.h"

namespace Game::Cards::Skill {

void CS_PotatoMine::OnAdd() {
  if (!card) return;
  SetDamage(card->cardData->AttackDamage());
  card->OnDead().AddListener(Quillmoor::Bind<&CS_PotatoMine::OnDead>(this));
}

void CS_PotatoMine::OnRemove() {
  if (card) card->OnDead().RemoveListener(Quillmoor::Bind<&CS_PotatoMine::OnDead>(this));
}

// Leaves attacker null whenever it returns false, so a caller is not handed a dead or
// out-of-battle driver.
bool CS_PotatoMine::TryGetBattleAttacker(const std::shared_ptr<AttackData>& data, CardDriver*& attacker) {
  attacker = data ? data->attacker.AsCardDriver() : nullptr;
  if (attacker && attacker->cardStateType == CardStateType::Battle && !attacker->IsDead()) return true;
  attacker = nullptr;
  return false;
}

engine::Routine CS_PotatoMine::OnDead(std::shared_ptr<AttackData> data, CardDriver* driver) {
  CardDriver* killer = nullptr;
  if (!card || !TryGetBattleAttacker(data, killer)) return {};
  auto hit = std::make_shared<AttackData>();
  // The attack at the moment of death counts: a card added with 4 and since raised to 6 hits for
  // 6.
  hit->Damage = card->cardData->AttackDamage();
  hit->attackType = AttackType::Normal;
  hit->attacker = driver;
  killer->Hurt(hit);
  return {};
}

}  // namespace Game::Cards::Skill
