/*
 * Execute finishes at once, so awaiting it adds no delay.
 */
#include "skills/TAG_QuickAttack.h"

namespace Game::Cards::Skill {

engine::Routine TAG_QuickAttack::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { co_return; }

}  // namespace Game::Cards::Skill
