// Registers the card skills that give cards their own traits (sun, poison and
// electricity, turn actions, reactions to hurt and death, enemy specials, stat
// upgrades) under their exact class names, misspellings included.
#pragma once

namespace Game::Cards::Skill {

void RegisterCardSkillClasses();

}  // namespace Game::Cards::Skill
