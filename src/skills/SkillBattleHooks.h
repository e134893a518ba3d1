// Hands the cards and the battle what they ask of the skills and the board: the
// basic attack's range for the range display, and the board, counters and sun
// the buffs need. Those callers sit below the skills, so they hold hooks that
// this fills in at start-up.
#pragma once

namespace Game::Cards::Skill {

void RegisterSkillBattleHooks();

}  // namespace Game::Cards::Skill
