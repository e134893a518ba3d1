// The glutton: when a strike of its attack kills a friendly creature, it gains
// that creature's attack as "Power".
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Attack;

class CS_Hunger : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  void OnKill(CardDriver* victim);
  std::shared_ptr<CS_Attack> attack_;
  int handler_ = 0;
};

}  // namespace Game::Cards::Skill
