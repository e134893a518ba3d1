// The common rule of the armour markers: armour granted for one action phase is
// taken back when that phase ends, and the marker goes with it. The marker gives
// no armour itself; whoever adds it gives the armour it later takes away. Each
// marker is its own class so that two grants from different sources can sit on
// one card side by side.
#pragma once
#include "cards/buffs/CardBuff.h"
#include "framework/event/EventDefine_Game.h"

namespace Game::Cards::Buff {

class ArmourMarkerBuff : public CardBuff {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;

  engine::Routine ClearArmour(EventDefine_Game::OnBattleEndCoroutine* message);
};

}  // namespace Game::Cards::Buff
