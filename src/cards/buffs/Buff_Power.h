// The lasting attack bonus behind the asset "Power": a pass on the card's
// attack-damage calculator that adds the current layers, so every change shows
// at once and negative layers (weakening) lower the damage.
#pragma once
#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_Power : public CardBuff {
 public:
  static constexpr const char* PassKey = "Power";
  static constexpr int PassPriority = 1;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;
};

}  // namespace Game::Cards::Buff
