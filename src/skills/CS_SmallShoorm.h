// Strength in numbers: each small mushroom's attack rises by the number of small
// mushrooms shown on the field, itself included.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_SmallShoorm : public CardSkillBase {
 public:
  bool IsDisplayed = false;

  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnCardDisplay(CardDriver* driver) override;
  void OnDriverDisBind(CardDriver* driver) override;
  int Caculate(int old);
};

}  // namespace Game::Cards::Skill
