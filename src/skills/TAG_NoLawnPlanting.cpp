/*
 * Execute is a coroutine that completes without waiting for anything.
 */
#include "skills/TAG_NoLawnPlanting.h"

namespace Game::Cards::Skill {

engine::Routine TAG_NoLawnPlanting::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { co_return; }

}  // namespace Game::Cards::Skill
