// Answers every hit on its card by hurting a random enemy for "value".
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"


namespace Game::Cards::Skill {

class CS_HoloEndurian : public CardSkillBase {
 public:
  void OnAdd() override;
  void OnRemove() override;
  engine::Routine OnTakeDamage(std::shared_ptr<AttackData> data, CardDriver* driver);
};

}  // namespace Game::Cards::Skill
