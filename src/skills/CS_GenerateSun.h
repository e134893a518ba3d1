// Pays "value" sun from the card's place every time the card acts.
#pragma once
#include <memory>

#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_GenerateSun : public CardSkillBase {
 public:
  static constexpr const char* attributeName = "value";
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
