// A repeater: more volleys per turn, and optionally one layer of a named buff on
// every target it hits. The extra volleys are a keyed pass on the card's
// multiplier calculator rather than a change of the record's stored base, so
// building the card again from its record never raises the multiplier twice.
// The pass belongs to the record while it lists the skill: laid on whenever the
// record is rebuilt, kept when a card object goes away, taken off only by a
// real removal.
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Attack;

class CS_RepeatAttack : public CardSkillBase {
 public:
  static constexpr const char* MultiplierPassKey = "RepeatAttack";

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  void OnRecordHolds(CardData& record) const override;
  float GetWaitTime() const override { return 1.2f; }

 private:
  void OnHit(CardDriver* target);
  std::shared_ptr<CS_Attack> attached_;
};

}  // namespace Game::Cards::Skill
