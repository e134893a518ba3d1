// Armour breaking: a strike of this card on an armoured target counts double
// before armour absorbs it. It listens on the target's hurt event once, at the
// highest priority, so the doubling comes before every other hurt listener.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Attack;

class CS_ArmorBreak : public CardSkillBase {
 public:
  static constexpr int HurtListenerPriority = 100;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override { return {}; }
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnHit(CardDriver* target);
  std::shared_ptr<CS_Attack> attached_;
};

}  // namespace Game::Cards::Skill
