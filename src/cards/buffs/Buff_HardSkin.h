// The flat damage reduction behind the asset "HardSkin": every hit loses as
// much damage as the buff has layers. It listens before the shields, so a hit
// it brings to 0 costs a shield no charge; its layers are never spent.
#pragma once
#include <memory>

#include "cards/AttackData.h"
#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_HardSkin : public CardBuff {
 public:
  static constexpr int HurtListenerPriority = 20;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;

  engine::Routine OnCardHurt(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Buff
