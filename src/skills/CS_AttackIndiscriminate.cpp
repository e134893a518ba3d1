/*
 * Hands ExecuteWith a target search that takes no account of sides; the rest of the strike is left
 * to that shared routine.
 */
#include "skills/CS_AttackIndiscriminate.h"

#include "cards/CardSkillUtils.h"

namespace Game::Cards::Skill {

engine::Routine CS_AttackIndiscriminate::Execute(std::shared_ptr<SkillExecuteContext>, CardDriver* driver) {
  return ExecuteWith(driver, [](CardGrid* start, int direction, int range) {
    return CardSkillUtils::FindTargetCardIgnoreForce(start, direction, range);
  });
}

}  // namespace Game::Cards::Skill
