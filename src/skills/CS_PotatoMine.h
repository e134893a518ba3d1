// Dying, hurts its live killer by the mine's current attack. The "Damage"
// attribute mirrors the card's attack for its description.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_PotatoMine : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnDead(std::shared_ptr<AttackData> data, CardDriver* driver);
  static bool TryGetBattleAttacker(const std::shared_ptr<AttackData>& data, CardDriver*& attacker);
  void SetDamage(int value) { SetVal("Damage", value); }
};

}  // namespace Game::Cards::Skill
