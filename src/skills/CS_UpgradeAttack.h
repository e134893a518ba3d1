// Raises the card's damage by "value" for as long as it carries the skill; the
// bonus lives in a damage pass read anew at every attack, so it leaves no trace.
// The pass belongs to the record, not to one card object: it is laid on when
// the skill is granted or the record is rebuilt (made, read, cloned), stays
// when a card object over the record goes away, and only a real removal takes
// it off.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_UpgradeAttack : public CardSkillBase {
 public:
  static constexpr const char* PassKey = "upgrade_attack";

  void OnAdd() override;
  void OnRemove() override;
  void OnRecordHolds(CardData& record) const override;

 private:
  // The pass holds the asset copy, never the skill, so it outlives the card object.
  static void LayPass(CardData& record, std::shared_ptr<CardSkillSO> so);
};

}  // namespace Game::Cards::Skill
