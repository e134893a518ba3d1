// Puts "layer" layers of the sun-bean buff on the card that killed it, which then
// pays sun as it takes damage.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_SunBean : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine BeforeDead(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
