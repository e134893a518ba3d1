// Poison, behind the asset "Venom": when its card acts it takes as much health
// as it has layers, past armour, then loses one layer (unless an item keeps
// them). Other code may tick it outside the card's action through Trigger.
#pragma once
#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_Poisonous : public CardBuff {
 public:
  Buff_Poisonous() { SetIsDebuff(true); }

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void Trigger(int incentive, CardDriver* driver, std::function<void(CardDriver*)> OnKill) override;
};

}  // namespace Game::Cards::Buff
