// A card that dies when it acts (a one-turn summon, a spent bomb).
#pragma once
#include "cards/CardSkillBase.h"

namespace Game::Cards::Skill {

class CS_Dead : public CardSkillBase {
 public:
  engine::Routine Execute(std::shared_ptr<SkillExecuteContext> context, CardDriver* driver) override;
};

}  // namespace Game::Cards::Skill
