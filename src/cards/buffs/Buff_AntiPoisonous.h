// Poison immunity, behind the asset "AntiVenom": a poison tick still runs the
// rest of the hurt routine (listeners, flash) but deals nothing.
#pragma once
#include <memory>

#include "cards/AttackData.h"
#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_AntiPoisonous : public CardBuff {
 public:
  static constexpr int HurtListenerPriority = 0;

  void OnAdd() override;
  void OnRemove() override;

  engine::Routine OnHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Buff
