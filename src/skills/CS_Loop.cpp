/*
 * Yields one frame per run, using neither context nor driver.
 */
#include "skills/CS_Loop.h"

namespace Game::Cards::Skill {

engine::Routine CS_Loop::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver*) { co_await engine::NextFrame{}; }

}  // namespace Game::Cards::Skill
