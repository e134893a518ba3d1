// Raises the card's range by "range" and its damage by "attack" (which may be
// negative) while it carries the skill. Like the attack upgrade, the passes
// belong to the record: laid on at the grant and whenever the record is
// rebuilt, kept when a card object goes away, taken off only by a real removal.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_UpgradeRange : public CardSkillBase {
 public:
  static constexpr const char* RangePassKey = "upgrade_range";
  static constexpr const char* DamagePassKey = "upgrade_range_damage";

  void OnAdd() override;
  void OnRemove() override;
  void OnRecordHolds(CardData& record) const override;

 private:
  static void LayPasses(CardData& record, std::shared_ptr<CardSkillSO> so);
};

}  // namespace Game::Cards::Skill
