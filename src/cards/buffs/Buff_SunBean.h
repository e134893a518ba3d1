// Sun from damage, behind the asset "BuffSunBean": the damage its bearer takes
// is counted and paid out as suns, one per "value" points, the remainder kept.
// It loses a layer at the start of every action phase.
#pragma once
#include "cards/buffs/CardBuff.h"
#include "framework/event/EventDefine_Game.h"

namespace Game::Cards::Buff {

class Buff_SunBean : public CardBuff {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;
  void OnDriverBind(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  engine::Routine OnAfterHurt(std::shared_ptr<AttackData> data, CardDriver* driver) override;

  engine::Routine OnPhaseStart(EventDefine_Game::OnBattleStartCoroutine* message);
  int AccumulatedDamage() const { return accumulatedDamage; }

 private:
  CardDriver* driver = nullptr;
  int accumulatedDamage = 0;
};

}  // namespace Game::Cards::Buff
