// Thorns, behind the asset "Thron": every hit that names an attacker hurts that
// attacker by the buff's layers, even when a shield then swallows the hit. The
// thorn hit names no attacker, so two thorny cards never bounce damage forever.
#pragma once
#include <memory>

#include "cards/AttackData.h"
#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_Thron : public CardBuff {
 public:
  static constexpr int HurtListenerPriority = 10;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;

  engine::Routine BeforeHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Buff
