// Raises the card's attack multiplier by "value" while it carries the skill.
// Like the attack upgrade, the pass belongs to the record: laid on at the grant
// and whenever the record is rebuilt, kept when a card object goes away, taken
// off only by a real removal.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_UpgradeAttackMultiplier : public CardSkillBase {
 public:
  static constexpr const char* PassKey = "upgrade_multiplier";

  void OnAdd() override;
  void OnRemove() override;
  void OnRecordHolds(CardData& record) const override;

 private:
  static void LayPass(CardData& record, std::shared_ptr<CardSkillSO> so);
};

}  // namespace Game::Cards::Skill
