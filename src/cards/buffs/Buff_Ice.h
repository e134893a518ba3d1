// Chill, behind the asset "Ice": layers build up until they reach the asset's
// "threshold", which freezes the card; the next freeze of the same card then
// needs one layer more. A frozen card takes no ice at all.
#pragma once
#include <memory>

#include "cards/buffs/CardBuff.h"

namespace Game::Cards::Buff {

class Buff_Ice : public CardBuff {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  bool IsAbleToAdd() override;

  void OnLayerChange(CardBuff* buff, int oldVal, int newVal);

 private:
  // Lets the freeze's next-frame reset find out that this buff is gone.
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace Game::Cards::Buff
