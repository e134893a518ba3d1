// The attack bonus of one action phase, behind the asset "TempPower": the same
// calculator pass as "Power" under its own key, gone when the phase ends.
#pragma once
#include "cards/buffs/CardBuff.h"
#include "framework/event/EventDefine_Game.h"

namespace Game::Cards::Buff {

class Buff_TempPower : public CardBuff {
 public:
  static constexpr const char* PassKey = "tempPower";
  static constexpr int PassPriority = 1;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;

  engine::Routine RemoveSelf(EventDefine_Game::OnBattleEndCoroutine* message);
};

}  // namespace Game::Cards::Buff
