// The two-turn surge behind the asset "PotentialAccumulationTemp": after its
// card's first action it lends the card "Power" equal to its attack, after the
// second it takes back exactly what the lending changed (less than the attack
// when "Power" reached its cap) and goes. Taking back adds the
// opposite layers instead of removing layers, so a weakened card keeps its
// negative "Power" rather than being floored at 0.
#pragma once
#include <memory>

#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_PotentialAccumulationTemp : public CardBuff {
 public:
  int turnCount = 0;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;

  void AddAttack();
  void RemoveAttack();

 private:
  std::shared_ptr<CardBuff> Self() const;
  int addedAttack = 0;
};

}  // namespace Game::Cards::Buff
