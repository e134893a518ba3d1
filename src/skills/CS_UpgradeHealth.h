// Raises the record's maximum health and health by "value". The record keeps the
// bonus across runtime rebuilds, so only a real grant during the run (no saved
// entry yet) adds it, and only a real removal (the card still holds the skill)
// takes it back; a card object merely going away leaves the record alone. A
// record made from a configuration that lists the skill gets the bonus as it is
// made, so its saved entry always means the bonus is held.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_UpgradeHealth : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
  void OnRecordMade(CardData& record) const override;
};

}  // namespace Game::Cards::Skill
