// A repeater: more volleys per turn, and optionally one layer of a named buff on
// every target it hits. The extra volleys are a keyed pass on the card's
// multiplier calculator rather than a change of the record's stored base, so
// building the card again from its record never raises the multiplier twice.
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
  float GetWaitTime() const override { return 1.2f; }

 private:
  void OnHit(CardDriver* target);
  std::shared_ptr<CS_Attack> attached_;
};

}  // namespace Game::Cards::Skill
