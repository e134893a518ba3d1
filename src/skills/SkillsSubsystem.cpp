/*
 * Runs the class registration alone; RegisterSkillBattleHooks is not called from here.
 */
#include "skills/SkillsSubsystem.h"

#include "skills/SkillClassRegistration.h"

namespace Game::Cards::Skill {

void RegisterSubsystem() { RegisterSkillClasses(); }

}  // namespace Game::Cards::Skill
