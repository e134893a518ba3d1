/*
 * Acting runs the card's own death routine to its end, with null attack data.
 */
#include "skills/CS_Dead.h"

#include "cards/CardDriver.h"

namespace Game::Cards::Skill {

engine::Routine CS_Dead::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  if (driver) co_await driver->OnDeadCoroutine(nullptr);
}

}  // namespace Game::Cards::Skill
