// The hunter's mark: it hooks its card's attack kills like the other kill
// variants, and what a kill brings is left to the card's description.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Attack;

class CS_Hunter : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;

 private:
  std::shared_ptr<CS_Attack> attack_;
  int handler_ = 0;
};

}  // namespace Game::Cards::Skill
